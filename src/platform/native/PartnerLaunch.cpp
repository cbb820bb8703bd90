/*
 * Checks the link that launched the game and leaves its query in a preference. `Store` is the way
 * in: it has `Parse` take the link apart, turns down a bad link or seed with a warning, and
 * otherwise writes the query under the key for a bet or an association. `Parse` strips the keys
 * that the game itself adds to its answer, and judges the seed on the query that remains.
 */
#include "platform/native/PartnerLaunch.h"

#include "engine/base/Log.h"
#include "platform/storage/Preferences.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace Tarvo {
namespace {

constexpr std::size_t MaxLinkLength = 2048;

/// What the game adds to the query when it answers. From the partner's link they would stand before the real ones.
constexpr std::array ResultKeys{"score", "logs", "filename", "file", "tokens"};

struct Piece {
    char separator; ///< The '?' or '&' before it; 0 for the first.
    std::string_view text;

    std::string_view Name() const { return text.substr(0, text.find('=')); }
    std::string_view Value() const {
        const std::size_t equals = text.find('=');
        return equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
    }
};

/// The pieces between the '?' and '&' of a query, as the game's partner link reads them.
std::vector<Piece> piecesOf(std::string_view query) {
    std::vector<Piece> pieces;
    char separator = 0;
    // Empty pieces are left out, and a piece keeps the separator directly before it:
    // "a=1&&b=2?c=3" gives "a=1", "b=2" after '&' and "c=3" after '?'. The pieces are views, so
    // the query must outlive them.
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find_first_of("?&", start), query.size());
        if (end > start)
            pieces.push_back({separator, query.substr(start, end - start)});
        if (end < query.size())
            separator = query[end];
        start = end + 1;
    }
    return pieces;
}

/// An optional minus and decimal digits, within 32 bits.
bool isSeed(std::string_view text) {
    std::int32_t seed = 0;
    // The whole text has to be used up, so "42x" fails, and "2147483648" fails as out of range,
    // while "-2147483648" passes.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && text.front() != '+' && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<PartnerLaunch> PartnerLaunch::Parse(std::string_view link) {
    constexpr auto npos = std::string_view::npos;
    if (link.size() > MaxLinkLength || !std::ranges::all_of(link, [](char c) { return c > ' ' && c <= '~'; }))
        return std::nullopt;
    // A fragment would swallow the score that is appended to the query.
    link = link.substr(0, link.find('#'));

    constexpr std::string_view schemeEnd = "://";
    if (const std::size_t end = link.find(schemeEnd); end < link.find_first_of("?=")) {
        const std::string_view scheme = link.substr(0, end);
        if (scheme != "wagerly" && !scheme.starts_with("wagerly."))
            return std::nullopt;
        link.remove_prefix(end + schemeEnd.size());
    }

    const std::size_t mark = link.find('?');
    // A link without '?' is all query, so a bare "random_seed=42" is accepted as a bet.
    const std::string_view query = mark == npos ? link : link.substr(mark + 1);
    if (query.find('=') == npos)
        return std::nullopt;

    PartnerLaunch launch{.isAssociation = link.starts_with("associate?"), .query = {}, .droppedKeys = {}};
    bool isFirst = true;
    for (const Piece& piece : piecesOf(query)) {
        // The name must match exactly, but needs no '=': a bare "score" is dropped too.
        if (std::ranges::find(ResultKeys, piece.Name()) != ResultKeys.end()) {
            launch.droppedKeys.emplace_back(piece.Name());
            continue;
        }
        // The first piece kept loses its separator, so dropping the leading one leaves no stray
        // '&': "score=9&random_seed=42" becomes "random_seed=42".
        if (!isFirst)
            launch.query += piece.separator;
        launch.query += piece.text;
        isFirst = false;
    }
    // Otherwise the partner gets its query back exactly as it sent it.
    if (launch.droppedKeys.empty())
        launch.query = query;
    const std::vector<Piece> kept = piecesOf(launch.query);
    // Only the first "random_seed" is judged. A query without one is fine, and a bad one does not
    // fail `Parse`: the flag lets `Store` give a warning of its own.
    const auto seed = std::ranges::find(kept, "random_seed", &Piece::Name);
    launch.hasBadSeed = seed != kept.end() && !isSeed(seed->Value());
    // Dropping keys may have left nothing to pass on, as with "score=9" alone.
    if (launch.query.find('=') == npos)
        return std::nullopt;
    return launch;
}

bool PartnerLaunch::Store(std::string_view link, Preferences& preferences) {
    const auto launch = Parse(link);
    if (!launch) {
        Log::Warning("The launch link is ignored: it should read like wagerly://bet?random_seed=42");
        return false;
    }
    if (launch->hasBadSeed) {
        Log::Warning("The bet is turned down: its random_seed should be a whole number of 32 bits, as in "
                     "wagerly://bet?random_seed=42");
        return false;
    }
    if (!launch->droppedKeys.empty())
        Log::Warning("The launch link's {} would stand before the game's own result: left out",
                     fmt::join(launch->droppedKeys, ", "));
    // Reached only when all checks passed, so a refused link leaves both preferences as they were.
    preferences.SetString(launch->isAssociation ? AssociationPreference : BetPreference, launch->query);
    return true;
}

} // namespace Tarvo
