#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace Tarvo {

/// The game's one component of a class: the first in the loaded scenes, or else a new one on an unnamed object.
template <class T>
class LazySingleton {
public:
    T& Get() {
        if (!instance)
            instance = The<Scenes>().FindComponent<T>();
        if (!instance)
            instance = SceneObject::Create({})->Add<T>();
        return *instance;
    }

    void Forget() { instance = nullptr; }

private:
    Handle<T> instance;
};

} // namespace Tarvo
