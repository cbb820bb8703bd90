#pragma once

#include "engine/scene/SceneObject.h"

#include <string_view>

namespace Tarvo {

/// An instance of the template at that path; empty, silently, when there is none.
Handle<SceneObject> InstantiateTemplate(std::string_view path);

/// An instance of that template of the configuration's UI folder, on no canvas yet. A missing one is logged.
Handle<SceneObject> InstantiateUI(std::string_view templateName);

/// The same, answering the T on its root.
template <class T>
Handle<T> InstantiateUI(std::string_view templateName) {
    const Handle<SceneObject> instance = InstantiateUI(templateName);
    return instance ? instance->Get<T>() : nullptr;
}

/// False, with an error logged, when there is no root canvas.
bool AddToMainCanvas(Component& element);

/// Instantiates a UI template and adds it to the root canvas; showing it is up to the caller. Empty when either fails.
template <class T>
Handle<T> OpenUI(std::string_view templateName) {
    const Handle<T> element = InstantiateUI<T>(templateName);
    return element && AddToMainCanvas(*element) ? element : Handle<T>();
}

/// Shows or hides an optional part of a screen.
inline void SetShown(SceneObject* part, bool shown) {
    if (part)
        part->SetActive(shown);
}

inline void SetShown(Component* part, bool shown) {
    if (part)
        part->Owner().SetActive(shown);
}

} // namespace Tarvo
