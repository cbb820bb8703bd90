#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <map>

namespace Tarvo {

/// The classes that files may name. Each folder lists its own in one Register...Components function.
class Registry {
public:
    /// Describes a file that is not JSON, such as a model, as a template. Throws when the file is damaged.
    using TemplateFormat = Data (*)(Assets&, const std::string& file);

    /// Holds the scene's own components from the start.
    explicit Registry(Assets& assets);

    /// Components and settings assets, each under its class's name.
    template <class... Types>
    void Add() {
        (add<Types>(), ...);
    }

    void AddTemplateFormat(std::string extension, TemplateFormat format) { formats[std::move(extension)] = format; }

    const ComponentType* FindComponent(std::string_view name) const;
    TemplateFormat FindTemplateFormat(std::string_view file) const;

private:
    template <class T>
    void add() {
        if constexpr (std::derived_from<T, Component>)
            components[TypeName(typeid(T))] = &COMPONENT_TYPE<T>;
        else
            assets.RegisterSettings<T>();
    }

    Assets& assets;
    std::map<std::string, const ComponentType*, std::less<>> components;
    std::map<std::string, TemplateFormat> formats;
};

} // namespace Tarvo
