/*
 * Checks which country codes load a flag picture and how a failed location look-up reaches its
 * caller, booting a presentation game for each.
 */
#include "presentation/PresentationGame.h"
#include "presentation/countries/CountriesFlags.h"

#include <thread>

namespace Tarvo {

namespace {

TEST(CountriesFlags, OnlyTwoLettersNameAFlag) {
    PresentationGame test;
    test.config->flagsResourcesPath = "pictures/countries/";
    test.Boot();
    EXPECT_TRUE(CountriesFlags::LoadFlag(CountriesNames::FR));
    EXPECT_TRUE(CountriesFlags::LoadFlag("tn"));
    // "é" takes two bytes in UTF-8 and ".." two characters, so length alone can't qualify a code.
    for (const char* code : {"", "ZZ", "..", "é", "../flag/french"})
        EXPECT_FALSE(CountriesFlags::LoadFlag(code)) << code;
    EXPECT_EQ(CountryName(CountriesNames::ZW), " Zimbabwe");
}

TEST(CountriesFlags, ALookUpThatFailsIsReported) {
    PresentationGame test;
    bool hasFailed = false;
    CountriesFlags::GetLocation(
        test.Boot(), {test.game, [&](const LocationData* location, bool failed) { hasFailed = failed && !location; }});
    // Stops at the first failure, or after 2000 sleeps of 5 ms, about ten seconds.
    for (int wait = 0; wait < 2000 && !hasFailed; ++wait, std::this_thread::sleep_for(std::chrono::milliseconds(5)))
        test.RunFrames(7);
    EXPECT_TRUE(hasFailed);
}

} // namespace

} // namespace Tarvo
