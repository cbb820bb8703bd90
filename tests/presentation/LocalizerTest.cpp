/*
 * Checks how time spans and default player names are rewritten for English, French and Arabic.
 * Each row names a language, a text and the expected result; the loop switches language and sends
 * the text to one of two Localizer methods.
 */
#include "presentation/localization/Localizer.h"

#include "engine/text/Translations.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

constexpr std::string_view SPACE = "\u00a0";

TEST(Localizer, TimeSpansAndTheBackendsDefaultNameAreWrittenInEachLanguage) {
    TestEngine game;
    // The spaces of a time span are no-break ones, written here as underscores.
    const auto spaced = [](std::string text) {
        // The search can resume at the same place because the replacement contains no underscore.
        for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
            text.replace(at, 1, SPACE);
        return text;
    };
    const struct {
        std::string_view language, given;
        std::string expected;
    } CASES[]{
        {"en", "1d4h12m", spaced("1d_4h_12m")},
        {"en", "11h57m38s", spaced("11h_57m_38s")},
        {"en", "Recruit 12", "Recruit 12"},
        {"fr", "1d4h12m", spaced("1_j_4_h_12_min")},
        {"fr", "3h5m9s", spaced("3_h_5_min_9_s")},
        {"fr", "12m30s", spaced("12_min_30_s")},
        {"fr", "45s", spaced("45_s")},
        {"fr", "Recruit 12", "Recrue 12"},
        {"ar", "11h57m39s", "11 س 57 د 39 ث"},
        {"ar", "2d0h5m", "2 ي 0 س 5 د"},
        {"ar", "Recruit 7", "مجنّد 7"},
        // Anything else is shown as it is.
        {"fr", "12m", "12m"},
        {"fr", "4h12m5s3", "4h12m5s3"},
        {"fr", "soon", "soon"},
        {"fr", "Recruit", "Recruit"},
        {"fr", "Recruit 12b", "Recruit 12b"},
        {"fr", "Brannock", "Brannock"},
    };
    // A zero inside a span is kept, as in "2d0h5m". Seconds may stand alone but minutes may not,
    // so "45s" is translated and "12m" is returned as given. A default name needs a number running
    // to its end, which rules out "Recruit 12b".
    for (const auto& [language, given, expected] : CASES) {
        The<Translations>().SetLanguage(language);
        const Localizer& localizer = *Localizer::Instance();
        EXPECT_EQ(given.starts_with("Recruit") || given == "Brannock" ? localizer.LocalizePlayerName(given)
                                                                      : localizer.LocalizeTimeSpan(given),
                  expected)
            << language << " " << given;
    }
    // Text that fits no pattern must pass through without logging an error.
    EXPECT_TRUE(game.log.TakeErrors().empty());
}

} // namespace
} // namespace Tarvo
