/*
 * Hands the presentation component classes to the `Registry` in one call, as template arguments
 * grouped roughly by theme. Nothing is kept here: whatever comes of the registration lives in the
 * `Registry` that the caller passes in.
 */
#include "presentation/PresentationComponents.h"

#include "engine/scene/Registry.h"
#include "flow/api/SceneFlowSetting.h"
#include "presentation/animation/Billboard.h"
#include "presentation/animation/BumpScript.h"
#include "presentation/animation/CapsuleBasicAnimation.h"
#include "presentation/animation/CarpetCollision.h"
#include "presentation/animation/ColorPingPong.h"
#include "presentation/animation/ParticleAutoDespawn.h"
#include "presentation/animation/PlayParticles.h"
#include "presentation/animation/RotateLeft.h"
#include "presentation/animation/ScaleBounce.h"
#include "presentation/animation/TextureFrameSwapper.h"
#include "presentation/animation/UVScrollComponent.h"
#include "presentation/api/SwipeSettings.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/SFXManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "presentation/camera/HubCameraAside.h"
#include "presentation/camera/MainCameraComponent.h"
#include "presentation/fading/CoreGameFadeComponent.h"
#include "presentation/fading/Fader.h"
#include "presentation/graphics/EarthDecorScreeenAdjuster.h"
#include "presentation/graphics/FXRays.h"
#include "presentation/graphics/QuadMeshComponent.h"
#include "presentation/graphics/RenderQueueSetters.h"
#include "presentation/graphics/RenderTextureTest.h"
#include "presentation/graphics/SmokeFX.h"
#include "presentation/input/MobileInputController.h"
#include "presentation/localization/Localizer.h"
#include "presentation/world/FragmentDistanceData.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "presentation/world/WorldBendPositionHolder.h"

namespace Tarvo {

// A class must be declared before it can be named in these lists, so a new component needs its
// header included above as well as its entry here.
void RegisterPresentationComponents(Registry& registry) {
    registry.Add<AudioManager, SFXManager, Localizer, MobileInputController, SwipeSettings>();
    // `SceneFlowSetting` has its header under `flow/api`, unlike the other component headers,
    // which lie under `presentation`.
    registry.Add<CameraRootComponent, CameraRotationRootComponent, CameraSphericalController, HubCameraAside,
                 CameraAsideLean, MainCameraComponent, SceneFlowSetting>();
    registry.Add<PropsGraphicsSettings, FogHeightData, FragmentDistanceData, GlobalEffectsHardcoreInhibitor,
                 WorldBendPositionHolder>();
    // `BaseAnimationComponent` is not listed: its `Play` and `Reset` are pure virtual, so no
    // object of that class itself can be made.
    registry.Add<Billboard, BumpScript, CapsuleBasicAnimation, CarpetCollision, ParticleAutoDespawn, PlayParticles,
                 RotateLeft, ScaleBounce>();
    // `LightColorPingPong` and `UIImageColorPingPong` have no include of their own name. Headers
    // here may declare several components, so dropping one can take away more than the class it is
    // named after.
    registry.Add<ColorPingPong, LightColorPingPong, UIImageColorPingPong, TextureFrameSwapper, UVScrollComponent>();
    registry.Add<CoreGameFadeComponent, Fader>();
    registry.Add<BlobShadowComponent, EarthDecorScreeenAdjuster, FXRays, ParticleRenderQSetter, QuadMeshComponent,
                 RenderTextureTest, SmokeFX>();
}

} // namespace Tarvo
