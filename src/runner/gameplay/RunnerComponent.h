#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "presentation/interpolation/Interpolators.h"
#include "runner/api/IRunnerComponent.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class Animator;
class BlobShadow;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
class Shader;

/// The root of a runner's body: what its gameplay needs of the scene (renderers, animators, colliders, shadows,
/// carried effects) and an optional part that slides forward and back, as the chasing crowd closes in. It blends all
/// its materials towards one colour, and tells a road object that is hit which runner hit it. Main thread only.
class RunnerComponent final : public ComponentDispatcher, public IRunnerComponent {
public:
    /// The shader that the colour blend draws with, and its two parameters.
    static constexpr std::string_view LERP_COLOR_SHADER = "Custom/3D/LerpColor";
    static constexpr std::string_view LERP_COLOR = "_LerpColor";
    static constexpr std::string_view LERP_COLOR_PARAM = "_LerpColorParam";
    /// Seconds; a longer blend is cut to this.
    static constexpr float MAX_LERP_TIME = 20;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDestroy() override;

    /// Slides the part to its front position and plays the carried effects.
    void MoveForward();
    /// Slides the part back, and stops the carried effects; it is hidden once it is there.
    void GoBackwards();
    /// Seconds. Cancels a running blend first; the scene object may be deactivated one frame after the end.
    void LerpColor(Color destColor, float time, float delay, bool deactivateGameObject);
    /// Gives every material back the shader it had at wake.
    void CancelLerpColor();
    /// Seconds. The body turns to the colour at once and fades back to its own over that time: a hit's flash. It
    /// cancels a running blend, as a blend cancels it.
    void Flash(Color color, float time);
    void SetShadowActive(bool active);
    void SetRenderQ(int renderQ);

    Tarvo::RunnerType RunnerType() const override { return runnerType; }
    /// -1 when no runner owns it.
    std::int64_t RunnerUID() const override { return runnerUID; }
    /// Its body, which a caught coin flies to.
    SceneObject& RunnerTransform() const override { return Owner(); }
    void SetRunnerData(Tarvo::RunnerType type, std::int64_t uid);
    bool IsLerpingColor() const { return isLerpingColor; }
    /// Where the sliding part comes forward to in the window as it stands.
    float FrontZ() const;

    // Set on the template.
    Curve TinySpeederSurve;
    Curve MediumSpeederCurver;
    Curve HighSpeederCurver;
    /// Handed to the runner's lane switcher.
    Curve SwitchCorridorCurve;
    std::vector<Handle<Renderer>> Renderers;
    /// The first receives the runner's animation triggers.
    std::vector<Handle<Animator>> Animators;
    std::vector<Handle<Collider>> colliders;
    std::vector<Handle<BlobShadow>> shadowCasters;
    std::vector<Handle<ParticleSystem>> attachedParticleRenderers;
    /// They play while the sliding part is forward.
    std::vector<Handle<ParticleSystem>> attachedParticleSystems;
    Handle<SceneObject> backAndForthTransform;
    /// Local z of the sliding part.
    float backAndForthFrontZ = 0;
    /// Where it comes forward to in a window wider than tall, whose lower view sees less of the floor behind the
    /// runner; 0 for the same as in any other.
    float backAndForthWideFrontZ = 0;
    float backAndForthBackZ = 0;
    /// Local units per second.
    float backAndForthSpeed = 0.5f;

private:
    Routine lerpColor(Color destColor, float time, float delay, bool deactivateGameObject);
    Routine flash(float time);
    /// Gives the materials the blend's shader and colour; false without them.
    bool startBlend(Color color);
    void setBlend(float amount);
    void slideTo(float targetZ);
    void setLocalZ(float z);

    Tarvo::RunnerType runnerType = Tarvo::RunnerType::NONE;
    std::int64_t runnerUID = -1;
    /// The shader each material had at wake, in the order of `mats`.
    std::optional<std::vector<Handle<Shader>>> regularShaders;
    std::optional<std::vector<Handle<Material>>> mats;
    std::optional<FloatInterpolator> backAndForthInterpolator;
    Handle<Shader> lerpColorShader;
    bool isLerpingColor = false;
    /// Seconds.
    float lerpTime = 1;
    float currentLerpTime = 0;
    RoutineHandle currentLerpRoutine;
};

} // namespace Tarvo
