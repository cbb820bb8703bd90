/*
 * Checks where the runner's behaviours come from and how long they are shared. For a type with a
 * JSON asset the factory hands out the one loaded object; without an asset it makes a new one from
 * built-in values and logs a warning. Custom behaviours are copies meant to be changed at run
 * time. The order of calls matters: a test writes its assets, then calls Init, and after a Reset
 * it asks the factory again before relying on a held switcher.
 */
#include "runner/behaviours/GameplayBehaviourFactory.h"

#include "core/CoreComponents.h"
#include "core/game/CoreGameTicks.h"
#include "runner/RunnerComponents.h"
#include "runner/TestRunLogic.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Owns the factory, its road logic and the engine. The engine is declared first, so it exists
// before the factory is built and is destroyed after it.
class FactoryTest : public testing::Test {
protected:
    FactoryTest() {
        RegisterCoreComponents(The<Registry>());
        RegisterRunnerComponents(The<Registry>());
        Time().physicsStep = 0.02f;
    }

    // Kept out of the constructor so that a test can write its assets before the factory is
    // initialised. The factory gets a plain pointer to the road, which the fixture keeps alive.
    GameplayBehaviourFactory& Init() {
        factory->InitGameActor(road.get());
        return *factory;
    }

    // Moves on by whole physics steps: first the time, then the physics clock, then the switchers
    // in `stepped`, so that each update sees the new step. Step(20) is 20 * 0.02 = 0.4 s. With
    // `stepped` empty only the clocks move.
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            Time().now += Time().physicsStep;
            The<CoreGameTicks>().physicsStep.Advance(Time().now);
            for (const auto& switcher : stepped)
                switcher->UpdateBehaviour();
        }
    }

    TestEngine test;
    std::shared_ptr<TestRunLogic> road = std::make_shared<TestRunLogic>();
    std::shared_ptr<GameplayBehaviourFactory> owned = std::make_shared<GameplayBehaviourFactory>();
    Handle<GameplayBehaviourFactory> factory = owned.get();
    std::vector<Handle<ICorridorSwitcher>> stepped;
};

TEST_F(FactoryTest, WithoutAssetsTheCharacterRunsOnTheBuiltInValuesAndEachRequestSaysSo) {
    Init();
    EXPECT_TRUE(factory->IsReadyForGameInit());
    const Handle<JumpBehaviour> jump = factory->GetJumpBehaviourMutable(JumpBehaviourType::CHARACTER);
    const Handle<SpeedBehaviour> speed = factory->GetSpeedBehaviourMutable(SpeedBehaviourType::CHARACTER);
    const Handle<SwitchCorridorBehaviour> lanes =
        factory->GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType::CHARACTER);
    const Handle<RollBehaviour> roll = factory->GetRollBehaviourMutable(RollBehaviourType::CHARACTER);
    // One warning for each of the four requests, in the order of the calls. Taking them empties
    // the log, so the later counts start from zero.
    EXPECT_THAT(test.log.TakeWarnings(),
                ElementsAre("Couldn't load JumpBehaviour of type CHARACTER. Creating runtime instance.",
                            "Couldn't load SpeedBehaviour of type CHARACTER. Creating runtime instance.",
                            "Couldn't load SwitchCorridorBehaviour of type CHARACTER. Creating runtime instance.",
                            "Couldn't load RollBehaviour of type CHARACTER. Creating runtime instance."));
    EXPECT_EQ(std::vector<float>({jump->allowedJump, jump->jumpSpeed, jump->fallSpeed, jump->deltaJumpSpeed,
                                  jump->deltaTimeJump, jump->deltaTimeFall, jump->acceleratedFallSpeed}),
              std::vector<float>({11, 27, 30, 8, 1, 0.2f, 40}));
    EXPECT_EQ(std::vector<float>({speed->Speed(), speed->MinSpeed(), speed->MaxSpeed()}),
              std::vector<float>({10, 10, 20}));
    EXPECT_EQ(lanes->CorridorCount(), 3);
    EXPECT_EQ(lanes->SwitchSpeed(), 20);
    EXPECT_EQ(lanes->SlowModeDivider(), 2);
    EXPECT_EQ(lanes->ReferenceWidth(), 12);
    EXPECT_EQ(lanes->CurrentCorridor(), RunCorridor::CENTER);
    EXPECT_EQ(roll->RollTime(), 0.8f);
    EXPECT_EQ(roll->RollCameraVectorLength(), 1);

    // A type without defaults is made all the same, and does nothing.
    const Handle<JumpBehaviour> group = factory->GetJumpBehaviourMutable(JumpBehaviourType::ASSAILANTS_GROUP);
    // The handle is valid although no values were set, so IsInit is what tells a caller that this
    // behaviour is idle.
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->IsInit());
    // Built-in behaviours are not shared: a second request for CHARACTER gives another object, and
    // a change to one does not reach the other.
    EXPECT_NE(factory->GetJumpBehaviourMutable(JumpBehaviourType::CHARACTER), jump);
    // One for the group and one for the second CHARACTER.
    EXPECT_THAT(test.log.TakeWarnings(), SizeIs(2));

    // NONE is a plain answer of nothing and stays silent. CUSTOM through this kind of getter also
    // gives null, but with a warning that points to the right calls.
    EXPECT_EQ(factory->GetJumpBehaviour(JumpBehaviourType::NONE), nullptr);
    EXPECT_THAT(test.log.TakeWarnings(), IsEmpty());
    EXPECT_EQ(factory->GetRollBehaviour(RollBehaviourType::CUSTOM), nullptr);
    EXPECT_THAT(test.log.TakeWarnings(), ElementsAre("Please use the dedicated API for custom behaviours"));

    EXPECT_EQ(factory->GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType::TAXI), nullptr);
    // Turn behaviours are made anew for each request too, while TAXI, just above, has none.
    const auto turner = factory->GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType::CHARACTER);
    ASSERT_TRUE(turner);
    EXPECT_NE(factory->GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType::CHARACTER), turner);
}

TEST_F(FactoryTest, AnAssetIsSharedByItsTypeTheFirstOneWinsAndAHeldOneIsHeldAgainAfterAReset) {
    test.WriteAsset("DATA/BEHAVIOURS/JumpBehaviour/a.json",
                    R"({"type": "JumpBehaviour", "behaviourType": "CHARACTER", "allowedJump": 9, "jumpSpeed": 20})");
    test.WriteAsset("DATA/BEHAVIOURS/JumpBehaviour/b.json",
                    R"({"type": "JumpBehaviour", "behaviourType": "CHARACTER", "allowedJump": 4})");
    test.WriteAsset("DATA/BEHAVIOURS/JumpBehaviour/c.json", R"({"type": "JumpBehaviour", "behaviourType": "CUSTOM"})");
    // Only BLOCKED_RIGHT gets an asset, so the loop below meets one switcher loaded from a file
    // and one, BLOCKED_LEFT, that is built in.
    test.WriteAsset("DATA/BEHAVIOURS/SwitchCorridorBehaviour/held.json",
                    R"({"type": "SwitchCorridorBehaviour", "behaviourType": "BLOCKED_RIGHT", "corridorCount": 2,
                        "switchSpeed": 5, "slowModeDivider": 1})");
    Init();
    const Handle<JumpBehaviour> jump = factory->GetJumpBehaviourMutable(JumpBehaviourType::CHARACTER);
    EXPECT_EQ(factory->GetJumpBehaviourMutable(JumpBehaviourType::CHARACTER), jump);
    // Two assets claim CHARACTER: the 9 of a.json is kept and the 4 of b.json is passed over.
    EXPECT_EQ(jump->allowedJump, 9);
    EXPECT_TRUE(jump->IsInit());
    // This covers the loading in Init as well: neither the second CHARACTER asset nor the CUSTOM
    // one causes a warning.
    EXPECT_THAT(test.log.TakeWarnings(), IsEmpty());

    // Served from the asset and built in alike, a held switcher sits on its lane and stays there.
    for (const auto type : {SwitchCorridorBehaviourType::BLOCKED_RIGHT, SwitchCorridorBehaviourType::BLOCKED_LEFT}) {
        SCOPED_TRACE(NameOf(type));
        const Handle<SwitchCorridorBehaviour> held = factory->GetSwitchCorridorBehaviourMutable(type);
        stepped = {held};
        // The lane lies a third of the road's width from the middle, 12 / 3 = 4, with the right
        // side positive.
        const float lane = type == SwitchCorridorBehaviourType::BLOCKED_RIGHT ? 4 : -4;
        EXPECT_EQ(held->LateralValue(), lane);
        // Both directions are tried, since one of them would lead away from the lane, and 0.4 s of
        // steps gives a wrong move time to show.
        held->ExecutePrimary();
        held->ExecuteSecondary();
        Step(20);
        EXPECT_EQ(held->LateralValue(), lane);
    }
    test.log.TakeWarnings();

    const Handle<SwitchCorridorBehaviour> held =
        factory->GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType::BLOCKED_RIGHT);
    // Puts a listener on the switcher, so that the count of 0 after the reset shows a removal.
    EventLog heard(*held);
    jump->ExecutePrimary();
    // Reset clears what a run left behind: the jump under way, the listeners and the blocked
    // corridor. The loaded values stay, so the jump is still initialised. The switcher blocks
    // nothing until it is requested again.
    factory->Reset();
    EXPECT_TRUE(jump->IsInit());
    EXPECT_FALSE(jump->IsJumping());
    EXPECT_EQ(jump->CountListeners(), 0);
    EXPECT_EQ(held->CountListeners(), 0);
    EXPECT_EQ(held->BlockedCorridor(), RunCorridor::NONE);

    road->width = 18;
    // The request itself blocks the corridor again. It returns the same object, now placed by the
    // new width: 18 / 3 = 6.
    EXPECT_EQ(factory->GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType::BLOCKED_RIGHT), held);
    EXPECT_EQ(held->BlockedCorridor(), RunCorridor::RIGHT);
    EXPECT_EQ(held->LateralValue(), 6);
    stepped = {held};
    held->ExecutePrimary();
    Step(20);
    EXPECT_EQ(held->LateralValue(), 6);
}

TEST_F(FactoryTest, CustomBehavioursCopyTheirSourceAndKeepTwoOrThreeLanes) {
    Init();
    const Handle<CustomSwitchCorridorBehaviour> lanes = factory->GetCustomSwitchCorridorBehaviour(-1, nullptr);
    EXPECT_EQ(lanes->BehaviourType(), SwitchCorridorBehaviourType::CUSTOM);
    EXPECT_EQ(lanes->SwitchSpeed(), 20) << "the character's";
    EXPECT_EQ(lanes->ReferenceWidth(), 12);
    // The count is clamped to 2 or 3, so 5 becomes 3 and 1 becomes 2.
    for (const auto& [count, kept] : {std::pair{5, 3}, std::pair{1, 2}, std::pair{3, 3}}) {
        lanes->SetCorridorCount(count);
        EXPECT_EQ(lanes->CorridorCount(), kept) << count;
    }
    // Another id, yet the same switcher comes back, so both callers share its lane count.
    EXPECT_EQ(factory->GetCustomSwitchCorridorBehaviour(7, nullptr), lanes);

    const Handle<JumpBehaviour> taxi = factory->GetJumpBehaviourMutable(JumpBehaviourType::TAXI);
    // Changed on the source to show what a custom jump takes from it: the allowed jump of 5 comes
    // across, while the squash factor is 0.2 and not the source's 0.5.
    taxi->squashAndStretchFactor = 0.5f;
    const Handle<CustomJumpBehaviour> jump = factory->GetCustomJumpBehaviour(-1, taxi);
    EXPECT_EQ(jump->allowedJump, 5);
    EXPECT_EQ(jump->squashAndStretchFactor, 0.2f);
    jump->SetName("floaty");
    EXPECT_EQ(jump->Name(), "floaty");
    EXPECT_THAT(factory->CustomJumpBehaviours(), SizeIs(1));

    // A write lands a jump fast first; the same value does nothing.
    jump->ExecutePrimary();
    jump->SetAllowedJump(5);
    EXPECT_FALSE(jump->IsFallingFast());
    jump->SetAllowedJump(6);
    EXPECT_TRUE(jump->IsFallingFast());

    factory->GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType::CHARACTER)->SetCorridorCount(2);
    // Looks for one warning among several, because the built-in behaviours requested in this test
    // have logged their own. A switcher obtained by type refuses the write that the custom one
    // above accepted.
    EXPECT_THAT(test.log.TakeWarnings(),
                testing::Contains("You cannot set the corridor count in an unmutable behaviour. Please create a "
                                  "custom object."));
}

} // namespace

} // namespace Tarvo
