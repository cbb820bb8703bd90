#pragma once

#include "targets/api/SpawnMode.h"
#include "targets/formations/AlienCluster.h"

#include <deque>

namespace Tarvo {

class ObjectPool;

/// The seven pools of formations: "Timing<lines>_<index>" for one to six lines, and "Aiming_<index>". Each hands out
/// all its variants, in a shuffled order, before it repeats one.
class FormationStock {
public:
    static constexpr int MOST_LINES = 6;

    void Describe(Fields& fields);

    /// Starts all seven orders afresh. Testers get the variants unshuffled.
    void Deal(Random& sysRand, bool shuffled);
    /// Empty, with an error logged, when it is missing from its pool.
    Handle<AlienCluster> Take(SpawnMode mode, int lineCount, Random& sysRand);
    void Return(AlienCluster& cluster);

    int AimingCount() const { return shelves.back().count; }
    /// That of the forced TIMING formation, if there is one.
    std::optional<int> ForcedLineCount() const;

    /// For testers: the one formation to use.
    std::string forcedTimingTemplate;
    std::string forcedAimingTemplate;

private:
    struct Shelf {
        Handle<ObjectPool> pool;
        int count = 1;
        std::deque<int> queue;
    };

    void refill(Shelf& shelf, Random& sysRand) const;

    /// By line count, then AIMING.
    std::array<Shelf, MOST_LINES + 1> shelves;
    bool isShuffled = true;
};

} // namespace Tarvo
