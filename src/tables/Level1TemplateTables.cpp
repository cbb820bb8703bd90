/*
 * Holds the level-1 rows as literal texts and hands out one shared table of each kind. The
 * constructors pass their texts to FixedTable, which parses them by column just as scene-stored
 * rows are, and Instance builds each table on its first call. Rows are found by position alone:
 * the nth row belongs to the nth entry of the table's rowIds enum, so a row added, removed or
 * moved here needs the same change there. Unlike the rows given to AddRowGeneric, these have no
 * row name in front; their first text is already the first column.
 */
#include "tables/Level1TemplateTables.h"

namespace Tarvo {

// The first text fills the TEMPLATE_NAME column and plays no part in lookups, which go by the
// enum's names and positions. DE_1_3, for example, is value 3 of the enum and so gets the fourth
// row.
LEVEL_1_DECOR_TEMPLATES::LEVEL_1_DECOR_TEMPLATES()
    : FixedTable({
          {"DE_1_0", "bloc_building_small"},
          {"DE_1_1", "bloc_building_medium"},
          {"DE_1_2", "bloc_building_big"},
          {"DE_1_3", "bloc_casiers"},
          {"DE_1_4", "pipers_arch"},
          {"DE_1_5", "shubek_blue"},
          {"DE_1_6", "shubek_red"},
          {"DE_1_7", "shubek_green"},
          {"DE_1_8", "shubek_metal"},
          {"DE_1_9", "shubek_wood"},
          {"DE_1_10", "paper_rope"},
          {"DE_1_11", "ministry_exit"},
          {"DE_1_12", "wall_seda"},
          {"DE_1_13", "wall_simple_pattern"},
          {"DE_1_14", "door"},
          {"DE_1_15", "window"},
          {"DE_1_16", "carpets"},
          {"DE_1_17", "poster01"},
          {"DE_1_18", "pipe_horizontal"},
          {"DE_1_19", "pipe_vertical"},
          {"DE_1_20", "takif"},
          {"DE_1_21", "golden_pillar"},
          {"DE_1_22", "road_element_chunk_0"},
          {"DE_1_23", "road_element_chunk_1"},
          {"DE_1_24", "road_element_chunk_2"},
          {"DE_1_25", "panneaux_information"},
          {"DE_1_26", "road_portion"},
          {"DE_1_27", "bloc_horizontal"},
          {"DE_1_28", "wall_drawers_shubek"},
          {"DE_1_29", "papers_on_ground"},
          {"DE_1_30", "carpet_hole"},
          {"DE_1_31", "building_modules_1"},
          {"DE_1_32", "building_modules_2"},
          {"DE_1_33", "building_modules_3"},
          {"DE_1_34", "building_modules_4"},
          {"DE_1_35", "building_bundle"},
          {"DE_1_36", "wall_column_stone"},
          {"DE_1_37", "wall_arc_column_stone"},
          {"DE_1_38", "road_bridge"},
          {"DE_1_39", "casier"},
          {"DE_1_40", "logo_ministry"},
      }) {}

// Two first texts occur twice on purpose of the lookup by position: the eleventh row answers for
// JUMPABLE_SPEEDDOWN_1_2_0 and the thirteenth for GLIDABLE_SPEEDDOWN_1_2_0, though they carry the
// 1_1_0 names. Code that needs the trap's own id must keep the id it looked up and not read it
// back from TEMPLATE_NAME.
LEVEL_1_FULLID_TEMPLATES::LEVEL_1_FULLID_TEMPLATES()
    : FixedTable({
          {"JUMPABLE_GAMEOVER_1_1_0", "go_casier_small"},
          {"JUMPABLE_GAMEOVER_1_1_1", "go_carton_small"},
          {"JUMPABLE_SPEEDDOWN_1_1_0", "sd___non_attributed"},
          {"JUMPABLE_SPEEDDOWN_1_1_1", "sd_mop"},
          {"JUMPABLE_SPEEDDOWN_1_1_2", "sd_paper_stack_small"},
          {"JUMPABLE_SPEEDDOWN_1_1_3", "sd_sign_arrow"},
          {"GLIDABLE_GAMEOVER_1_1_0", "go_signs"},
          {"GLIDABLE_SPEEDDOWN_1_1_0", "sd_fans_small"},
          {"BLOCKER_GAMEOVER_1_1_0", "go_blocker_casier_0"},
          {"JUMPABLE_GAMEOVER_1_2_0", "go_carton_2lanes"},
          {"JUMPABLE_SPEEDDOWN_1_1_0", "sd___non_attributed"},
          {"GLIDABLE_GAMEOVER_1_2_0", "go_messy_table"},
          {"GLIDABLE_SPEEDDOWN_1_1_0", "sd_fans_2lanes"},
          {"BLOCKER_GAMEOVER_1_2_0", "go_wall"},
          {"BLOCKER_SPEEDDOWN_1_2_0", "sd_free_mango"},
          {"JUMPABLE_SPEEDDOWN_1_3_0", "sd_paper_stacks_3lanes"},
          {"JUMPABLE_GAMEOVER_1_3_0", "go_casier_fallen"},
          {"GLIDABLE_GAMEOVER_1_3_0", "go_big_sign"},
          {"GLIDABLE_SPEEDDOWN_1_3_0", "sd_carpets"},
          {"BOTH_GAMEOVER_1_3_0", "go_lane_barrier_solid_3lanes"},
          {"BOTH_SPEEDDOWN_1_3_0", "sd_leaking_pipe"},
          {"BOTH_SPEEDDOWN_1_3_1", "sd_lane_barrier_plastic_3lanes"},
          {"BLOCKER_GAMEOVER_1_1_1", "go_pile_stuff_blocker_0"},
          {"BLOCKER_SPEEDDOWN_1_1_0", "big_paper_pile"},
          {"BLOCKER_GAMEOVER_1_1_2", "big_shelves"},
          {"JUMPABLE_GAMEOVER_1_1_2", "road_chunks"},
          {"BLOCKER_GAMEOVER_1_1_3", "big_casier_no_drawers"},
          {"BLOCKER_GAMEOVER_1_1_4", "big_casier_drawers"},
      }) {}

// Each count must agree with the full ids that begin with its short id: JUMPABLE_GAMEOVER_1_1 has
// 3, for the full ids ending in 0, 1 and 2. The counts add up to 28, the number of full-id rows,
// so a new full id raises one of them or adds a row.
LEVEL_1_SHORTID_COUNT::LEVEL_1_SHORTID_COUNT()
    : FixedTable({
          {"3"},
          {"4"},
          {"1"},
          {"1"},
          {"5"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"1"},
          {"2"},
          {"1"},
      }) {}

// The constructor is private, so callers get the table here and share it by reference.
const LEVEL_1_DECOR_TEMPLATES& LEVEL_1_DECOR_TEMPLATES::Instance() {
    static const LEVEL_1_DECOR_TEMPLATES table;
    return table;
}

const LEVEL_1_FULLID_TEMPLATES& LEVEL_1_FULLID_TEMPLATES::Instance() {
    // C++ initialises a local static once even when several threads arrive together; the others
    // wait until the rows are built.
    static const LEVEL_1_FULLID_TEMPLATES table;
    return table;
}

const LEVEL_1_SHORTID_COUNT& LEVEL_1_SHORTID_COUNT::Instance() {
    static const LEVEL_1_SHORTID_COUNT table;
    return table;
}

} // namespace Tarvo
