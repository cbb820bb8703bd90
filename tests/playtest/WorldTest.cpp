/*
 * Checks the farm's layout, cows, force fields, boss veil and warning sign in a playtest that has
 * reached the hub. The fixture plays the way there anew for each test, and the tests then find
 * scene objects by name and call their components directly. Most expectations depend on timing: a
 * state is read shortly before and shortly after it should change.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "playtest/Playtest.h"
#include "slingshot/lives/SlingshotLifeComponent.h"
#include "slingshot/zone/PlayZoneComponent.h"
#include "slingshot/zone/SlingshotDecorRootComponent.h"
#include "slingshot/zone/WarningAnimation.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

/// The farm, standing behind the hub.
struct World : testing::Test {
    World() { playtest.Run("step INTRO\ntap SkipButton\nstep HUB\nwait 1.6\ntap AcceptButton\nwait 2"); }

    // The result is followed without a test, so the name must exist in the loaded scenes.
    static SceneObject& object(std::string_view name) { return *The<Scenes>().FindObject(name); }

    Playtest playtest;
};

TEST_F(World, TheZoneTheCowsAndTheSlingshotShareOnePlaneAtEverySize) {
    const auto zone = object("PlayZone").Get<PlayZoneComponent>();
    // Width, depth of the shared plane and width of the view there. The window goes from narrow to
    // wide to between in one world, so the layout must follow each resize whatever came before.
    for (const auto& [width, z, viewWidth] :
         {std::tuple{444, 5.07f, 8.05f}, {600, 1.86f, 8.56f}, {540, 3.09f, 8.51f}}) {
        SCOPED_TRACE(width);
        playtest.Resize({width, 960});
        playtest.Wait(0.1f);
        for (const char* name : {"PlayZone", "LeftWall", "Cow0", "Slingshot"})
            EXPECT_NEAR(object(name).Position().z, z, 0.02f) << name;
        // The zone is 1.1 wider than the view: 8.05 + 1.1 makes 9.15 at a width of 444. The wall's
        // centre lies another 0.5 outside.
        EXPECT_NEAR(zone->Bounds().Size().x, viewWidth + 1.1f, 0.02f);
        EXPECT_NEAR(object("RightWall").Position().x, zone->Bounds().Max().x + 0.5f, 0.001f);
    }
}

TEST_F(World, ACowRunsToTheFartherEndAndIsPutBack) {
    SceneObject& cow = object("Cow0");
    const auto life = cow.Get<SlingshotLifeComponent>();
    // Noted before the cow moves, as Reset must bring it back to this place.
    const Vec3 home = cow.Position();
    life->StartMoving();
    playtest.Wait(3.15f);
    EXPECT_NEAR(cow.Position().x, 3.1f, 0.05f);
    // From 3.1 back to about 0 in 1.55 is a speed of 2.
    playtest.Wait(1.55f);
    EXPECT_NEAR(cow.Position().x, 0, 0.3f);

    // Hangs the cow on another parent, so that Reset has to restore the parent as well as the
    // position.
    cow.SetParent(&object("Slingshot"));
    life->Reset();
    playtest.Wait(1);
    EXPECT_EQ(cow.Parent()->Name(), "Paddock");
    EXPECT_TRUE(Approximately(cow.Position(), home));
}

TEST_F(World, AForceFieldThrowsBackOneAlienAndBlinksOut) {
    playtest.Run("tap RightButton\nwait 2\ntap PlayButton\nstep WORLD");
    const auto lives = object("Paddock").GetAllInChildren<SlingshotLifeComponent>();
    for (const auto& life : lives)
        life->StartProtection();
    playtest.Run("until EVT_DID_TRIGGER_ABDUCTION_RAY\nbot 0 1");
    const auto isBare = [](const auto& life) { return !life->IsProtected(); };
    playtest.WaitUntil([&] { return std::ranges::any_of(lives, isBare); }, 10, "a field giving way");
    // The wait above has found a bare cow, so the search has a result to follow.
    const auto saved = *std::ranges::find_if(lives, isBare);
    // The field needs this time to blink out before its object is switched off.
    playtest.Wait(0.8f);
    EXPECT_FALSE(saved->EnemyObject());
    EXPECT_FALSE(saved->Owner().FindChild("ForceField")->IsActive());
}

TEST_F(World, TheVeilIsDrawnOnlyWhileItShows) {
    const auto decor = object("Decor").Get<SlingshotDecorRootComponent>();
    const auto veil = decor->Owner().FindDescendant("Veil");
    EXPECT_FALSE(veil->IsActive());
    decor->EnableBossAmbient(0.5f, 0.2f);
    playtest.Wait(1);
    decor->DisableBossAmbient(1, 0);
    // The veil fades for 1: after 0.8 it must still be drawn, after 1.2 no longer.
    playtest.Wait(0.8f);
    EXPECT_TRUE(veil->IsActive());
    playtest.Wait(0.4f);
    EXPECT_FALSE(veil->IsActive());
}

TEST_F(World, AWarningPopsInPulsesAndShrinksAway) {
    const auto warning = The<Assets>().Load<Template>("templates/world/Warning")->Instantiate<WarningAnimation>();
    const auto size = [&] { return warning->Owner().FindChild("Sign")->LocalScale().x; };
    // The full size must be read first, as StartWarning sets the sign to 0 at once.
    const float full = size();
    int ends = 0;
    warning->OnAnimationEnded = {warning, [&] { ++ends; }};
    warning->StartWarning();
    EXPECT_EQ(size(), 0);
    playtest.Wait(0.4f + 0.79f);
    EXPECT_NEAR(size(), 0.9f * full, 0.01f);
    warning->EndWarning();
    playtest.Wait(0.9f);
    EXPECT_EQ(size(), 0);
    // Exactly one notice, and it belongs to EndWarning's shrinking.
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace Tarvo
