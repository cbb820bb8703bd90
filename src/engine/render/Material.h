#pragma once

#include "engine/render/Shader.h"

#include <optional>

namespace Tarvo {

/// A shader and the values of its parameters. A change shows on every renderer that shares the material.
class Material final : public SettingsAsset, public ShaderProperties {
public:
    Material() = default;
    explicit Material(Handle<Shader> shader) : shader(std::move(shader)) {}

    void Describe(Fields& fields) override;

    Handle<Shader> GetShader() const { return shader; }
    /// Keeps the properties, and a queue that was set.
    void SetShader(Handle<Shader> value) { shader = std::move(value); }

    /// The shader's, until one is set.
    int Queue() const;
    void SetQueue(int value) { queue = Clamp(value, 0, RenderQueue::LAST); }

private:
    Vec4 fallback(PropertyId id) const override;

    Handle<Shader> shader;
    std::optional<int> queue;
};

} // namespace Tarvo
