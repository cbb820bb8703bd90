/*
 * Finds the unlit shaders by name, one for each pairing of shading mode and effect set, and hands
 * them out by that pair once loaded.
 */
#include "presentation/world/ShaderTable.h"

#include "engine/base/Log.h"

namespace Tarvo {

void ShaderTable::Load() {
    constexpr std::pair<ShadingMode, std::string_view> FAMILIES[]{
        {ShadingMode::OPAQUE, "Custom/3D/Unlit"},
        {ShadingMode::TRANSPARENT, "Custom/3D/UnlitTransparent"},
        {ShadingMode::ROAD, "Custom/3D/Road"}};
    // The suffix is joined to the family name, so UnlitTransparent with FogOnly looks up
    // Custom/3D/UnlitTransparentFogOnly. The UNLIT_OPAQUE ids serve all three families.
    constexpr std::pair<ShaderId, std::string_view> SUFFIXES[]{{ShaderId::UNLIT_OPAQUE_ALL, ""},
                                                               {ShaderId::UNLIT_OPAQUE_NONE, "NoEffects"},
                                                               {ShaderId::UNLIT_OPAQUE_FOG, "FogOnly"},
                                                               {ShaderId::UNLIT_OPAQUE_BEND, "BendOnly"}};
    // A mode gets its inner map only when one of its shaders is found.
    for (const auto& [mode, family] : FAMILIES)
        for (const auto& [id, suffix] : SUFFIXES)
            if (const Handle<Shader> shader = Shader::Find(std::string(family).append(suffix)))
                shaders[mode].try_emplace(id, shader);
}

Handle<Shader> ShaderTable::GetShader(ShadingMode mode, ShaderId id) const {
    // An empty table is not an error: lookups before Load or after Clear quietly give null.
    if (shaders.empty())
        return nullptr;
    const auto family = shaders.find(mode);
    if (family == shaders.end())
        Log::Error("TextureManager error : trying to get unregistered shading mode ({} - {})", NameOf(id),
                   NameOf(mode));
    else if (!family->second.contains(id))
        Log::Error("TextureManager error : trying to get unregistered shader id  ({} - {})", NameOf(id), NameOf(mode));
    else
        return family->second.at(id);
    return nullptr;
}

} // namespace Tarvo
