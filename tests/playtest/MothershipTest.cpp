/*
 * Plays the game through a ShootingRange to check the mothership's visits, its boss fight and how
 * the HUD keeps out of the way of both. The layout tests build a fresh game for each screen shape
 * and compare boxes in pixels, going between world and screen through the main camera. The fight
 * tests share a fixture that calls the ship, then shoots and polls frame by frame until the
 * expected state shows. A visit has a fixed order: hand over the magnets, bring the ship, wait
 * until it is open, and wait until it is gone before calling it again.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "playtest/ShootingRange.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/mothership/MothershipBulbComponent.h"
#include "targets/mothership/MothershipComponent.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIProgress.h"
#include "ui/hud/UIHUD.h"

#include <algorithm>

namespace Tarvo {
namespace {

/// A game in which the mothership comes when it is called, and no waves do.
class MothershipFight : public testing::Test {
protected:
    // The mode goes to NONE after spawning is enabled, so the spawner runs without sending waves.
    // The test in which the ship comes by itself enables spawning again and leaves out this
    // switch.
    MothershipFight() {
        spawner.EnableSpawning(true, true, true, 1, nullptr, false, 0);
        spawner.SwitchSpawnMode(SpawnMode::NONE);
    }

    // Hands over the remaining lives before each visit, since the fight can change that list
    // between two calls. It returns once the ship is open, when the boss may still be on its way
    // in; a test that needs the boss at its post waits for IsBossEntered as well.
    void call(bool withBoss) {
        ship.SetBossMagnets(spawner.remainingLives);
        ship.BringMothershipToGameplay(withBoss);
        playtest.WaitUntil([&] { return ship.IsFullyOpen(); }, 60, "the mothership");
    }

    // Flying away is not yet being gone: the spawner still has the ship during its flight. A test
    // that calls the ship a second time waits here first.
    void waitUntilGone() {
        playtest.WaitUntil([&] { return !spawner.HasMothership(); }, 15, "its departure");
    }

    /// Twice a second at most, at what `choose` answers.
    void shootUntil(const std::function<bool()>& isDone, float patience,
                    const std::function<Handle<Component>()>& choose) {
        // Zero lets the first shot leave as soon as there is a victim.
        double nextShot = 0;
        playtest.WaitUntil(
            [&] {
                // `choose` is asked on each frame and may answer null, which only skips that
                // frame, so a target that is open for a moment is not missed. Asking isDone again
                // keeps a further shot from leaving once the last one has told. After a shot at
                // 10.0 the next leaves at 10.6 at the earliest.
                if (const auto victim = choose(); victim && !isDone() && Time().now >= nextShot) {
                    nextShot = Time().now + 0.6;
                    range.ShootAt(victim->Owner());
                }
                return isDone();
            },
            patience, "the shots telling");
    }

    // Compares with the life at the start of the call, so it works at any stage of the fight. It
    // holds fire until the boss has entered and its eye is open, because a shot at the closed eye
    // takes no life. The boss must have life left, or the wait runs out.
    void hitBoss() {
        const int life = boss->CurrentLife();
        shootUntil([&] { return boss->CurrentLife() < life; }, 60,
                   [&] { return boss->IsBossEntered() && boss->IsEyeOpen() ? boss : nullptr; });
    }

    /// Answers the cow, once it is off the ground.
    Handle<SlingshotMagnetComponent> waitForSeizure() {
        // The search after this wait takes the cow that has an EnemyObject as the seized one and
        // dereferences what it finds, so it must not run before the boss holds one.
        playtest.WaitUntil([&] { return boss->IsHoldingMagnet(); }, 70, "the boss seizing a cow");
        const auto cow = *std::ranges::find_if(cows, [](const auto& one) { return bool(one->EnemyObject()); });
        // Noted before the cow rises, as the place where tests later expect it back. With a
        // pasture at height 1 the next wait ends above 1.3, well outside the 0.1 that those tests
        // allow, so a cow left hanging cannot pass for one put back.
        pasture = cow->Owner().Position();
        playtest.WaitUntil([&] { return cow->Owner().Position().y > pasture.y + 0.3f; }, 3, "the cow rising");
        return cow;
    }

    // Must stay the first member: the others are initialized from it in the order of declaration
    // and refer into the game that it owns.
    ShootingRange range;
    Playtest& playtest = range.playtest;
    CoreTargetSpawner& spawner = range.root->Spawner();
    MothershipComponent& ship = spawner.Mothership();
    // A reference to the live list, so its size follows the fight: four cows at first, three once
    // one is lost.
    const MagnetList& cows = range.root->RemainingLives();
    // Found once, before any visit. The same boss object serves each visit: it is inactive after
    // the ship has gone and fights again after the next call.
    const Handle<MothershipBoss> boss = The<Scenes>().FindComponent<MothershipBoss>(Search::All);
    // Set by waitForSeizure, and meaningless before it.
    Vec3 pasture{0};
};

/// The lowest pixel of what the HUD shows in the top half of the screen.
float bottomOfHud() {
    // Pixel heights count up from the bottom of the screen, so the lowest corner is the smallest
    // y. If the HUD shows nothing there, the answer stays the full height of the screen.
    float bottom = Engine::Current().screen.Size().y;
    for (const Handle<Graphic>& graphic : The<Scenes>().FindComponent<UIHUD>()->Owner().GetAllInChildren<Graphic>()) {
        UiRect& rect = graphic->GetRect();
        if (!The<CanvasSystem>().IsShown(*graphic) || rect.ScreenCenter().y < bottom / 2)
            continue;
        for (const Vec2& corner : CornersOf(rect.LocalRect()))
            bottom = std::min(bottom, rect.LocalToScreen(corner).y);
    }
    return bottom;
}

PlaytestOptions onScreen(Screen screen) {
    PlaytestOptions options;
    options.game.screen = screen;
    return options;
}

/// Every reading that the HUD has: the score, a bonus and a score bonus.
void showEveryReading(ShootingRange& range) {
    // The half second after both bonuses start gives their readings time to appear before a test
    // measures them.
    range.root->startBonus(BonusType::MACHINE_GUN, 20);
    range.root->startScoreBonus(ScoreBonusType::SCORE_X2, 20);
    range.playtest.Wait(0.5f);
}

TEST(Mothership, HangsClearOfTheHudAtEveryAspect) {
    for (const Screen screen :
         {Screen{444, 960}, Screen{540, 960}, Screen{600, 960}, Screen{1280, 720}, Screen{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        ShootingRange range(onScreen(screen));
        CoreTargetSpawner& spawner = range.root->Spawner();
        spawner.EnableSpawning(true, true, false, 1, nullptr, false, 0);
        spawner.SwitchSpawnMode(SpawnMode::NONE);
        MothershipComponent& ship = spawner.Mothership();
        ship.BringMothershipToGameplay(false);
        range.playtest.WaitUntil([&] { return ship.IsFullyOpen(); }, 60, "the mothership");
        const Handle<Camera> camera = Camera::Main();
        // Looks at 120 frames in a row rather than one, so that a ship which moves while it hangs
        // is also caught at its highest.
        for (int frame = 0; frame < 120; ++frame) {
            float top = 0;
            // The top of each part's box, at its middle depth: a round dome rises no higher in the picture.
            for (const Handle<MeshRenderer>& part : ship.Owner().GetAllInChildren<MeshRenderer>()) {
                const Box bounds = part->Bounds();
                // Either upper corner may come out higher in the picture, so both are projected
                // and the greater height counts.
                for (const float x : {bounds.Min().x, bounds.Max().x})
                    top = std::max(top, camera->WorldToScreen({x, bounds.Max().y, bounds.center.z}).y);
            }
            ASSERT_LT(top, bottomOfHud()) << "frame " << frame;
            range.playtest.Tick();
        }
    }
}

/// Where a point of the screen, in pixels, lies on the slingshot's plane, as an offset from its mid point.
Vec2 onSlingshotPlane(const ShootingRange& range, Vec2 pixel) {
    // ScreenToWorld needs a depth, here the distance along z from the camera to the slingshot: a
    // camera at z = -10 and a mid point at z = 2 give 12. Taking the mid point away leaves the
    // offset that Hang is given; a caller that needs a world position adds the mid point again.
    const Handle<Camera> camera = Camera::Main();
    const Vec3 mid = range.slingshot->MidPointPosition();
    return Vec2(camera->ScreenToWorld({pixel, mid.z - camera->Owner().Position().z}) - mid);
}

TEST(Hud, FadesItsWoodButHardlyItsFiguresWhileAnAlienIsBehindItWhereNoneCanBeHit) {
    PlaytestOptions options;
    options.game.screen = {444, 960};
    ShootingRange range(std::move(options));
    const Handle<UIHUD> hud = The<Scenes>().FindComponent<UIHUD>();
    const Handle<SceneObject> plateObject = hud->Owner().FindChild("Readings/ScorePlate");
    const Handle<Picture> wood = plateObject->Get<Picture>();
    const Handle<Label> figures = plateObject->FindChild("Score")->Get<Label>();
    const Vec2 behindPlate = onSlingshotPlane(range, plateObject->Get<UiRect>()->ScreenCenter());
    // The wood is whole before the alien hangs there, so the fade found later is the alien's
    // doing.
    EXPECT_EQ(wood->FadeAlpha(), 1);

    const Handle<SlingshotTarget> alien = range.Hang(TargetTemplateNames::ABDUCTOR, behindPlate);
    range.playtest.Wait(0.5f);
    EXPECT_TRUE(hud->Hides(Vec2(Camera::Main()->WorldToScreen(alien->Owner().Position())), 1));
    EXPECT_LT(wood->FadeAlpha(), 0.5f);
    EXPECT_GT(figures->FadeAlpha(), 0.8f);
    // An alien behind the plate is not in play yet. That is why the spawner, asked next, reports
    // nothing hidden that could be hit, although the HUD does cover the alien.
    EXPECT_FALSE(alien->IsVisible());
    EXPECT_FALSE(range.root->Spawner().HudHidesWhatCanBeHit());
    alien->RequestDespawn();
    range.playtest.Wait(1);
    // An exact comparison: within the second the fade has to end at 1, not merely come near it.
    EXPECT_EQ(wood->FadeAlpha(), 1);
    EXPECT_EQ(figures->FadeAlpha(), 1);
}

TEST(Hud, InAWideWindowOnlyTheReadingThatAnAlienIsBehindFades) {
    ShootingRange range(onScreen({1280, 720}));
    const Handle<UIHUD> hud = The<Scenes>().FindComponent<UIHUD>();
    // The strip is switched on and given a moment before its place is read, since the alien is
    // hung by that place.
    hud->ActivateBatchUI(true);
    range.playtest.Wait(0.2f);
    // Two pictures of one HUD, of which only the strip gets an alien behind it: the score staying
    // at exactly 1 shows that each fades by itself.
    const Handle<Picture> strip = hud->Owner().FindChild("Readings/Batches/Face")->Get<Picture>();
    const Handle<Picture> score = hud->Owner().FindChild("Readings/ScorePlate")->Get<Picture>();
    // The strip hangs under the top row into the play area there, where an alien may be hit behind it.
    const Handle<SlingshotTarget> alien = range.Hang(
        TargetTemplateNames::ABDUCTOR, onSlingshotPlane(range, strip->GetRect().ScreenCenter() - Vec2(0, 12)));
    range.playtest.Wait(0.5f);
    EXPECT_LT(strip->FadeAlpha(), 0.5f);
    EXPECT_EQ(score->FadeAlpha(), 1) << "the score faded with the strip";
    alien->RequestDespawn();
    range.playtest.Wait(1);
    EXPECT_EQ(strip->FadeAlpha(), 1);
}

TEST(Hud, NothingBehindItsReadingsCanBeHitWhateverTheScreensShape) {
    constexpr std::array READINGS{"Readings/ScorePlate", "Readings/Bonus", "Readings/ScoreBonus"};
    for (const Screen screen :
         {Screen{444, 960}, Screen{540, 960}, Screen{600, 960}, Screen{1280, 720}, Screen{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        ShootingRange range(onScreen(screen));
        showEveryReading(range);
        const Handle<UIHUD> hud = The<Scenes>().FindComponent<UIHUD>();
        const CoreTargetSpawner& spawner = range.root->Spawner();
        const float height = Engine::Current().screen.Size().y;
        // Down from the top of the screen under each reading, an alien comes into play only once clear of them all.
        for (const char* reading : READINGS) {
            const float x = hud->Owner().FindChild(reading)->Get<UiRect>()->ScreenCenter().x;
            const Handle<SlingshotTarget> alien =
                range.root->Spawner().SpawnTarget(TargetTemplateNames::COMMANDO, SpawnSource::TOP, 0);
            // Zero stands for not yet in play. The first visible frame stores its height here,
            // which also ends the sweep.
            float cameInAt = 0;
            // On a screen 960 high this goes from 960 down in steps of 4 while y is above 672. An
            // alien that first shows at 800 ends it there, with cameInAt at 800.
            for (float y = height; y > height * 0.7f && !cameInAt; y -= 4) {
                alien->Owner().SetPosition(range.slingshot->MidPointPosition() +
                                           Vec3(onSlingshotPlane(range, {x, y}), 0));
                // The alien is placed anew on each frame and its speed taken away, so that the
                // sweep alone decides where it is when the game ticks.
                alien->Owner().Get<Body>()->SetVelocity(Vec3(0));
                range.playtest.Tick();
                // Asked before the visibility is looked at, because the very frame in which the
                // alien comes into play is the one most likely to break the rule.
                ASSERT_FALSE(spawner.HudHidesWhatCanBeHit()) << reading << " at " << y;
                if (alien->IsVisible())
                    cameInAt = y;
            }
            // Without this, an alien that stayed out of play all the way down would pass the sweep
            // without testing anything.
            EXPECT_GT(cameInAt, height * 0.7f) << reading << ": the alien never came into play";
            // Put away before the next reading's turn, so that the spawner's answer there concerns
            // the new alien alone.
            alien->Owner().SetActive(false);
        }
    }
}

TEST(Hud, ItsPiecesStayApartAndOnThePlayColumnWhateverTheWindowsShape) {
    // Each piece with what hangs from it: they move as one.
    constexpr std::array PIECES{"Readings/ScorePlate", "Readings/Bonus", "Readings/ScoreBonus", "PauseButton"};
    for (const Screen screen :
         {Screen{444, 960}, Screen{540, 960}, Screen{600, 960}, Screen{1280, 720}, Screen{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        ShootingRange range(onScreen(screen));
        showEveryReading(range);
        // In a wide window too they keep to the column's corners, by the action, as on a phone.
        const Rect column{Vec2(0), Engine::Current().screen.Size()};
        const Handle<UIHUD> hud = The<Scenes>().FindComponent<UIHUD>();
        std::vector<Rect> boxes;
        for (const char* piece : PIECES) {
            // The limits start reversed, so the first corner replaces both. A piece without
            // graphics leaves them reversed, and the check on low.x and high.x below fails with
            // its name.
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high = -low;
            for (const Handle<Graphic>& graphic : hud->Owner().FindChild(piece)->GetAllInChildren<Graphic>()) {
                UiRect& rect = graphic->GetRect();
                for (const Vec2& corner : CornersOf(rect.LocalRect())) {
                    low = glm::min(low, rect.LocalToScreen(corner));
                    high = glm::max(high, rect.LocalToScreen(corner));
                }
            }
            ASSERT_LT(low.x, high.x) << piece << " is not shown";
            EXPECT_TRUE(column.Contains(low) && column.Contains(high)) << piece << " leaves the column";
            // Boxes overlap only if they cross on both axes, and touching edges do not count:
            // spans of 10 to 50 and 50 to 90 are apart. Comparing each piece with the earlier ones
            // takes each pair once, six for the four pieces.
            for (size_t other = 0; other < boxes.size(); ++other)
                EXPECT_FALSE(low.x < boxes[other].Max().x && boxes[other].min.x < high.x &&
                             low.y < boxes[other].Max().y && boxes[other].min.y < high.y)
                    << piece << " covers " << PIECES[other];
            boxes.push_back({low, high - low});
        }
        // Boxes that lie apart do not prove that the button takes a touch, so the canvas system is
        // asked for it by name.
        const std::vector<ReachableControl> reachable = The<CanvasSystem>().ReachableControls();
        EXPECT_TRUE(std::ranges::any_of(reachable, [](const ReachableControl& found) {
            return found.name == "PauseButton";
        })) << "the pause button cannot be touched";
    }
}

TEST(Hud, ALifeBarThatItWouldHideGoesUnderItsTarget) {
    PlaytestOptions options;
    options.game.screen = {444, 960};
    ShootingRange range(std::move(options));
    const Handle<UIHUD> hud = The<Scenes>().FindComponent<UIHUD>();
    UiRect& plate = *hud->Owner().FindChild("Readings/ScorePlate")->Get<UiRect>();
    const Handle<Camera> camera = Camera::Main();
    // The band is measured down from the top edge, while pixel heights count up: a band of 100 on
    // this screen of 960 would end at 860.
    const float bandBottom = Engine::Current().screen.Size().y - hud->ReadingsBand();
    const Vec2 underPlate = onSlingshotPlane(range, {plate.ScreenCenter().x, bandBottom});
    // Just in play, where the bar over it would lie on the plate, and well clear of it.
    for (const float below : {1.2f, 4.0f}) {
        const Handle<SlingshotTarget> fat = range.Hang(TargetTemplateNames::ENFORCER, underPlate - Vec2(0, below));
        range.playtest.Wait(0.3f);
        SceneObject* bar = nullptr;
        // Life bars hang under the main canvas rather than under their targets, so the bar is
        // found by name, among the active ones.
        for (const auto& child : UIMainCanvas::Instance()->Owner().Children())
            if (child->Name() == "LifeBar" && child->IsActiveSelf())
                bar = child.get();
        ASSERT_TRUE(bar) << below;
        const Vec2 barCenter = bar->Get<UiRect>()->ScreenCenter();
        const Vec2 targetCenter(camera->WorldToScreen(fat->Owner().Position()));
        EXPECT_FALSE(hud->Hides(barCenter, 1)) << below;
        EXPECT_TRUE(fat->IsVisible()) << below;
        EXPECT_EQ(barCenter.y > targetCenter.y, below > 1) << below;
        // Target and bar are both put away, so that the search by name in the second round does
        // not meet the first bar.
        fat->Owner().SetActive(false);
        bar->SetActive(false);
        range.playtest.Wait(0.1f);
    }
}

TEST(Hud, ALifeBarFadesWhileAnAlienThatCanBeHitIsBehindItAndComesBackAfter) {
    ShootingRange range;
    const Handle<SlingshotTarget> fat = range.Hang(TargetTemplateNames::ENFORCER, {-1, 5});
    // Where its bar floats, a world unit over it, and well clear of it.
    const Handle<SlingshotTarget> behind = range.Hang(TargetTemplateNames::SCOUT, {-1, 6});
    const Handle<SlingshotTarget> aside = range.Hang(TargetTemplateNames::SCOUT, {3, 2});
    range.playtest.Wait(0.5f);
    // Reads the alpha of the bar's fill, and checks on each reading that the bar is still active,
    // so that a bar which was switched off does not count as faded.
    const auto barAlpha = [&] {
        const SceneObject& bar = fat->LifeBar().bar->Owner();
        EXPECT_TRUE(bar.IsActive());
        return bar.FindChild("Fill")->Get<Graphic>()->FadeAlpha();
    };
    // Only aliens in play matter to the bar, so the test would prove nothing if these two were not
    // visible.
    ASSERT_TRUE(behind->IsVisible() && aside->IsVisible());
    // Faded, and still plainly there.
    EXPECT_LT(barAlpha(), 0.6f);
    EXPECT_GT(barAlpha(), 0.5f);
    // Only the alien behind the bar goes. The bar's own target and the alien aside remain, so the
    // full return of the bar shows that neither of them makes it fade.
    behind->Owner().SetActive(false);
    range.playtest.Wait(0.5f);
    EXPECT_EQ(barAlpha(), 1);
}

/// On the screen, in pixels, the lowest and highest corners of what those renderers draw, from their vertices.
std::pair<Vec2, Vec2> spanOnScreen(const std::vector<Handle<MeshRenderer>>& parts) {
    // Measured from vertices because the box around a round or turned part is larger than what is
    // drawn. With no vertices at all the limits stay reversed, low at the greatest float and high
    // at its negative.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Handle<MeshRenderer>& part : parts)
        if (const Handle<Mesh> mesh = part->GetMesh())
            for (const Vec3& vertex : mesh->GetData().positions) {
                // Each vertex goes from its part's own space to the world and on to pixels; the
                // conversion to Vec2 drops the depth.
                const Vec2 onScreen(Camera::Main()->WorldToScreen(part->Owner().PointToWorld(vertex)));
                low = glm::min(low, onScreen);
                high = glm::max(high, onScreen);
            }
    return {low, high};
}

TEST(Hud, TheBossHangsClearOfItsShipWithItsNameAndLifeBarClearUnderItWhateverTheWindowsShape) {
    for (const Screen screen : {Screen{444, 960}, Screen{600, 960}, Screen{1280, 720}, Screen{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        ShootingRange range(onScreen(screen));
        CoreTargetSpawner& spawner = range.root->Spawner();
        spawner.EnableSpawning(true, true, true, 1, nullptr, false, 0);
        spawner.SwitchSpawnMode(SpawnMode::NONE);
        MothershipComponent& ship = spawner.Mothership();
        ship.SetBossMagnets(spawner.remainingLives);
        // The boss's life bar is given its camera and HUD before the ship is brought in, so that
        // it is ready when the boss enters.
        ship.InitBossLifeBar(spawner.WorldCamera(), spawner.HUD());
        ship.BringMothershipToGameplay(true);
        const Handle<MothershipBoss> boss = The<Scenes>().FindComponent<MothershipBoss>(Search::All);
        range.playtest.WaitUntil([&] { return boss->IsBossEntered(); }, 60, "the boss");
        Handle<SceneObject> bar;
        range.playtest.WaitUntil(
            [&] {
                // Other targets' bars can bear the name LifeBar too; the boss's is told from them
                // by its child called Name.
                for (const auto& child : UIMainCanvas::Instance()->Owner().Children())
                    if (child->Name() == "LifeBar" && child->IsActiveSelf() && child->FindChild("Name"))
                        bar = child.get();
                return bool(bar);
            },
            10, "its life bar");
        // What the bar shows, its name with it, on the screen.
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high = -low;
        for (const Handle<Graphic>& graphic : bar->GetAllInChildren<Graphic>()) {
            UiRect& rect = graphic->GetRect();
            for (const Vec2& corner : CornersOf(rect.LocalRect())) {
                low = glm::min(low, rect.LocalToScreen(corner));
                high = glm::max(high, rect.LocalToScreen(corner));
            }
        }
        // The boss can sit inside the ship's own hierarchy, so its parts are left out. Otherwise
        // the ship's lowest point could be the boss's, and the gap between them could not be
        // measured.
        std::vector<Handle<MeshRenderer>> shipParts;
        for (const Handle<MeshRenderer>& part : ship.Owner().GetAllInChildren<MeshRenderer>())
            if (!part->Owner().IsInside(boss->Owner()))
                shipParts.push_back(part);
        const auto [bossLow, bossHigh] = spanOnScreen(boss->Owner().GetAllInChildren<MeshRenderer>());
        const float shipBottom = spanOnScreen(shipParts).first.y;
        // Where it hangs after it came down: its bar, which bears its name, under its arms, and its horns under the
        // ship's open doors, each with air between.
        const float air = screen.height * 0.008f;
        // From the bottom up the order is bar, boss, ship, with a gap of 0.8 percent of the
        // screen's height between neighbors: 7.68 pixels at 960, 8.64 at 1080.
        EXPECT_LT(high.y, bossLow.y - air);
        EXPECT_LT(bossHigh.y, shipBottom - air);
        const Vec2 bossAt(Camera::Main()->WorldToScreen(boss->Owner().Position()));
        EXPECT_NEAR((low.x + high.x) / 2, bossAt.x, 2);
        const Vec2 column = Engine::Current().screen.Size();
        EXPECT_TRUE(low.x >= 0 && high.x <= column.x && low.y >= 0) << "it leaves the column";
        // A circle around the middle of the box that reaches its corner holds the whole bar: a box
        // of 60 by 80 gives a radius of 50. The HUD may hide none of it.
        const Vec2 center = (low + high) / 2.0f;
        EXPECT_FALSE(The<Scenes>().FindComponent<UIHUD>()->Hides(center, glm::distance(center, high)));
        // Over a passing alien its bar fades and its name stays whole, so that it reads as live rather than greyed out.
        ship.Boss().LifeBar().SeeThrough(true, 1);
        // Read straight after the call, with no tick between, so the fade has to be complete when
        // SeeThrough returns.
        EXPECT_LT(bar->FindChild("Fill")->Get<Graphic>()->FadeAlpha(), 0.6f);
        EXPECT_EQ(bar->FindChild("Name")->Get<Label>()->FadeAlpha(), 1);
        ship.Boss().LifeBar().SeeThrough(false, 1);
        EXPECT_EQ(bar->FindChild("Fill")->Get<Graphic>()->FadeAlpha(), 1);
    }
}

TEST_F(MothershipFight, LightingBothBulbsRepelsItForMoreEachTime) {
    const auto bulbs = The<Scenes>().FindComponents<MothershipBulbComponent>();
    std::vector<int> scores;
    // The number of the visit is also the count of successes expected after it.
    for (const int visit : {1, 2}) {
        call(false);
        shootUntil([&] { return bulbs[0]->IsCollided(); }, 5, [&] { return bulbs[0]; });
        // One lit bulb is not enough to drive the ship off.
        EXPECT_FALSE(ship.IsFlyingAway());
        // A lit bulb soon fades again.
        shootUntil([&] { return ship.IsFlyingAway(); }, 10, [&] { return bulbs[bulbs[0]->IsCollided() ? 1 : 0]; });
        waitUntilGone();
        EXPECT_EQ(ship.MothershipSuccessCount(), visit);
        scores.push_back(range.Score());
    }
    EXPECT_GT(scores[0], 0);
    // The scores are running totals, so a second visit that pays double makes three times the
    // first: 100 after the first visit, then 200 more, gives 300.
    EXPECT_EQ(scores[1], 3 * scores[0]);
}

TEST_F(MothershipFight, LeftAloneItComesByItselfLetsAliensOutAndLeaves) {
    spawner.EnableSpawning(true, true, false, 1, nullptr, false, 0);
    int letOut = 0;
    // The newest target is the last of the living ones. It counts as let out only if the ship is
    // fully open and the target is less than 3 units from it; the truth value adds 1 or 0. Each
    // one is then despawned, counted or not, so none stays on.
    spawner.AddEventListener(SlingshotEvent::EVT_DID_SPAWN_TARGET, &playtest, [&] {
        SlingshotTarget& target = *spawner.AliveTargets().back();
        letOut += ship.IsFullyOpen() && Distance(target.Owner().Position(), spawner.MothershipPosition()) < 3;
        target.RequestDespawn();
    });
    playtest.WaitUntil([&] { return ship.IsFullyOpen(); }, 150, "the mothership");
    playtest.WaitUntil([&] { return ship.IsFlyingAway(); }, 25, "the end of its stay");
    waitUntilGone();
    EXPECT_GT(letOut, 0);
    // No shot is fired here: a ship that leaves by itself pays nothing.
    EXPECT_EQ(range.Score(), 0);
}

TEST_F(MothershipFight, TheBossDivesTakesACowAndIsDestroyed) {
    call(true);
    playtest.WaitUntil([&] { return boss->IsBossEntered(); }, 5, "the boss");
    // The boss's place after its entry, from which the dive is measured.
    const Vec3 post = boss->Owner().Position();
    range.ShootAt(boss->Owner());
    // Time for the shot to arrive; checking at once would find the life unchanged in any case.
    playtest.Wait(1);
    EXPECT_EQ(boss->CurrentLife(), boss->InitialLife()) << "its eye is closed";

    const auto away = [&] { return boss->Owner().Position() - post; };
    // Both conditions must hold in the same frame: more than 2 units down and more than 2 to
    // either side. Swaying at its post or sinking straight down does not count as a dive.
    playtest.WaitUntil([&] { return away().y < -2 && std::abs(away().x) > 2; }, 20, "a dive");
    playtest.WaitUntil([&] { return cows.size() == 3; }, 45, "the loss of a cow");

    for (int hits = 0; hits < boss->InitialLife(); ++hits) {
        // Checked before each hit, so hits alone pay nothing. With a life of 3 the score is still
        // 0 before the third hit, and the points come with the kill.
        EXPECT_EQ(range.Score(), 0);
        hitBoss();
    }
    EXPECT_EQ(spawner.BossKill(), 1);
    EXPECT_GT(range.Score(), 0);
    // Ends at whichever comes first, the departure or an open eye, and the next check tells which
    // it was. Waiting for the departure alone would miss an eye that opened in between.
    playtest.WaitUntil([&] { return !spawner.HasMothership() || boss->IsEyeOpen(); }, 15, "its departure");
    EXPECT_FALSE(boss->IsEyeOpen()) << "a dead boss takes no more hits";
    waitUntilGone();
    EXPECT_FALSE(boss->Owner().IsActive());

    call(true);
    // The boss comes back with its whole life, and the hit after this shows that it can be hurt
    // again.
    EXPECT_EQ(boss->CurrentLife(), boss->InitialLife());
    hitBoss();
}

TEST_F(MothershipFight, AHitMakesTheBossPutItsCowBack) {
    call(true);
    const auto cow = waitForSeizure();
    hitBoss();
    // Gives the boss time to carry the cow down before its place is compared.
    playtest.Wait(3);
    EXPECT_EQ(cows.size(), 4u);
    EXPECT_FALSE(cow->EnemyObject());
    EXPECT_LT(Distance(cow->Owner().Position(), pasture), 0.1f);
}

TEST_F(MothershipFight, AResetWhileACowIsPutBackLeavesTheBossVulnerable) {
    call(true);
    const auto cow = waitForSeizure();
    hitBoss();
    // Makes sure that the reset falls while the boss is still busy with the cow; later it would no
    // longer test the interrupted return.
    ASSERT_TRUE(boss->TargetMagnet());
    spawner.Reset();
    spawner.EnableMothership(false);
    waitUntilGone();
    EXPECT_LT(Distance(cow->Owner().Position(), pasture), 0.1f);

    // Undoes the switch above, which kept the mothership off after the reset, before the ship is
    // called again.
    spawner.EnableMothership(true);
    call(true);
    // This is the proof of vulnerability: hitBoss runs out of patience if no shot takes a life.
    hitBoss();
}

} // namespace
} // namespace Tarvo
