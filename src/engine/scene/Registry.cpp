/*
 * Looks up component types by class name and template formats by file ending, and answers null for
 * what was never added.
 */
#include "engine/scene/Registry.h"

#include "engine/scene/ObjectPool.h"

namespace Tarvo {

Registry::Registry(Assets& assets) : assets(assets) {
    Add<ObjectPool>();
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
    const auto found = components.find(name);
    return found == components.end() ? nullptr : found->second;
}

Registry::TemplateFormat Registry::FindTemplateFormat(std::string_view file) const {
    // Goes in the map's key order: where two endings fit, the one that sorts first wins.
    for (const auto& [extension, format] : formats)
        if (file.ends_with(extension))
            return format;
    return nullptr;
}

} // namespace Tarvo
