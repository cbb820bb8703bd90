#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

/// Turns resolved descriptions into objects: first the trees, then the fields, so that references can point anywhere.
class TemplateBuilder final : private References {
public:
    /// The objects are asleep and in no scene. Throws a ContentError.
    static std::vector<std::unique_ptr<SceneObject>> Build(const Data::List& descriptions);
    /// Puts them at the top of the scene and wakes them.
    static void Enter(std::vector<std::unique_ptr<SceneObject>> objects, Scene& scene);

private:
    struct Entry {
        Component* component;
        /// What follows '#' in the component's key.
        std::string label;
        Data fields;
    };

    std::unique_ptr<SceneObject> create(const Data& description, SceneObject* parent);
    /// Offers each object that the path can mean, nearest first, until `visit` answers true.
    bool search(std::string_view path, const std::function<bool(SceneObject&)>& visit) const;

    Object& FindObject(const Data& name, bool (*accepts)(Object&), const std::type_info& type) const override;
    std::any FindHandler(const Data& name) const override;

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Entry> entries;
    /// The owner of the component whose fields are being read.
    SceneObject* reader = nullptr;
};

} // namespace Tarvo
