#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

class Preferences;

/// The link by which the partner app launches the game, such as "wagerly.org.tarvo.game://bet?random_seed=42".
struct PartnerLaunch {
    static constexpr std::string_view BetPreference = "wagerly-bet-parameters";
    static constexpr std::string_view AssociationPreference = "wagerly-waiting-association-tokens";

    bool isAssociation = false; ///< The link reads "...://associate?..."; any other is a bet.
    std::string query;          ///< After the first "?" or, without one, after the scheme; never empty.

    /// Nothing unless `link` is printable ASCII of a sane length, with a query, and its scheme, if it has
    /// one, is "wagerly" or begins "wagerly.".
    static std::optional<PartnerLaunch> Parse(std::string_view link);

    /// Puts the link's query in its preference for the game to find. A bad link gets a warning.
    static void Store(std::string_view link, Preferences& preferences);
};

} // namespace Tarvo
