/*
 * Enters the segment, trap, paper and difficulty table types in the registry through a single Add,
 * whose type list is where another such type would go.
 */
#include "tables/TablesComponents.h"

#include "engine/scene/Registry.h"
#include "tables/PaperTables.h"
#include "tables/SegmentTables.h"

namespace Tarvo {

void RegisterTablesComponents(Registry& registry) {
    registry.Add<DIFFICULTY_IDS, SEGMENT_HILLS, SEGMENT_SCALES, SEGMENT_MISC, SEGMENT_PROBA, SEG_0_PROBAS,
                 TRAP_SEQUENCES, TRAP_SEQUENCES_COUNTS, PAPER_TYPES, PAPER_TRAP_TYPES, PAPERS_COUNT,
                 PAPER_PRECISE_POSITIONS, PAPER_RAND_POSITIONS, MULTI_STAMP_ACTION_COUNT>();
}

} // namespace Tarvo
