/*
 * Checks the core helpers against fixed expected values: lending and freeing in a pool,
 * encryption, work on texts, and small numeric routines. The text and number tests gather pairs of
 * actual and expected values in a table and compare them in one loop, so a further case is one
 * more row.
 */
#include "core/helpers/Helpers.h"

#include "core/elements/GameElement.h"
#include "core/helpers/MathTools.h"
#include "core/helpers/SphericalCoordinates.h"
#include "core/pools/ManagedPool.h"
#include "core/text/StringUtility.h"
#include "engine/input/Input.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;

TEST(ManagedPool, LendsTheLongestIdleWithinItsLimitAndFreesOnlyAtTheFramesEnd) {
    TestEngine test;
    ManagedPool<GameElement> pool(2);
    const Handle<GameElement> a = pool.GetItem();
    const Handle<GameElement> b = pool.GetItem();
    EXPECT_FALSE(pool.GetItem());
    EXPECT_NE(a->UniqueId(), b->UniqueId());

    a->InitGameElement();
    // Only a passes the predicate, so it goes back before b and is the longest idle item, the one
    // lent again below.
    EXPECT_THAT(pool.ResetAll(&GameElement::IsInit), ElementsAre(a));
    EXPECT_FALSE(a->IsInit());
    pool.ResetItem(b);
    pool.ResetItem(b);
    EXPECT_EQ(pool.AvailableCount(), 2);
    EXPECT_EQ(pool.GetItem().Get(), a.Get());

    pool.DisposeItem(a);
    // Disposal shows at once in the flag and the total, but the handle still reads until a frame
    // has run.
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_EQ(pool.TotalCount(), 1);
    test.RunFrames();
    EXPECT_FALSE(a);
}

TEST(Encrypter, AgreesWithTheOpensslCommandAndRefusesDamagedText) {
    // openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000 ... PBKDF2; openssl enc -aes-256-cbc -nopad -a ...
    constexpr std::string_view VECTOR = "REI2yZg6PDd/+OZ1vOFkivj3/W68FDZSqOXB+Gl9mJI=";
    const Encrypter cipher({"sixteen-letters!", "twenty-letters-salt.", "an-iv-of-sixteen"});
    EXPECT_EQ(cipher.Encrypt("Les vaches rêvent"), VECTOR);
    EXPECT_EQ(cipher.Decrypt(VECTOR), "Les vaches rêvent");
    for (const size_t length : {0, 16, 17, 48})
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(std::string(length, 'x'))), std::string(length, 'x'));
    // The last text has 24 letters and would pass for 16 bytes, a whole block, if the padding in
    // its middle went unnoticed.
    for (const std::string_view damaged : {"not base64!!", "QUJD", "====", "QUJ", "QQ==QUJDQUJDQUJDQUJDQQ=="})
        EXPECT_THROW(cipher.Decrypt(damaged), std::invalid_argument) << damaged;
    EXPECT_THROW(Encrypter({"pass", "salt", "short"}), std::invalid_argument);
}

TEST(Helpers, Texts) {
    using namespace StringUtility;
    struct Herd : JsonObject {
        Data ToData() const override { return Data::Record{{"cows", cows}}; }
        void FromData(const Data& record) override { cows = record["cows"].AsList(); }
        void Reset() override { cows.clear(); }

        Data::List cows;
    } herd;
    herd.FromJsonString(R"({"cows": [1, []]})");
    herd.FromJsonString("");
    TestEngine test;
    CoreHelpers::CopyToClipboard("<b>1</b> < 2", true);

    // A name without a value loses its braces; a position without one leaves the whole source as
    // it is and logs an error. The id loses its punctuation, gets _ for a space and is cut to 30
    // letters.
    const std::pair<std::string, std::string_view> cases[] = {
        {InjectVars("{a} {b} {a} {} {", NamedValues{{"a", "1"}}), "1 b 1 {} {"},
        {InjectVars("{1}:{0}", 5, "x"), "x:5"},
        {InjectVars("{0} {1}", 5), "{0} {1}"},
        {DuplicateJoin("ab", "-", 3), "ab-ab-ab"},
        {ExtractFilenameFromPath("a/b\\c.png"), "c.png"},
        {ReplaceNewlines("a\r\nb\nc\rd", "\r\n"), "a\r\nb\r\nc\r\nd"},
        {IdHelper::GetValidStringId("Cows & Aliens: the Return of Daisy!"), "cows__aliens_the_return_of_dai"},
        {The<Input>().Clipboard(), "1 < 2"},
        {SerizalizationUtility::DeepCopy(herd).GetJsonString(), "{\n    \"cows\": [\n        1,\n        []\n    ]\n}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre("InjectVars format error => source = '{0} {1}' / values = '[5]'"));
    // Blanks inside a part go too, so a b becomes ab, and empty parts are dropped.
    EXPECT_THAT(TrimSplit(" a b, ,c,"), ElementsAre("ab", "c"));
}

TEST(Helpers, Numbers) {
    using namespace MathTools;
    const Quat turn = FromEuler({20, 250, 70});
    const auto indices = [](int count) {
        CoreGameConfig config;
        config.defaultIndicesCount = count;
        return config.DefaultIndicesCount();
    };
    // 0.2 goes up to one whole multiple, not down to 0, and 7.4 / 2.5 = 2.96 gives 3 * 2.5. In the
    // hash 1.5 and 2.5 both count as 2: 2 + 2 * 1000 - 2 * 1000000 = -1997998. Index 10 is in the
    // second quad's six, whose corners are 4 to 7. The index counts go to the nearest multiple of
    // three, but not below 3.
    const std::pair<double, double> cases[] = {
        {GetNearestWholeMultiple(0.2f, 1), 1},
        {GetNearestWholeMultiple(-0.2f, 1), 0},
        {GetNearestWholeMultiple(2.5f, 1), 2},
        {GetNearestWholeMultiple(7.4f, 2.5f), 7.5},
        {mod(-1, 5), 4},
        {mod(-5, 5), 0},
        {HashableInt({1.5f, -2, 2.5f}), -1997998},
        {CreateMultipleQuadsIndices(2)[10], 7},
        {AngleSigned(Axis::FORWARD, Axis::LEFT), -90},
        {Distance(QuaternionFromMatrix(QuaternionToMatrix(turn)) * VECTOR_3_ONE, turn * VECTOR_3_ONE), 0},
        {SphericalCoordinates(Vec3(0, 0, 5)).Polar(), PI / 2},
        {SphericalCoordinates(2, 7, 2).Polar(), 7 - 2 * PI},
        {SphericalCoordinates(2, 7, 2).Elevation(), PI / 3},
        {Distance(SphericalCoordinates(Vec3(-3, 1, -2)).toCartesian(), Vec3(-3, 1, -2)), 0},
        {indices(7), 6},
        {indices(8), 9},
        {indices(-4), 3},
    };
    for (const auto& each : cases)
        EXPECT_NEAR(each.first, each.second, 1e-4) << "row " << &each - cases;
}

} // namespace

} // namespace Tarvo
