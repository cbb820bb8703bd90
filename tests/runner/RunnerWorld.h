/*
 * Builds the world in which the runner tests play and offers the steps they share: adding
 * segments, making runners and pressing keys. The constructor boots the game, connects the command
 * listeners and lays four road segments. MakeRunner then registers a runner with the run logic,
 * initialises it and hands it to the driver, which steps it from the engine's callbacks. A
 * runner's commands come back through the dispatcher to the run logic or to the main runner, so
 * the listeners must be in place before a runner is placed or started.
 */
#pragma once

#include "engine/animation/AnimationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "flow/api/GameOverEvent.h"
#include "presentation/PresentationGame.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"
#include "runner/RunnerComponents.h"
#include "runner/TestRunLogic.h"
#include "runner/behaviours/GameplayBehaviourFactory.h"
#include "runner/gameplay/RunnerComponent.h"
#include "runner/gameplay/RunnerGameplayManager.h"
#include "runner/segments/RunnableSegmentPool.h"

namespace Tarvo {

/// Steps runners as the runners manager does: each frame, and each physics step while they can run.
class RunnerDriver final : public Component {
public:
    void onFrame() override {
        // Loops over a copy, so an update that adds or removes runners can't invalidate the
        // iteration. The check skips handles whose runner is gone.
        for (const Handle<RunnerGameplayManager>& runner : std::vector(runners))
            if (runner)
                runner->UpdateGameplay();
    }
    void onPhysicsStep() override {
        for (const Handle<RunnerGameplayManager>& runner : std::vector(runners))
            if (runner && runner->CanUpdateGameplay())
                runner->UpdateGameplayFixed();
    }

    // Handles alone; the shared pointers that keep the runners alive are in RunnerWorld::runners.
    std::vector<Handle<RunnerGameplayManager>> runners;
};

/// A booted game with the real input service, a straight road of real segments, the behaviour factory, and the two
/// requests that a runner makes answered as their commands do: the placement, and the game over, which stops the main
/// runner with its fall or its bump.
class RunnerWorld : public PresentationGame {
public:
    RunnerWorld() {
        // The component types are registered before Boot and before a template with a runner's
        // body is instantiated.
        RegisterAnimationComponents(The<Registry>());
        RegisterPhysicsComponents(The<Registry>());
        RegisterRunnerComponents(The<Registry>());
        InstallRunnableSegmentPool();
        Boot();
        curves = SceneObject::Create("[CURVES]");
        input = game->GetGameActor<InputManager>();
        input->StartGameInputs();
        commands = game->CoreGameCommandDispatcher();
        // The listeners are tied to the owner object, which already exists here because member
        // initialisers run before the constructor's body.
        commands->AddEventListener(RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD, owner, [this](IEventData* data) {
            const auto* event = dynamic_cast<RunnerEvent*>(data);
            runLogic->PlaceOnRoad(event->RunnerUID, event->SegmentIndex, event->SectionIndex, event->Ratio);
        });
        commands->AddEventListener(GameOverEvent::EVT_CTR_START_GAME_OVER, owner, [this](IEventData* data) {
            const auto* event = dynamic_cast<GameOverEvent*>(data);
            // Recorded before the check for a main runner, so tests that make no runner can still
            // see the request.
            gameOvers.push_back(event->Reason);
            if (!mainRunner)
                return;
            // The reason is stored first, so the runner already has it when its fall or bump
            // begins.
            mainRunner->SetGameOverData(event->Reason, event->TrapId);
            if (event->Reason == GameOverReason::FALL_IN_GAP)
                mainRunner->FallInVoid();
            else
                mainRunner->StartBump();
        });
        factory->InitGameActor(runLogic.get());
        // These get indices 0 to 3; what a test adds starts at 4.
        for (int i = 0; i < 4; ++i)
            AddSegment(SegmentType::ROAD);
    }

    Handle<Segment> AddSegment(SegmentType type, int indexWithinIntersection = -1, bool isIntersection = false) {
        const Handle<Segment> segment = SegmentPool::GetPooledObject();
        segment->InitGameElement(commands, indexWithinIntersection, type, isIntersection);
        // Read before the segment is appended, so the index equals its place in the list: the
        // first gets 0.
        segment->SetIndexOnRoad(static_cast<int>(runLogic->segments.size()));
        runLogic->segments.push_back(segment);
        return segment;
    }

    Handle<RunnerComponent> Body(std::string_view templateName) {
        return The<Assets>().Load<Template>(templateName)->Instantiate<RunnerComponent>();
    }

    /// Registered with the run logic, initialised as the main runner or not, and given the character's behaviours.
    template <class Kind>
    Handle<Kind> MakeRunner(std::string_view templateName, bool isMain) {
        const auto made = std::make_shared<Kind>();
        // The shared pointer is stored before the function goes on with a plain handle, because
        // the local one ends with this call.
        runners.push_back(made);
        const Handle<Kind> runner = made.get();
        runLogic->RegisterForRun(runner->RunnerUID(), RunDirection::FORWARD);
        // The run logic now has the runner under its UID before Init or a placement command can
        // refer to it.
        runLogic->gameplays[runner->RunnerUID()] = runner;
        runner->Init(-1, input.Get(), runLogic.get(), commands, nullptr, isMain, RunDirection::FORWARD, 6000,
                     RunnerPersistency::PERSISTENT, Body(templateName));
        if (isMain)
            mainRunner = runner;
        // Joins the driver last, so that it is stepped only once it is initialised.
        driver->runners.emplace_back(runner);
        return runner;
    }

    void GiveCharacterBehaviours(IRunnerGameplayManager& runner) {
        runner.SetSpeedBehaviour(factory->GetSpeedBehaviour(SpeedBehaviourType::CHARACTER));
        runner.SetJumpBehaviour(factory->GetJumpBehaviour(JumpBehaviourType::CHARACTER));
        runner.SetCorridorSwitcher(factory->GetCorridorSwitchBehaviour(SwitchCorridorBehaviourType::CHARACTER));
        runner.SetRollBehaviour(factory->GetRollBehaviour(RollBehaviourType::CHARACTER));
        // Writing std::pair in the first entry fixes the element type for the rest. The downward
        // swipe appears twice, since it falls in the air and rolls on the ground.
        for (const auto& [type, action] : {std::pair{InputType::SWIPE_UP, GameplayAction::JUMP},
                                           {InputType::SWIPE_DOWN, GameplayAction::FALL},
                                           {InputType::SWIPE_LEFT, GameplayAction::SWITCH_LEFT},
                                           {InputType::SWIPE_RIGHT, GameplayAction::SWITCH_RIGHT},
                                           {InputType::TAP_LEFT, GameplayAction::SWITCH_LEFT},
                                           {InputType::TAP_RIGHT, GameplayAction::SWITCH_RIGHT},
                                           {InputType::SWIPE_DOWN, GameplayAction::ROLL}})
            runner.AddInputListener(type, action);
        // Drops the warnings written during the set-up, so that tests check just their own.
        log.TakeWarnings();
    }

    // The key stays down while the game steps, so the input service sees it pressed. Releasing it
    // afterwards makes the next call a new press.
    void Press(Key key) {
        The<Input>().PressKey(key);
        RunFrames();
        The<Input>().ReleaseKey(key);
    }

    Handle<InputManager> input;
    Handle<IEventDispatcher> commands;
    Handle<SceneObject> curves;
    // The order of these members matters: driver is built from owner, and factory from
    // ownedFactory, so each source comes first.
    Handle<SceneObject> owner = SceneObject::Create("Commands");
    Handle<RunnerDriver> driver = owner->Add<RunnerDriver>();
    std::shared_ptr<TestRunLogic> runLogic = std::make_shared<TestRunLogic>();
    std::shared_ptr<GameplayBehaviourFactory> ownedFactory = std::make_shared<GameplayBehaviourFactory>();
    Handle<GameplayBehaviourFactory> factory = ownedFactory.get();
    // Owns the runners. Declared after runLogic, it is destroyed before it, so the runners go
    // before the run logic whose pointer they were given.
    std::vector<std::shared_ptr<RunnerGameplayManager>> runners;
    Handle<RunnerGameplayManager> mainRunner;
    std::vector<GameOverReason> gameOvers;
};

} // namespace Tarvo
