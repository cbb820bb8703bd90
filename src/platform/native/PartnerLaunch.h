#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class Preferences;

/// The link by which the partner app launches the game, such as "wagerly.org.tarvo.game://bet?random_seed=42".
struct PartnerLaunch {
    static constexpr std::string_view BetPreference = "wagerly-bet-parameters";
    static constexpr std::string_view AssociationPreference = "wagerly-waiting-association-tokens";

    bool isAssociation = false; ///< The link reads "...://associate?..."; any other is a bet.
    /// After the first "?" or, without one, after the scheme; never empty. Without the keys of the
    /// game's answer ("score", "logs", "filename", "file", "tokens"), which the game repeats the query before.
    std::string query;
    std::vector<std::string> droppedKeys; ///< Those of the answer's keys that the link held.
    bool hasBadSeed = false;              ///< Its "random_seed" is not a decimal number of 32 bits.

    /// Nothing unless `link` is printable ASCII of a sane length, with a query, and its scheme, if it has
    /// one, is "wagerly" or begins "wagerly.".
    static std::optional<PartnerLaunch> Parse(std::string_view link);

    /// Puts the link's query in its preference for the game to find. False, with a warning, for a bad
    /// link or seed: the game starts as without one.
    static bool Store(std::string_view link, Preferences& preferences);
};

} // namespace Tarvo
