#pragma once

#include "engine/animation/AnimationClip.h"

namespace Tarvo {

/// One state of a controller. Other states are referred to by their index.
struct AnimatorState {
    /// The clip's, or else the one written in the state itself.
    const Motion& GetMotion() const { return clip ? clip->motion : motion; }
    bool Accepts(size_t state) const { return !accepted || std::ranges::count(*accepted, state) > 0; }

    std::string name;
    /// What leads here.
    std::string trigger;
    Handle<AnimationClip> clip;
    Motion motion;
    float speed = 1;
    /// Follows at the end; the state itself for a loop. Without one the last pose is held.
    std::optional<size_t> next;
    /// The states whose triggers may interrupt this one, if not all may.
    std::optional<std::vector<size_t>> accepted;
};

/// The states that an animator can be in.
class AnimatorController final : public SettingsAsset {
public:
    void Describe(Fields& fields) override;

    /// The first is the default state.
    std::vector<AnimatorState> states;
};

} // namespace Tarvo
