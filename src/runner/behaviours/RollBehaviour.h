#pragma once

#include "core/elements/GameElement.h"
#include "presentation/interpolation/Interpolators.h"
#include "runner/api/GameplayBehaviours.h"

#include <optional>

namespace Tarvo {

/// A timed roll. While it lasts the runner counts as rolling, and the camera dips down and comes back by an offset
/// that the runner adds to its point of interest. The dip runs for the roll's time from its start, even when the roll
/// is cancelled. Stepped each frame; times in seconds, lengths in world units.
class RollBehaviour : public AssetGameElement, public virtual IRoller {
public:
    void Describe(Fields& fields) override;

    using AssetGameElement::InitGameElement;
    void InitGameElement(RollBehaviourType type, float rollTime, float rollCameraVectorLength);
    void DeInit() { isInit = false; }
    void Reset() override;
    void Dispose() override;

    // IGameplayBehaviour
    std::string Name() const override;
    GameplayAction ActionTypePrimary() const override { return GameplayAction::ROLL; }
    GameplayAction ActionTypeSecondary() const override { return GameplayAction::RUN; }
    void ExecutePrimary() override;
    void ExecuteSecondary() override {}
    void UpdateBehaviour() override;
    Tarvo::UpdateType UpdateType() const override { return Tarvo::UpdateType::UPDATE; }
    void ResetInternals() override;

    // IRoller
    RollBehaviourType BehaviourType() const override { return behaviourType; }
    float RollTime() const override { return rollTime; }
    bool IsRolling() const override { return isRolling; }
    /// Announces EVT_ROLL_ENDED while rolling; the dip goes on.
    void CancelRoll() override;
    Vec3 RollCameraVector() const override { return rollCameraVector; }
    bool IsAnimatingRollCamera() const override { return cameraInterpolator && cameraInterpolator->isAnimated(); }

    float RollRemainingTime() const;
    float RollCameraVectorLength() const { return rollCameraVectorLength; }
    /// Only a custom roll behaviour takes these; here they are refused with a warning.
    virtual void SetRollTime(float time);
    virtual void SetRollCameraVectorLength(float length);

    // Tuned in the asset.
    RollBehaviourType behaviourType = RollBehaviourType::NONE;
    float rollTime = 0;
    /// Made positive when a roll starts.
    float rollCameraVectorLength = 0;

protected:
    void cancelCameraAnimation();

private:
    bool isRolling = false;
    /// The game time at which the running roll ends; 0 for none.
    double rollEndTime = 0;
    Vec3 rollCameraVector{0};
    std::optional<Vector3_Interpolator> cameraInterpolator;
};

/// Turns the player's turn actions at an intersection into one notice of the chosen side, which the runner hands on to
/// the run logic. Made in code; never stepped.
class IntersectionTurnBehaviour final : public EventDispatcher, public virtual IIntersectionTurner {
public:
    explicit IntersectionTurnBehaviour(IntersectionTurnBehaviourType type) : behaviourType(type) {}

    void Dispose() override;

    // IIntersectionTurner
    IntersectionTurnBehaviourType BehaviourType() const override { return behaviourType; }
    /// Announces EVT_INTERSECTION_DID_CHOOSE with the side waiting, if any, and forgets it.
    void DispatchChosenDirection() override;

    // IGameplayBehaviour
    std::string Name() const override { return std::string(NameOf(behaviourType)); }
    GameplayAction ActionTypePrimary() const override { return GameplayAction::TURN_LEFT; }
    GameplayAction ActionTypeSecondary() const override { return GameplayAction::TURN_RIGHT; }
    void ExecutePrimary() override { choose(RoadRotationMode::LEFT); }
    void ExecuteSecondary() override { choose(RoadRotationMode::RIGHT); }
    void UpdateBehaviour() override {}
    Tarvo::UpdateType UpdateType() const override { return Tarvo::UpdateType::NONE; }
    void ResetInternals() override { chosenDirection = RoadRotationMode::NONE; }

private:
    void choose(RoadRotationMode direction) {
        chosenDirection = direction;
        DispatchChosenDirection();
    }

    IntersectionTurnBehaviourType behaviourType;
    RoadRotationMode chosenDirection = RoadRotationMode::NONE;
    GameBehaviourEvent behaviourEvent;
};

} // namespace Tarvo
