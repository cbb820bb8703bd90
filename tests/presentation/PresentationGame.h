/*
 * Provides the game that the presentation tests run in, plus helpers to build camera rigs,
 * settings and a matcher for nearby points. The constructor registers component types and stores
 * the wiring but doesn't boot, so a test can still fill in the config before it calls Boot.
 */
#pragma once

#include "engine/audio/AudioComponents.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/render/RenderComponents.h"
#include "presentation/PresentationComponents.h"
#include "presentation/camera/CameraCommands.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "presentation/input/InputManager.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

/// A game made of the presentation services alone.
class PresentationGame : public TestCoreGame {
public:
    // Component types have to be registered before an object that names them in its JSON is
    // instantiated.
    PresentationGame() {
        RegisterAudioComponents(The<Registry>());
        RegisterCanvasComponents(The<Registry>());
        RegisterRenderComponents(The<Registry>());
        RegisterPresentationComponents(The<Registry>());
        wiring.registerBasicActors = [](CoreGame& core) {
            core.RegisterActor<InputManager>();
            core.RegisterActor<GlobalEffectsManager>();
            core.RegisterActor<CameraManager>();
        };
        // Camera commands are bound to the ICameraManager interface, not to the class registered
        // above.
        wiring.bindBasicCommands = [](CommandTable& table) {
            table.Bind<CmdHandleCameraEvent, ICameraManager>({CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT});
            table.Bind<CmdRegisterCamera, ICameraManager>({CameraEvent::EVT_CTR_REGISTER_CAMERA});
            table.Bind<CmdUnregisterCamera, ICameraManager>({CameraEvent::EVT_CTR_UNREGISTER_CAMERA});
            table.Bind<CmdDoCameraTransition, ICameraManager>({CameraEvent::EVT_CTR_DO_CAMERA_TRANSITION});
        };
    }

    /// The game's camera rig in another role.
    Handle<CameraRootComponent> MakeRig(GameCameraType type) {
        // Doubled braces are how fmt writes a literal one; only the quoted "{}" is filled in.
        return Instantiate(
                   fmt::format(
                       R"({{"template": "templates/CameraRig", "components": {{"CameraRootComponent": {{"cameraType": "{}"}}}}}})",
                       NameOf(type)))
            ->Get<CameraRootComponent>();
    }

    template <class T>
    static Handle<T> MakeSettings() {
        // Ownership passes to the asset store, and the caller keeps just a handle.
        return The<Assets>().Adopt(std::make_unique<T>());
    }
};

// The tolerance is an absolute distance, whatever the size of the values.
MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 0.02f;
}

} // namespace Tarvo
