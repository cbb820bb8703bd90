#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Data.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

class Assets;

/// A tree of objects described in JSON, from which any number of instances are made. docs/content.md has the format.
class Template final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".json";
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    /// Makes an instance at the top of the active scene and wakes it; then hangs it under `parent`, if one is given,
    /// keeping its local placement. Empty, with one error logged, when the description is faulty.
    Handle<SceneObject> Instantiate(SceneObject* parent = nullptr) const;

    /// The same, answering the T on the instance's root.
    template <class T>
    Handle<T> Instantiate(SceneObject* parent = nullptr) const {
        const Handle<SceneObject> instance = Instantiate(parent);
        return instance ? instance->Get<T>() : nullptr;
    }

    /// An instance that is in no scene and never wakes, for reading the template's values. Empty when it is faulty.
    Handle<const SceneObject> Prototype() const;

private:
    /// With the templates that it names merged in.
    Data description;
    mutable std::unique_ptr<SceneObject> prototype;
};

} // namespace Tarvo
