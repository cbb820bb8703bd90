#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class AnimatedObject;
class AnimatorController;
struct AnimatorState;

/// Plays a controller's states on its object and the objects below it. The default state plays on activation;
/// deactivating it resets it. It moves things only in the frame's Animate phase.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// The trigger stays pending until a state takes it. One that the controller does not know is ignored.
    void SetTrigger(std::string_view trigger);
    /// Drops the trigger if it is pending; the state that is playing goes on.
    void ResetTrigger(std::string_view trigger);
    /// Back to the start of the default state, with no trigger pending and everything at its rest placement.
    void Reset();

    bool UsesRealTime() const { return useRealTime; }
    void SetUseRealTime(bool value) { useRealTime = value; }
    void SetController(Handle<AnimatorController> value);
    /// Empty without a controller.
    std::string_view StateName() const;

    void Describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Animators;

    void update();
    void takeTrigger();
    void enter(size_t index);
    void play(float seconds);
    void applyTracks();
    void callHandler(const std::string& name);
    bool hasStates() const;
    const AnimatorState& state() const;
    AnimatedObject& animated(const std::string& path);

    Handle<AnimatorController> controller;
    bool useRealTime = false;

    size_t stateIndex = 0;
    /// How often a state has been entered: it tells when a handler has restarted the animator.
    std::uint32_t entryCount = 0;
    /// Seconds into the state's clip.
    float time = 0;
    size_t nextCall = 0;
    /// The state has ended and holds its last pose.
    bool isHolding = false;
    /// The states whose triggers are pending, oldest first.
    std::vector<size_t> pending;
    std::vector<AnimatedObject> objects;
};

} // namespace Tarvo
