#pragma once

#include "runner/gameplay/RunnerGameplayManager.h"

#include <array>

namespace Tarvo {

class CapsuleCollider;

/// The player's character. Its animator follows the behaviours' events, its capsule shrinks while it rolls, it spawns
/// its moves' effects, and it allows an action only when it makes sense: jumps and rolls on the ground, falls in the
/// air, no lane change in mid-jump or mid-roll. At an intersection only the sideways swipes act, each switching lanes
/// and turning; a failed turn stops it. It asks for the run's end when it touches a gap's floor, and plays the bump and
/// the fall into the void that end a run.
class CharacterGameplayManager final : public RunnerGameplayManager {
public:
    static constexpr std::string_view PARTICLE_POOL = "CHARCATER_PARTICLES_POOL";
    // Its animator's triggers.
    static constexpr std::string_view run_Hash = "run";
    static constexpr std::string_view jump_01_Hash = "jump_01";
    static constexpr std::string_view jump_02_Hash = "jump_02";
    static constexpr std::string_view roll_01_Hash = "roll_01";
    static constexpr std::string_view slide_left_Hash = "slide_left";
    static constexpr std::string_view slide_right_Hash = "slide_right";
    static constexpr std::string_view collision_01_Hash = "collision_01";
    static constexpr std::string_view cheer_Hash = "cheer";
    /// Knock-back, metres.
    static constexpr float bumpLength = 1;
    /// The capsule's centre height when standing and when rolling.
    static constexpr float colliderOrginialYCenter = 1.7f;
    static constexpr float ROLL_Y_CENTER = 0.7f;
    static constexpr float ROLL_HEIGHT_DIVIDER = 2.5f;
    /// Seconds before a landing's dust is left where it rose.
    static constexpr float waitForAbit = 0.15f;
    /// The part of a jump after which a lane change is allowed.
    static constexpr float SWITCH_JUMP_RATIO = 0.7f;

    void Init(std::int64_t dataUID, Handle<IInputProvider> inputs, Handle<IRunLogicProvider> runLogic,
              Handle<IEventDispatcher> commandDispatcher, Handle<IRoutiner> routiner, bool isMainRunner,
              Tarvo::RunDirection direction, int renderQ, RunnerPersistency persistency,
              Handle<RunnerComponent> runnerComponent) override;
    void Reset() override;

    bool HasOpenIntersection() const { return hasOpenIntersection; }
    Handle<CapsuleCollider> Capsule() const { return capCollider; }

protected:
    void onGrounded() override;
    void setParticlePoolName() override { particlePoolName = PARTICLE_POOL; }
    bool getEngineComponents() override;
    void onJumpBegan() override;
    void onFallEnded() override;
    void onRollBegan() override;
    void onRollEnded() override;
    void onSwitchLeftStarted() override { onSwitchStarted(slide_left_Hash); }
    void onSwitchRightStarted() override { onSwitchStarted(slide_right_Hash); }
    void onSwitchEnded(IEventData* data) override;
    void onDidChangeSection(IEventData* data) override;
    bool canExecuteAction(GameplayAction action) override;
    void onIntersectionFailure() override;
    void onDidStartRunning() override;
    void startBump() override;
    void cheer() override;
    void fallInTheVoid() override;

private:
    /// The inputs that do nothing while an intersection is open.
    static constexpr std::array INTERSECTION_LOCKED_INPUTS{InputType::SWIPE_DOWN, InputType::SWIPE_UP, InputType::TAP,
                                                           InputType::TAP_LEFT, InputType::TAP_RIGHT};

    void setTrigger(std::string_view trigger);
    void resetAllTriggers();
    void onSwitchStarted(std::string_view trigger);
    void playSwitchCorridorParticles();
    void addIntersectionInputListeners(IntersectionType type);
    void checkOpenIntersections();
    void checkIntersectionEnded();
    void setCapsule(float height, float centerY);

    bool hasOpenIntersection = false;
    Handle<CapsuleCollider> capCollider;
    float colliderOriginalHeight = 2;
};

/// The chasing crowd that follows the character in every run. It jumps by itself at every section of a gap, and its
/// carried effects stop in the air and play again when it lands, unless its body is hidden.
class AssailantGroupGameplayManager final : public RunnerGameplayManager {
public:
    void Init(std::int64_t dataUID, Handle<IInputProvider> inputs, Handle<IRunLogicProvider> runLogic,
              Handle<IEventDispatcher> commandDispatcher, Handle<IRoutiner> routiner, bool isMainRunner,
              Tarvo::RunDirection direction, int renderQ, RunnerPersistency persistency,
              Handle<RunnerComponent> runnerComponent) override;

protected:
    void onJumpBegan() override;
    void onGroundedChanged() override;
    void onDidChangeSection(IEventData* data) override;
};

/// A single assailant that a segment's content places in a run zone; pooled.
template <Tarvo::RunnerType Type>
class AssailantGameplayManager final : public RunnerGameplayManager {
public:
    void Init(std::int64_t dataUID, Handle<IInputProvider> inputs, Handle<IRunLogicProvider> runLogic,
              Handle<IEventDispatcher> commandDispatcher, Handle<IRoutiner> routiner, bool isMainRunner,
              Tarvo::RunDirection direction, int renderQ, RunnerPersistency persistency,
              Handle<RunnerComponent> runnerComponent) override {
        runnerType = Type;
        RunnerGameplayManager::Init(dataUID, std::move(inputs), std::move(runLogic), std::move(commandDispatcher),
                                    nullptr, isMainRunner, direction, renderQ, persistency, std::move(runnerComponent));
        (void)routiner;
    }
};

using AssailantFatGameplayManager = AssailantGameplayManager<Tarvo::RunnerType::ASSAILANT_FAT>;
using AssailantSlimGameplayManager = AssailantGameplayManager<Tarvo::RunnerType::ASSAILANT_SLIM>;
using AssailantFatPool = SharedPool<AssailantFatGameplayManager>;
using AssailantSlimPool = SharedPool<AssailantSlimGameplayManager>;

} // namespace Tarvo
