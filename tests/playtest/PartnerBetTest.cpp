/*
 * Starts the game from a launch link that carries a bet and checks what becomes of it. A good link
 * is played through to the result link that the game opens, whose packed log is decoded again; a
 * bad seed has to end in a notice. The launch link goes into the options before the Playtest is
 * built from them.
 */
#include "platform/Platform.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenDump.h"

#include <lzf.h>
#include <openssl/evp.h>

#include <regex>

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// EVP_DecodeBlock counts padding as decoded bytes, so the equals signs are taken off: 8 characters
// ending in two of them give 6 bytes, of which 4 are real. A log that fails to unpack, or exceeds
// 1 MiB, comes back empty.
std::string decodeLog(const std::string& base64) {
    std::vector<unsigned char> packed(base64.size());
    const int padded = EVP_DecodeBlock(packed.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                       static_cast<int>(base64.size()));
    std::string log(1 << 20, '\0');
    log.resize(lzf_decompress(packed.data(), static_cast<unsigned>(padded - std::ranges::count(base64, '=')),
                              log.data(), static_cast<unsigned>(log.size())));
    return log;
}

TEST(PartnerBet, RunsFromTheLaunchLinkToAResultWhoseLogDecodes) {
    PlaytestOptions options;
    options.game.platform.launchLink = "wagerly://bet?id=7&random_seed=42";
    Playtest playtest(std::move(options));
    playtest.Tick();
    std::vector<std::string> links;
    The<Platform>().links.opened.Add({&playtest, [&](const std::string& link) { links.push_back(link); }});

    playtest.Run("include " TARVO_PLAYTEST_PARTS
                 "/reach_hub.play\ntap PlayButton\nbot 0.9 200\nstep GAME_OVER\nstep HUB");

    ASSERT_EQ(links.size(), 1u);
    const size_t logStart = links[0].find("&logs=");
    const std::string head = links[0].substr(0, logStart);
    std::smatch score;
    // The score needs at least two digits and no leading zero; the captured digits must turn up
    // again in the log.
    ASSERT_TRUE(std::regex_match(head, score, std::regex("wagerly://id=7&random_seed=42&score=([1-9][0-9]+)"))) << head;
    EXPECT_THAT(decodeLog(links[0].substr(logStart + 6)),
                AllOf(HasSubstr("KeshScore_" + score[1].str()), HasSubstr("GAME FINISHED")));
}

TEST(PartnerBet, ABetWithABadSeedIsTurnedDownAndThePlayerIsTold) {
    PlaytestOptions options;
    options.game.platform.launchLink = "wagerly://bet?id=7&random_seed=forty-two";
    Playtest playtest(std::move(options));
    // The notice waits for the overlay, and shows for a few seconds.
    bool isShown = false;
    // Polls up to 40 times, half a second apart, so a notice that shows only briefly is not
    // missed.
    for (int i = 0; i < 40 && !isShown; ++i) {
        playtest.Run("wait 0.5");
        isShown = DumpScreen().find("That bet’s link is faulty") != std::string::npos;
    }
    EXPECT_TRUE(isShown);
    EXPECT_EQ(The<Platform>().preferences.GetString("wagerly-bet-parameters"), "");
}

} // namespace
} // namespace Tarvo
