#pragma once

#include "engine/render/Shader.h"
#include "presentation/api/ShadingMode.h"

#include <map>

namespace Tarvo {

/// The unlit shaders by shading mode and by the world effects that they apply: `The<ShaderTable>()`.
/// The texture service loads and clears it.
class ShaderTable {
public:
    /// Enters the shaders that exist.
    void Load();
    void Clear() { shaders.clear(); }
    /// Empty while the table is not loaded; empty, with an error, for a pair that it lacks.
    Handle<Shader> GetShader(ShadingMode mode, ShaderId id) const;

private:
    std::map<ShadingMode, std::map<ShaderId, Handle<Shader>>> shaders;
};

} // namespace Tarvo
