/*
 * Drives runners through simulated frames and key presses, then reads back their position, state,
 * events and game over requests. A test builds its runner on the four-segment road that
 * RunnerWorld lays, appends the special segments it needs, and starts the run; keys reach the
 * character through the real input service and the actions bound to it. What the runner requests
 * is answered by the world's listeners, so a placement or a fall takes effect without further
 * calls from the test. The expected distances follow from a speed of 10 m/s and sections 10 m
 * long, two to a segment.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "presentation/api/InputEvent.h"
#include "roads/road/Intersection.h"
#include "runner/RunnerWorld.h"
#include "runner/behaviours/JumpBehaviour.h"
#include "runner/gameplay/RunnerKinds.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The body must have at least one animator, since front() has no answer for an empty list.
std::string firstAnimatorState(const RunnerGameplayManager& runner) {
    return std::string(runner.GetRunnerComponent()->Animators.front()->StateName());
}

// GoogleTest builds a new fixture for each test, so the road, the runners and the recorded game
// overs start afresh and tests can't affect one another through them.
struct Gameplay : testing::Test, RunnerWorld {
    Handle<CharacterGameplayManager> Character() {
        const Handle<CharacterGameplayManager> runner =
            MakeRunner<CharacterGameplayManager>("templates/ministry/Citizen", true);
        // This also empties the warnings log, so a test that counts warnings starts from zero.
        GiveCharacterBehaviours(*runner);
        return runner;
    }
};

TEST_F(Gameplay, ARunnerRunsItsSectionsOnItsLaneAndCountsWhatItEnters) {
    const Handle<CharacterGameplayManager> runner = Character();
    ASSERT_TRUE(runner->IsInit());
    EventLog events(*runner);
    // Ratio 0.5 of section 1 is 5 m into that section, and 15 m from the start of the road.
    runner->PlaceRunner(0, 1, 0.5f);
    EXPECT_EQ(runner->CurrentDistanceOnSection(), 5);
    runner->StartRun();
    // A second start is refused with a single warning and raises no second event.
    runner->StartRun();
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    EXPECT_THAT(events.Take(), ElementsAre(RunnerEvent::EVT_RUNNER_STARTED_RUNNING));
    EXPECT_TRUE(runner->GetRunnerComponent()->Owner().IsActive());

    RunSeconds(1);
    // 10 m/s from 15 m: on into the second segment.
    EXPECT_NEAR(runner->RunDistance(), 10, 0.2f);
    // The count is 1 after crossing from segment 0 into segment 1: the segment it was placed on is
    // not counted.
    EXPECT_EQ(runner->SegmentRunCount(), 1);
    EXPECT_EQ(runner->CurrentSegmentUID(), runLogic->segments[1]->UniqueId());
    EXPECT_NEAR(runner->CurrentPosition().z, 25, 0.2f);
    EXPECT_EQ(runner->CurrentPosition().x, 0);

    Press(Key::Left);
    RunSeconds(0.3f);
    // One lane to the left is x = -4. The point that the camera follows moves just three quarters
    // as far, to -3.
    EXPECT_NEAR(runner->CurrentPosition().x, -4, 1e-4f);
    EXPECT_NEAR(runner->CameraInterestPosition().x, -3, 1e-4f);

    runner->StopRun();
    runner->StopRun();
    EXPECT_THAT(events.Take(), ElementsAre(RunnerEvent::EVT_RUNNER_STOPPED_RUNNING));
    // Compared exactly below: once stopped, no frame may add even a rounding error to the
    // distance.
    const float stoppedAt = runner->RunDistance();
    RunSeconds(0.5f);
    EXPECT_EQ(runner->RunDistance(), stoppedAt);
}

TEST_F(Gameplay, ARunnerPlacedOnAGapKnowsItsSegmentAndAsksForTheRunsEndOnce) {
    const Handle<Segment> gap = AddSegment(SegmentType::GAP);
    const Handle<CharacterGameplayManager> runner = Character();
    // The world's road already holds segments 0 to 3, so the gap has index 4.
    runner->PlaceRunner(gap->IndexOnRoad(), 0, 0);
    EXPECT_EQ(runner->CurrentSegmentUID(), gap->UniqueId());
    runner->StartRun();
    RunSeconds(0.2f);
    // The request went through the command dispatcher, where the world's listener recorded the
    // reason and made the runner fall. That fall is why it can no longer run and counts as
    // bumping.
    EXPECT_THAT(gameOvers, ElementsAre(GameOverReason::FALL_IN_GAP));
    EXPECT_FALSE(runner->CanRun());
    EXPECT_TRUE(runner->IsBumping());
    EXPECT_EQ(runner->GameOverReason(), GameOverReason::FALL_IN_GAP);

    // It falls out of sight, fading, and keeps still while the other runners go on.
    RunSeconds(1.2f);
    EXPECT_NEAR(runner->GetRunnerComponent()->Owner().Position().y, -20, 1e-3f);
    EXPECT_FALSE(runner->GetRunnerComponent()->Owner().IsActiveSelf());
    // The list of game overs is not emptied between checks, so a start after the fall that asked
    // again would show as a second entry.
    runner->StartRun();
    RunSeconds(0.2f);
    EXPECT_THAT(gameOvers, ElementsAre(GameOverReason::FALL_IN_GAP));
}

TEST_F(Gameplay, TheCharacterRollsOnTheGroundFallsInTheAirAndChangesLanesOnlyWhenItCan) {
    const Handle<CharacterGameplayManager> runner = Character();
    runner->StartRun();
    RunFrames(2);
    const Handle<CapsuleCollider> capsule = runner->Capsule();
    ASSERT_TRUE(capsule);

    Press(Key::Down);
    EXPECT_TRUE(runner->RollBehaviour()->IsRolling());
    // Rolling divides the capsule's height by 2.5, from 3.4 to 1.36, and lowers its centre from
    // 1.7 to 0.7. The end of the roll must restore the standing values exactly.
    EXPECT_NEAR(capsule->Height(), 3.4f / 2.5f, 1e-5f);
    EXPECT_EQ(capsule->Center().y, 0.7f);
    RunSeconds(0.9f);
    EXPECT_FALSE(runner->RollBehaviour()->IsRolling());
    EXPECT_EQ(capsule->Height(), 3.4f);
    EXPECT_EQ(capsule->Center().y, 1.7f);

    Press(Key::Up);
    RunSeconds(0.1f);
    ASSERT_FALSE(runner->IsGrounded());
    EXPECT_TRUE(runner->JumpBehaviour()->IsJumping());
    // Early in the jump a lane change is refused; a downward swipe falls and never rolls.
    Press(Key::Right);
    RunSeconds(0.3f);
    EXPECT_EQ(runner->CurrentPosition().x, 0);
    // The downward swipe is bound to both FALL and ROLL. In the air FALL acts; on the ground, as
    // at the start of this test, ROLL does.
    Press(Key::Down);
    EXPECT_TRUE(runner->JumpBehaviour()->IsFallingFast());
    EXPECT_FALSE(runner->RollBehaviour()->IsRolling());
    RunSeconds(1);
    EXPECT_TRUE(runner->IsGrounded());
    // The swipe made in the air is not kept for the landing, so no roll follows it.
    EXPECT_FALSE(runner->RollBehaviour()->IsRolling());
    EXPECT_GT(runner->TrackedParticlesCount(), 0);
}

TEST_F(Gameplay, AtAnIntersectionOnlyTheSidewaysSwipesActUntilTheCharacterIsOnABranch) {
    const Handle<Segment> crossing = AddSegment(SegmentType::ROAD, 0, true);
    ASSERT_TRUE(crossing->IntersectionMutable());
    // With the type LEFT only the left swipe gains a turn action below; the right one keeps its
    // lane change alone.
    crossing->IntersectionMutable()->SetIntersectionType(IntersectionType::LEFT);
    AddSegment(SegmentType::ROAD, 1);
    const Handle<CharacterGameplayManager> runner = Character();
    const Handle<IIntersectionTurner> turner =
        factory->GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType::CHARACTER);
    runner->SetIntersectionTurnBehaviour(turner);
    // Ratio 0.9 of the last section before the crossing leaves 1 m to go. At 10 m/s, 0.2 s covers
    // 2 m, so the runner is then about 1 m into the crossing.
    runner->PlaceRunner(crossing->IndexOnRoad() - 1, 1, 0.9f);
    runner->StartRun();
    RunSeconds(0.2f);
    ASSERT_TRUE(runner->HasOpenIntersection());
    EXPECT_THAT(runner->GetActions(InputType::SWIPE_LEFT),
                ElementsAre(GameplayAction::SWITCH_LEFT, GameplayAction::TURN_LEFT));
    EXPECT_THAT(runner->GetActions(InputType::SWIPE_RIGHT), ElementsAre(GameplayAction::SWITCH_RIGHT));

    // Taps wait with the rest, a jump too; a sideways key is a swipe, and turns.
    Press(Key::Up);
    // Dispatched directly, because the left key arrives as a swipe and would turn.
    input->DispatchEvent(InputEvent::EVT_INPUT_TAP_LEFT);
    EXPECT_TRUE(runner->IsGrounded());
    EXPECT_THAT(runLogic->chosenDirections, IsEmpty());
    Press(Key::Left);
    EXPECT_THAT(runLogic->chosenDirections, ElementsAre(RoadRotationMode::LEFT));
    RunSeconds(2);
    EXPECT_FALSE(runner->HasOpenIntersection());
    EXPECT_THAT(runner->GetActions(InputType::SWIPE_LEFT), ElementsAre(GameplayAction::SWITCH_LEFT));
    Press(Key::Up);
    EXPECT_TRUE(runner->JumpBehaviour()->IsJumping());

    // A failed intersection stops the runner without a game over request of its own, so the list
    // stays empty.
    runLogic->DispatchIntersectionFailure();
    EXPECT_FALSE(runner->CanRun());
    EXPECT_THAT(gameOvers, IsEmpty());
}

TEST_F(Gameplay, TheBumpKnocksTheRunnerBackAlongItsWayWhileItStands) {
    const Handle<CharacterGameplayManager> runner = Character();
    runner->StartRun();
    RunSeconds(0.5f);
    // Taken before the bump, as the point from which the 1 m knock back is measured.
    const Vec3 hit = runner->GetRunnerComponent()->Owner().Position();
    runner->StartBump();
    EXPECT_FALSE(runner->CanRun());
    RunSeconds(0.7f);
    EXPECT_NEAR(runner->GetRunnerComponent()->Owner().Position().z, hit.z - 1, 1e-3f);
    // The blow has sat him down, and he stays there dazed.
    EXPECT_EQ(firstAnimatorState(*runner), "dazed");
}

TEST_F(Gameplay, EffectsAreCountedClampedAndReturnedWhenTheirTimeIsUp) {
    const Handle<CharacterGameplayManager> runner = Character();
    ASSERT_TRUE(runner->HasParticlesPool());
    // The first effect lasts 0 seconds and holds none of the ten places, so ten more fit after it.
    // The twelfth call finds the places full and is refused.
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(runner->SpawnParticle("PARTICLES_smokeSmall", {0, 0, 50}, i == 0 ? 0 : 30, false)) << i;
    EXPECT_FALSE(runner->SpawnParticle("PARTICLES_smokeSmall", Vec3(0), 1, false));
    RunSeconds(0.2f);
    EXPECT_EQ(runner->TrackedParticlesCount(), 10);
    runner->SpawnParticleLocal("PARTICLES_smokeSmall", Vec3(0), Quat(), 1, false);
    EXPECT_EQ(runner->TrackedParticlesCount(), 10);
    // The effects asked for 30 seconds, yet all are gone after about 10: the duration is clamped
    // as well as the count.
    RunSeconds(10);
    EXPECT_EQ(runner->TrackedParticlesCount(), 0);
    runner->SpawnParticleLocal("PARTICLES_smokeSmall", Vec3(0), Quat(), 1, false);
    EXPECT_EQ(runner->TrackedParticlesCount(), 1);

    const Handle<AssailantGroupGameplayManager> crowd =
        MakeRunner<AssailantGroupGameplayManager>("templates/ministry/Crowd", false);
    ASSERT_TRUE(crowd->IsInit());
    EXPECT_FALSE(crowd->SpawnParticle("PARTICLES_smokeSmall", Vec3(0), 1, false));
}

TEST_F(Gameplay, TheCrowdJumpsByItselfAtEachSectionOfAGap) {
    AddSegment(SegmentType::GAP);
    const Handle<AssailantGroupGameplayManager> crowd =
        MakeRunner<AssailantGroupGameplayManager>("templates/ministry/Crowd", false);
    crowd->SetSpeedBehaviour(factory->GetSpeedBehaviour(SpeedBehaviourType::ASSAILANTS));
    // The group's jump has no built-in values: a run gives it its asset's, as these are.
    const Handle<IJumper> jump = factory->GetJumpBehaviour(JumpBehaviourType::ASSAILANTS_GROUP);
    jump.As<JumpBehaviour>()->InitGameElement(JumpBehaviourType::ASSAILANTS_GROUP, 11, 27, 30, 8, 1, 0.2f, 40);
    crowd->SetJumpBehaviour(jump);
    log.TakeWarnings();
    // The log listens to the jump behaviour itself, so it can be made only after the crowd has
    // been given one.
    EventLog jumps(*crowd->JumpBehaviour());
    // With 20 m segments this is 75 m along the road; the gap begins at 80 m and its second
    // section at 90 m. The checks fall at about 79, 85 and 95 m, hence 0, 1 and 2 jumps.
    crowd->PlaceRunner(3, 1, 0.5f);
    crowd->StartRun();
    RunSeconds(0.4f);
    EXPECT_EQ(jumps.Count(GameBehaviourEvent::EVT_JUMP_BEGAN), 0);
    // 10 m/s: into the gap's first section, then its second.
    RunSeconds(0.6f);
    EXPECT_EQ(jumps.Count(GameBehaviourEvent::EVT_JUMP_BEGAN), 1);
    RunSeconds(1);
    EXPECT_EQ(jumps.Count(GameBehaviourEvent::EVT_JUMP_BEGAN), 2);
    EXPECT_FALSE(crowd->IsAssailant());
}

} // namespace
} // namespace Tarvo
