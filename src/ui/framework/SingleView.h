#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

/// Keeps the one screen of a class, reached as `The<SingleView<T>>()`.
template <class T>
class SingleView {
public:
    /// Found in the loaded scenes, or else made from that UI template. Empty, with an error logged, when that fails.
    Handle<T> Get(std::string_view templateName) {
        if (!instance)
            instance = The<Scenes>().FindComponent<T>();
        if (!instance)
            instance = InstantiateUI<T>(templateName);
        if (!instance)
            Log::Error("{0}::Instance:: {0} initialisation error!", TypeName(typeid(T)));
        return instance;
    }

    /// For a screen that wakes. False when there is another already.
    bool Claim(T& view) {
        if (!instance)
            instance = &view;
        return instance == &view;
    }

    void Release(T& view) {
        if (instance == &view)
            instance = nullptr;
    }

private:
    Handle<T> instance;
};

} // namespace Tarvo
