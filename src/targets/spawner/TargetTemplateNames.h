/*
 * Turns a schedule's target index into the name of its template.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Tarvo {

/// The templates of the targets pool, by the index with which the schedules ask for them.
struct TargetTemplateNames {
    enum Index {
        ABDUCTOR,
        COMMANDO,
        ENFORCER,
        BOMB,
        CRATE,
        SCOUT,
        FORMATION_ABDUCTOR,
        FORMATION_COMMANDO,
        FORMATION_TRAP,
        FORMATION_ENFORCER,
        ADMINISTRATOR,
        FORMATION_CRATE,
        SCORE_CRATE,
        SPECIAL,
    };

    // Runs parallel to Index, so a new entry goes at the same position in both. The numbers in the
    // names do not follow the order: FORMATION_ENFORCER is 9 and gives "Alien8", ADMINISTRATOR is
    // 10 and gives "Alien7".
    static constexpr std::array<std::string_view, 14> NAMES{"Alien0", "Alien1", "Alien2", "Bomb0",        "Crate0",
                                                            "Alien3", "Alien4", "Alien5", "Alien6",       "Alien8",
                                                            "Alien7", "Crate1", "Crate2", "AlienSpecial0"};

    // Out-of-range indices take the nearest end: -1 gives "Alien0", 20 gives "AlienSpecial0".
    static constexpr std::string_view GetTemplateName(int index) {
        return NAMES[static_cast<size_t>(std::clamp<int>(index, ABDUCTOR, SPECIAL))];
    }
};

} // namespace Tarvo
