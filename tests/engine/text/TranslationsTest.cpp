/*
 * Tests the filling of placeholders and the choice of plural forms, the switching of languages,
 * the game's own texts, and the conversion to and from UTF-8. The parameter and UTF-8 tests are
 * plain calls; the others start a TestEngine and reach the texts through The<Translations>(). The
 * check of the game's texts walks each key through each entry of LANGUAGES, so a new key or
 * language is covered without a change here.
 */
#include "engine/text/Translations.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "support/TestEngine.h"

#include <map>
#include <ranges>
#include <set>

namespace Tarvo {
namespace {

TEST(TextParameters, FillPlaceholdersAndChooseThePlural) {
    // The text before the first mark is the default form, and each mark opens the form for one
    // plural category. The capitals in "PLURAL:two" show that the case of the mark does not
    // matter.
    const std::string forms = "other[plural:Zero]zero[plural:One]one[PLURAL:two]two[plural:Few]few[plural:Many]many";
    const struct {
        std::string text;
        TextParameters parameters;
        std::string_view language;
        std::string_view expected;
    } cases[] = {
        {"{[LONG_NAME]}{[B]} {[LONG_NAME]}", {{"LONG_NAME", "a"}, {"B", "b"}}, "en", "ab a"},
        {"{[UNKNOWN]} {[A]} {[A", {{"A", "a"}}, "en", "{[UNKNOWN]} a {[A"},
        {"{[x {[A]}]}", {{"A", "a"}}, "en", "{[x a]}"},
        {"{[A]}", {{"A", "{[A]}"}}, "en", "{[A]}"},
        {"{[N]} cows[plural:One]{[N]} cow", {{"N", "1"}}, "en", "1 cow"},
        {"{[N]} cows[plural:One]{[N]} cow", {{"N", "0"}}, "en", "0 cows"},
        {"{[N]} vaches[plural:One]{[N]} vache", {{"N", "0"}}, "fr", "0 vache"},
        {"{[A]} {[B]} {[C]}[plural:One]one", {{"A", "5"}, {"B", "1"}, {"C", "2.5"}}, "en", "one"},
        {"{[N]}" + forms, {{"N", "0"}}, "ar", "zero"},
        {"{[N]}" + forms, {{"N", "1"}}, "ar", "one"},
        {"{[N]}" + forms, {{"N", "2"}}, "ar", "two"},
        {"{[N]}" + forms, {{"N", "110"}}, "ar", "few"},
        {"{[N]}" + forms, {{"N", "11"}}, "ar", "many"},
        {"{[N]}" + forms, {{"N", "102"}}, "ar", "102other"},
    };
    // Unknown or unclosed placeholders stay as they are, and a filled-in value is not searched
    // again. Of 5, 1 and 2.5 it is the 1 that picks the form. French counts 0 as singular. In
    // Arabic the last two digits decide: 110 ends in 10 and is few, 11 is many, and 102 fits none
    // of the named forms, so it keeps the default with its number.
    for (const auto& [text, parameters, language, expected] : cases)
        EXPECT_EQ(ApplyParameters(text, SourceOf(parameters), language), expected) << text;
}

TEST(Translations, FollowTheLanguageAndSurviveADamagedFile) {
    TestEngine game;
    // Written before the texts are first asked for, so that the broken file is there when they
    // load. The checks below show that the other files were still read.
    game.WriteAsset("texts/a_damaged.json", "{");
    Translations& translations = The<Translations>();
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("a_damaged.json")));
    int changes = 0;
    const Object listener;
    translations.languageChanged.Add({&listener, [&] { ++changes; }});

    EXPECT_TRUE(translations.SetLanguage("French (Canada)"));
    EXPECT_TRUE(translations.SetLanguage("French"));
    EXPECT_FALSE(translations.SetLanguage("German"));
    EXPECT_FALSE(translations.SetLanguage(""));
    // Four calls make one change: the refused names leave the language alone, and the two accepted
    // ones count once between them.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(translations.Translate("LABEL_LANGUAGE"), "Français");
    EXPECT_EQ(translations.Translate("LABEL_LANGUAGE", {}, "English"), "English");
    // As when the file that holds it is missing: the screen shows the key, and the log says so once.
    EXPECT_EQ(translations.Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(translations.Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NO_SUCH_KEY")));
    EXPECT_EQ(translations.Translate("Daisy"), "Daisy");

    translations.SetDeviceLocale("ar_MA.UTF-8");
    EXPECT_EQ(translations.DeviceLanguage()->name, "Arabic");
    EXPECT_TRUE(translations.Current().isRightToLeft);
    // A locale without a translation gives no device language and leaves the current one in place.
    translations.SetDeviceLocale("de_DE.UTF-8");
    EXPECT_EQ(translations.DeviceLanguage(), nullptr);
    EXPECT_EQ(translations.Current().name, "Arabic");
    // A shell or a service with no language set is in the untranslated locale.
    for (const std::string_view untranslated : {"C.UTF-8", "POSIX", ""}) {
        // Set anew on each pass, or English from the pass before would satisfy the last check by
        // itself.
        translations.SetLanguage("Arabic");
        translations.SetDeviceLocale(untranslated);
        ASSERT_TRUE(translations.DeviceLanguage()) << untranslated;
        EXPECT_EQ(translations.DeviceLanguage()->name, "English") << untranslated;
        EXPECT_EQ(translations.Current().name, "English") << untranslated;
    }
}

TEST(Translations, EveryTextIsInEveryLanguageWithTheSameParametersAndAllItsGlyphs) {
    TestEngine game;
    const Translations& translations = The<Translations>();
    // With no keys the loop below would pass without checking anything.
    ASSERT_FALSE(translations.Keys().empty());
    // A language's fonts, the first and those that draw what it lacks, together have each of its characters.
    std::map<std::string_view, std::vector<Handle<Font>>> fontsOf;
    for (const Language& language : LANGUAGES) {
        const auto paths = translations.Find("GAME_FONT", language.name);
        ASSERT_TRUE(paths) << language.name;
        for (const auto& path : std::views::split(*paths, ',')) {
            std::string name(std::string_view(path.begin(), path.end()));
            // The list is split at commas only, so blanks around a name go here. In the next step
            // min() turns the npos of a name without "+" into its size, where erase() removes
            // nothing; npos itself would make it throw.
            std::erase(name, ' ');
            // Less the weight that some are drawn thicker by.
            name.erase(std::min(name.find('+'), name.size()));
            fontsOf[language.name].push_back(The<Assets>().Load<Font>(name));
            ASSERT_TRUE(fontsOf[language.name].back()) << name;
        }
    }

    for (const std::string_view key : translations.Keys()) {
        std::set<std::set<std::string>> parameterLists;
        for (const Language& language : LANGUAGES) {
            SCOPED_TRACE(std::string(key) + " in " + std::string(language.name));
            ASSERT_TRUE(translations.Find(key, language.name));
            std::set<std::string> names;
            // Records each parameter the text asks for and fills in nothing, so that only the
            // text's own characters are checked against the fonts.
            const auto note = [&](std::string_view name) {
                names.emplace(name);
                return std::string();
            };
            const std::string text = translations.Translate(key, note, language.name);
            parameterLists.insert(names);
            const auto& fonts = fontsOf[language.name];
            // A line break needs no glyph. A missing character is reported without ending the
            // test, so one run lists them all.
            for (const char32_t character : DecodeUtf8(text))
                if (character != '\n' &&
                    std::ranges::none_of(fonts, [&](const auto& font) { return font->HasGlyph(character); }))
                    ADD_FAILURE() << "none of its fonts has U+" << std::hex << static_cast<unsigned>(character);
        }
        // Equal sets fall together, so one remains when the languages agree; {A} in one and {A, B}
        // in another would leave two.
        EXPECT_EQ(parameterLists.size(), 1u) << key;
    }
}

TEST(Utf8, RoundTripsAndReplacesWhatIsNotText) {
    EXPECT_EQ(DecodeUtf8("aéب€🐄"), U"aéب€🐄");
    EXPECT_EQ(EncodeUtf8(U"aéب€🐄"), "aéب€🐄");
    // Each malformed sequence gives one replacement character, not one for each byte: a stray
    // continuation byte, an overlong form, a surrogate and a sequence cut off by the end. Each z
    // shows that decoding picks up again right after.
    EXPECT_EQ(DecodeUtf8("\x80z\xC0\xAFz\xED\xA0\x80z\xE2\x82"), U"\uFFFDz\uFFFDz\uFFFDz\uFFFD");
}

} // namespace
} // namespace Tarvo
