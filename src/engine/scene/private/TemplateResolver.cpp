/*
 * Expands scene and template data until the objects in it no longer refer to templates. `resolve`
 * finds what an object is based on and `merge` lays the object's own members over it;
 * `mergeChildren` does the same for lists of children and calls back into both, so the recursion
 * runs through trees and files alike. The base of a merge is already resolved, while the overrides
 * are still as written. `resolved` keeps finished templates by file name, and `open` is the stack
 * that exposes a circle.
 */
#include "engine/scene/private/TemplateResolver.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"

#include <fmt/format.h>

namespace Tarvo {
namespace {

void set(Data::Record& record, const std::string& name, Data value) {
    // Replacing in place keeps the member's position and leaves one member of that name.
    if (const auto member = std::ranges::find(record, name, &Data::Member::first); member != record.end())
        member->second = std::move(value);
    else
        record.emplace_back(name, std::move(value));
}

Data with(const Data& record, const std::string& name, Data value) {
    Data::Record members = record.AsRecord();
    set(members, name, std::move(value));
    return Data(std::move(members)).At(record);
}

std::string_view nameOf(const Data& object) {
    const Data* name = object.Find("name");
    return name ? std::string_view(name->AsText()) : std::string_view();
}

// Merges field by field, one level deep: {color, size: 2} under {size: 3} gives {color, size: 3},
// but a field that is itself a record is replaced whole. Keys are compared with their label, and a
// null removes the inherited component.
Data mergeComponents(const Data* base, const Data& overrides) {
    Data::Record components = base ? base->AsRecord() : Data::Record{};
    for (const auto& [key, fields] : overrides.AsRecord()) {
        const Data* inherited = base ? base->Find(key) : nullptr;
        if (fields.IsNull()) {
            if (!inherited)
                fields.Fail("there is no such component to remove");
            std::erase_if(components, [&](const Data::Member& component) { return component.first == key; });
            continue;
        }
        Data::Record merged = inherited ? inherited->AsRecord() : Data::Record{};
        for (const auto& [name, value] : fields.AsRecord())
            set(merged, name, value);
        set(components, key, Data(std::move(merged)).At(fields));
    }
    return Data(std::move(components)).At(overrides);
}

/// Turns an override of "A/B" into an override of A that holds one of B.
Data nest(const Data& child, size_t slash) {
    // "A/B/C" becomes A with a child "B/C", which is nested again when A's children are merged.
    // All other members, such as "remove" or "before", move to the inner child.
    const std::string_view path = nameOf(child);
    const Data inner = with(child, "name", Data(path.substr(slash + 1)).At(child["name"]));
    return Data(Data::Record{{"name", path.substr(0, slash)}, {"children", Data::List{inner}}}).At(child);
}

} // namespace

Data TemplateResolver::ResolveTemplate(const std::string& file) {
    if (const auto known = resolved.find(file); known != resolved.end())
        return known->second;

    auto& assets = The<Assets>();
    const Registry::TemplateFormat format = The<Registry>().FindTemplateFormat(file);
    Data description = format ? format(assets, file) : assets.ReadJson(file);
    // The name is filled in before resolving, so a template based on another takes its own file's
    // name and not that of its base.
    if (!description.Find("name"))
        description = with(description, "name", std::filesystem::path(file).stem().string());

    open.push_back(file);
    try {
        description = resolve(description);
    } catch (...) {
        // A file left on the stack after a failure would make the next attempt look like a circle.
        open.pop_back();
        throw;
    }
    open.pop_back();
    return resolved[file] = description;
}

Data::List TemplateResolver::ResolveScene(const std::string& file) {
    const Data scene = The<Assets>().ReadJson(file);
    for (const auto& [name, member] : scene.AsRecord())
        if (name != "objects")
            member.Fail("unknown field; a scene only has objects");
    // With no base there is nothing to override, so a path or a "remove" at the top of a scene
    // fails.
    return mergeChildren(nullptr, scene["objects"]).AsList();
}

Data TemplateResolver::resolve(const Data& object) {
    const Data* source = object.Find("template");
    if (!source)
        return merge(Data::Record{}, object);

    std::string file = source->AsText();
    // "Bat" becomes "Bat.json" before any check, so both spellings share one entry in `resolved`
    // and `open`.
    if (!The<Registry>().FindTemplateFormat(file) && !file.ends_with(".json"))
        file += ".json";
    if (!Assets::StaysInsideRoot(file))
        source->Fail("the path leaves the asset folder");
    // If A names B and B names A, `open` holds A and B when A comes up again.
    if (std::ranges::find(open, file) != open.end())
        source->Fail(fmt::format("{} includes itself", file));
    if (!resolved.contains(file) && !The<Assets>().Locate(file))
        source->Fail(fmt::format("there is no file {}", file));
    return merge(ResolveTemplate(file), object);
}

Data TemplateResolver::merge(const Data& base, const Data& overrides) {
    Data::Record members = base.AsRecord();
    for (const auto& [name, value] : overrides.AsRecord()) {
        if (name == "components")
            set(members, name, mergeComponents(base.Find(name), value));
        else if (name == "children")
            set(members, name, mergeChildren(base.Find(name), value));
        else if (name != "template" && name != "before")
            set(members, name, value);
    }
    return Data(std::move(members)).At(overrides);
}

Data TemplateResolver::mergeChildren(const Data* base, const Data& overrides) {
    Data::List children = base ? base->AsList() : Data::List{};
    // Looks in the base and not in the growing list: two new siblings may share a name without the
    // second overriding the first.
    const auto isInherited = [&](std::string_view name) {
        return base && std::ranges::find(base->AsList(), name, nameOf) != base->AsList().end();
    };

    for (const Data& written : overrides.AsList()) {
        const size_t slash = nameOf(written).find('/');
        const Data child = slash == std::string_view::npos ? written : nest(written, slash);
        const std::string_view name = nameOf(child);
        auto place = isInherited(name) ? std::ranges::find(children, name, nameOf) : children.end();
        const bool isOverride = place != children.end();
        if (!isOverride && (slash != std::string_view::npos || child.Find("remove")))
            child.Fail(fmt::format("the template has no child \"{}\"", name));

        const Data inherited = isOverride ? *place : Data();
        // Erasing leaves `place` at the next sibling, so overriding B in A, B, C puts it back
        // between A and C. It also means that "before" cannot find the child itself.
        if (isOverride)
            place = children.erase(place);
        if (const Data* remove = child.Find("remove"); remove && remove->AsBool())
            continue;
        if (const Data* before = child.Find("before")) {
            place = std::ranges::find(children, std::string_view(before->AsText()), nameOf);
            if (place == children.end())
                before->Fail("there is no sibling of that name");
        }
        // An override that names a template of its own drops the inherited child and starts from
        // that template, in the same place.
        children.insert(place, isOverride && !child.Find("template") ? merge(inherited, child) : resolve(child));
    }
    return Data(std::move(children)).At(overrides);
}

} // namespace Tarvo
