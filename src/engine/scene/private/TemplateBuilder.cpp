/*
 * Builds trees of scene objects in two passes, then hands them to a scene. The first pass makes
 * the objects and attaches their components, noting the fields of each component as an entry. The
 * second reads the entries, and the builder itself answers the references found there, searching
 * outward from the component's owner through trees that are complete by then. Entering a scene is
 * a separate step that takes ownership.
 */
#include "engine/scene/private/TemplateBuilder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/private/Lifecycle.h"

#include <fmt/format.h>

namespace Tarvo {
namespace {

using Objects = std::span<const std::unique_ptr<SceneObject>>;

/// What comes before and after the separator.
std::pair<std::string_view, std::string_view> split(std::string_view text, char separator) {
    // Only the first separator counts: "A/B/C" at '/' gives "A" and "B/C". Without one, the first
    // part is the whole text and the second is empty, so "A" and "A/" come out alike.
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

/// These objects first, then what is below them, leaving out a tree that has been seen.
bool anyAmong(Objects objects, const SceneObject* seen, const std::function<bool(SceneObject&)>& test) {
    return std::ranges::any_of(objects, [&](const auto& object) { return test(*object); }) ||
           std::ranges::any_of(objects, [&](const auto& object) {
               // `seen` is one of the objects at this level, so deeper calls pass null. It was
               // still tested above; just its subtree is skipped.
               return object.get() != seen && anyAmong(object->Children(), nullptr, test);
           });
}

} // namespace

std::vector<std::unique_ptr<SceneObject>> TemplateBuilder::Build(const Data::List& descriptions) {
    TemplateBuilder builder;
    for (const Data& description : descriptions)
        builder.roots.push_back(builder.create(description, nullptr));

    const FieldContext context{The<Assets>(), &builder};
    for (const Entry& entry : builder.entries) {
        // Paths and bare handler names are looked up from here, so it must be set before the
        // fields are read.
        builder.reader = entry.component->owner;
        Fields::Read(entry.fields, context, [&](Fields& fields) {
            fields("enabled", entry.component->isEnabled);
            entry.component->Describe(fields);
        });
    }
    // A member of a local is not moved implicitly, and a vector of unique_ptr cannot be copied.
    return std::move(builder.roots);
}

void TemplateBuilder::Enter(std::vector<std::unique_ptr<SceneObject>> objects, Scene& scene) {
    std::vector<SceneObject*> tops;
    for (auto& object : objects) {
        object->scene = &scene;
        // Moving the unique_ptr leaves the object where it is, so the pointers in `tops` stay
        // valid. All objects are in the scene before activity is refreshed.
        tops.push_back(scene.roots.emplace_back(std::move(object)).get());
    }
    The<Lifecycle>().RefreshActivity(tops);
}

std::unique_ptr<SceneObject> TemplateBuilder::create(const Data& description, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>();
    object->parent = parent;
    Data children = Data::List{};
    Data components = Data::Record{};
    // No references are passed here: the trees are unfinished, and a lookup could miss what comes
    // later.
    Fields::Read(description, {The<Assets>()}, [&](Fields& fields) {
        fields("name", object->name);
        fields("active", object->isActiveSelf);
        fields("tag", object->tag);
        fields("layer", object->layer);
        fields("position", object->localPosition);
        fields("rotation", object->localRotation);
        fields("scale", object->localScale);
        fields("components", components);
        fields("children", children);
    });
    if (object->layer < 0 || object->layer >= SceneObject::LAYER_COUNT)
        description["layer"].Fail("layers are 0 to 31");

    // Children first: they wake first, so that a component can use the parts that it is made of in its own wake.
    for (const Data& child : children.AsList())
        object->children.push_back(create(child, object.get()));
    for (const auto& [key, fields] : components.AsRecord()) {
        // "Sprite#shadow" means the class Sprite with the label "shadow", so one object can hold
        // several components of a class under different keys.
        const auto [className, label] = split(key, '#');
        const ComponentType* type = The<Registry>().FindComponent(className);
        if (!type)
            fields.Fail(fmt::format("unknown component \"{}\"", className));
        entries.push_back({&object->attach(*type), std::string(label), fields});
    }
    return object;
}

bool TemplateBuilder::search(std::string_view path, const std::function<bool(SceneObject&)>& visit) const {
    if (path == "." || path.empty())
        return visit(*reader);

    const auto [first, rest] = split(path, '/');
    const std::function<bool(SceneObject&)> test = [&](SceneObject& start) {
        if (start.name != first)
            return false;
        // A start of the right name from which the rest leads nowhere is no match, and the search
        // goes on.
        SceneObject* end = rest.empty() ? &start : start.FindChild(rest).Get();
        return end && visit(*end);
    };
    const SceneObject* seen = nullptr;
    // With Hand inside Arm inside Body, a reader on Hand tries what is below Hand, then Arm's
    // children and what is below them except below Hand, then Body's children likewise, and last
    // the roots.
    for (const SceneObject* scope = reader; scope; seen = std::exchange(scope, scope->parent))
        if (anyAmong(scope->children, seen, test))
            return true;
    return anyAmong(roots, seen, test);
}

Object& TemplateBuilder::FindObject(const Data& name, bool (*accepts)(Object&), const std::type_info& type) const {
    const auto [path, label] = split(name.AsText(), '#');
    const auto hasLabel = [&](const Component* component) {
        return label.empty() || std::ranges::find(entries, component, &Entry::component)->label == label;
    };
    Object* found = nullptr;
    search(path, [&](SceneObject& object) {
        if (accepts(object))
            found = &object;
        for (const auto& component : object.components)
            if (!found && accepts(*component) && hasLabel(component.get()))
                found = component.get();
        return found != nullptr;
    });
    if (!found)
        name.Fail(fmt::format("there is no {} at \"{}\"", TypeName(type), name.AsText()));
    return *found;
}

std::any TemplateBuilder::FindHandler(const Data& name) const {
    const auto [first, second] = split(name.AsText(), ':');
    // "Menu:close" asks the objects that "Menu" can mean. A bare "close" asks the reader and then
    // its ancestors.
    const std::string_view handlerName = second.empty() ? first : second;
    std::any handler;
    const auto offers = [&](const SceneObject& object) {
        return std::ranges::any_of(object.components, [&](const auto& component) {
            handler = Fields::FindHandler(handlerName, [&](Fields& fields) { component->Describe(fields); });
            return handler.has_value();
        });
    };

    if (second.empty())
        for (const SceneObject* object = reader; object && !offers(*object);)
            object = object->parent;
    else
        search(first, offers);
    if (!handler.has_value())
        name.Fail(fmt::format("no component offers the handler \"{}\"", name.AsText()));
    return handler;
}

} // namespace Tarvo
