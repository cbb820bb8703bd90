/*
 * Exchanges bets with the partner app through links and two stored preferences. A launch leaves
 * its parameters in a preference; IsBetPending notices them, StartBet takes them and opens the
 * log, and StopBet sends parameters, score and log back in one link. Log text is kept only between
 * StartBet and StopBet. Association requests follow the same pattern of noticing first and taking
 * later.
 */
#include "services/partner/Wagerly.h"

#include "core/text/StringUtility.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "platform/native/LinkEncoding.h"
#include "platform/native/PartnerLaunch.h"
#include "services/Numbers.h"
#include "services/date/DateUtils.h"

#include <fstream>

namespace Tarvo {

namespace {

constexpr std::string_view INVITATION_PAGE = "https://wagerly.example/invite";
/// Opening a link that no app takes returns sooner than this.
constexpr TimeSpan APP_OPENING_TIME{12};

DateTime deviceNow() {
    return DateUtils::DateUTCFromTimestamp(DateUtility::GetUTCTimestampNow());
}

/// The low 32 bits of the wall clock, in ticks of 100 ns since the year 1.
int seedFromClock() {
    constexpr std::uint64_t MILLISECONDS_BEFORE_1970 = 62'135'596'800'000;
    constexpr std::uint64_t TICKS_PER_MILLISECOND = 10'000;
    // The product is about 6.4e17, which fits in 64 bits. The cast then drops the upper half, so
    // the seed can be negative, and one millisecond more moves it by 10,000 before wrapping.
    return static_cast<int>(
        (DateUtils::GetTimestampUTC(DateUtils::ToWallClock(deviceNow())) + MILLISECONDS_BEFORE_1970) *
        TICKS_PER_MILLISECOND);
}

// Treating "?" like "&" lets the key stand anywhere: "x?id=7&random_seed=42" splits into "x",
// "id=7" and "random_seed=42" and gives 42. The first random_seed decides, even if its value is
// not a whole number.
std::optional<int> seedIn(std::string_view query) {
    const std::string pieces = StringUtility::ReplaceAll(query, "?", "&");
    for (const auto range : std::views::split(pieces, '&')) {
        const std::string_view piece(range.begin(), range.end());
        const size_t equals = piece.find('=');
        if (piece.substr(0, equals) == "random_seed")
            return ParseWholeNumber(piece.substr(equals + 1));
    }
    return std::nullopt;
}

bool hasPreference(std::string_view key) {
    return !The<Platform>().preferences.GetString(key).empty();
}

// Reading also empties the preference, so one launch cannot be taken for a second bet or request.
std::string takePreference(std::string_view key) {
    Preferences& preferences = The<Platform>().preferences;
    std::string text = preferences.GetString(key);
    preferences.SetString(key, {});
    return text;
}

std::string attachment(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // An unreadable file costs only the attachment; the empty text leaves the rest of the result
    // link intact.
    if (!stream) {
        Log::Error("Could not read {}. The bet's result leaves without it.", file.string());
        return {};
    }
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    return fmt::format("&filename={}&file={}", file.filename().string(),
                       LinkEncoding::EscapeUrl(LinkEncoding::Base64(bytes)));
}

} // namespace

// The clock seed gives GetCurrentBetRandomSeed a value before any bet has brought its own.
Wagerly::Wagerly() : randomSeed(seedFromClock()) {}

bool Wagerly::IsBetPending() {
    // Once seen, a bet stays pending without reading the preference again, until StartBet clears
    // the flag.
    betPending = betPending || hasPreference(PartnerLaunch::BetPreference);
    return betPending;
}

bool Wagerly::IsWaitingForAssociationTokens() {
    waitingForAssociationTokens = waitingForAssociationTokens || hasPreference(PartnerLaunch::AssociationPreference);
    return waitingForAssociationTokens;
}

void Wagerly::SendAssociationTokens(std::span<const AssociationToken> tokens) {
    // Tokens go out only after IsWaitingForAssociationTokens has seen a request, and once per
    // request, because the exchange lowers the flag.
    if (!std::exchange(waitingForAssociationTokens, false))
        return;
    std::string list;
    for (size_t i = 0; i < tokens.size(); ++i)
        list += i == 0 ? "{}" : ",{}";
    The<Platform>().links.Open(fmt::format("wagerly://{}&tokens={}",
                                           takePreference(PartnerLaunch::AssociationPreference),
                                           LinkEncoding::EscapeUrl("[" + list + "]")));
}

void Wagerly::StartBet() {
    // The flag is set only by IsBetPending, so a stored bet that nobody has asked about does not
    // start here.
    if (!std::exchange(betPending, false))
        return;
    // This must come before writeHeader, since WriteLog drops text while the flag is down. The
    // seed must be settled by then too, because the header records it.
    playingForWagerly = true;
    betLogs.clear();
    betParameters = takePreference(PartnerLaunch::BetPreference);
    randomSeed = seedIn(betParameters).value_or(randomSeed);
    writeHeader();
}

void Wagerly::writeHeader() {
    // The closing rule is as wide as the titles, for example 18 + 23 + 18 = 59 for the system one.
    constexpr size_t TITLE_WIDTH = 59;

    const auto writeProperties = [&](const std::vector<DeviceInfo::Property>& properties) {
        for (const auto& [name, value] : properties)
            WriteLineLog(fmt::format("{}: {}", name, value), false);
    };
    const auto writeBreak = [&] {
        WriteLineLog(std::string(TITLE_WIDTH, '#'), false);
        WriteLineLog("\n", false);
    };
    WriteLineLog("################* APPLICATION INFORMATIONS *###############", false);
    writeProperties(The<Platform>().device.ApplicationProperties());
    writeBreak();
    WriteLineLog("##################* SYSTEM INFORMATIONS *##################", false);
    writeProperties(The<Platform>().device.SystemProperties());
    writeBreak();
    WriteLineLog("####################* OTHER PARAMETERS *###################", false);
    WriteLineLog(fmt::format("Random Seed: {}", randomSeed), false);
    writeBreak();
    // The header lines above carry no date; the first dated line marks where play begins.
    WriteLineLog("START THE GAME", true);
}

void Wagerly::WriteLog(std::string_view text, bool addDate) {
    if (!playingForWagerly)
        return;
    if (addDate)
        betLogs += DateUtils::Format(DateUtils::ToWallClock(deviceNow()), "Y/m/d H:i:s:v0 ");
    betLogs += text;
}

void Wagerly::WriteLineLog(std::string_view text, bool addDate) {
    WriteLog(text, addDate);
    WriteLog("\r\n", false);
}

void Wagerly::StopBet(double score, const std::filesystem::path& file) {
    // The last line has to be written before the flag drops, or WriteLog would discard it. Outside
    // a bet it writes nothing and the method returns without opening a link.
    WriteLineLog("GAME FINISHED", true);
    if (!std::exchange(playingForWagerly, false))
        return;
    // The partner app expects the log's Base64 unescaped.
    The<Platform>().links.Open(fmt::format("wagerly://{}&score={}&logs={}{}", betParameters, score,
                                           LinkEncoding::Base64(LinkEncoding::CompressLzf(betLogs)),
                                           file.empty() ? std::string() : attachment(file)));
}

void Wagerly::ClickOnWagerlyButton() {
    Platform& platform = The<Platform>();
    // Time spent in Open is the only sign of whether an app took the link. A return within
    // APP_OPENING_TIME counts as no app, and the invitation page opens instead.
    const DateTime before = deviceNow();
    platform.links.Open("wagerly://openFromGame?urlScheme=wagerly." + platform.device.ApplicationId());
    if (deviceNow() - before <= APP_OPENING_TIME)
        platform.links.Open(std::string(INVITATION_PAGE));
}

} // namespace Tarvo
