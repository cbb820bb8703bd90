#pragma once

#include "core/events/IEventDispatcher.h"

#include <string>

namespace Tarvo {

/// Tells which main scene is current, and sends the notices of SceneEvent.
class ITarvoSceneProvider : public virtual IEventDispatcher {
public:
    virtual const std::string& CurrentScene() const = 0;
};

/// Loads and unloads scenes. A request that is already met is answered with its notice, inside the call.
class ITarvoSceneManager : public virtual IEventDispatcher {
public:
    /// Replaces the loaded scenes with a main scene.
    virtual void LoadScene(std::string_view id) = 0;
    virtual void LoadSceneAdditive(std::string_view id, bool setAsMain) = 0;
    virtual void ActivateScene(std::string_view id) = 0;
    virtual void UnloadScene(std::string_view id) = 0;
};

} // namespace Tarvo
