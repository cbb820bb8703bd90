#pragma once

#include "engine/render/GpuObject.h"
#include "engine/render/ShaderProperties.h"

#include <algorithm>

namespace Tarvo {

class Device;

/// One linked variant of a shader. It remembers its parameters' values and sends only those that change.
class Program {
public:
    /// Throws std::runtime_error with the compiler's first message.
    Program(Device& device, const std::string& source, bool textured);

    /// Makes it current. Each parameter comes from the first of `sources` that has it, or is zero.
    /// `mainTexture` is for "_MainTex".
    void Use(Device& device, std::initializer_list<const ShaderProperties*> sources, Texture* mainTexture = nullptr);
    /// After Use.
    void SetMatrices(const Mat4& model, const Mat4& viewProjection);
    /// Whether the parameter reaches the shader.
    bool Reads(PropertyId id) const {
        return std::ranges::any_of(parameters, [id](const Parameter& parameter) { return parameter.id == id; });
    }
    /// Whether any of these values would reach it.
    bool ReadsAny(const ShaderProperties& values) const {
        return std::ranges::any_of(parameters, [&](const Parameter& parameter) { return values.Find(parameter.id); });
    }

private:
    struct Parameter {
        PropertyId id;
        int location;
        unsigned type;
        Vec4 value{0};
    };

    struct Matrix {
        int location = -1;
        Mat4 value{0};

        void Set(const Mat4& next);
    };

    void listParameters();

    GpuObject gpu;
    std::vector<Parameter> parameters;
    /// By texture unit.
    std::vector<PropertyId> samplers;
    Matrix modelMatrix;
    Matrix viewProjectionMatrix;
};

} // namespace Tarvo
