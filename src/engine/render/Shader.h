#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/ShaderProperties.h"

#include <array>
#include <memory>

namespace Tarvo {

class Assets;
class Device;
class Program;

/// Lower queues are drawn first. Up to LAST_SOLID near things come first, above it far things.
namespace RenderQueue {
constexpr int BACKGROUND = 1000;
constexpr int SOLID = 2000;
constexpr int LAST_SOLID = 2500;
constexpr int TRANSPARENT = 3000;
constexpr int LAST = 9000;
} // namespace RenderQueue

enum class Blend { None, Alpha, Additive };

/// How the triangles of a shader meet the picture.
struct DrawState {
    Blend blend = Blend::None;
    bool cullsBackFaces = true;
    bool testsDepth = true;
    bool writesDepth = true;

    bool operator==(const DrawState&) const = default;
};

/// A GLSL file with both stages and its own settings; docs/rendering.md has the format. It is compiled on first use.
class Shader final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".glsl";
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);
    /// The shader in shaders/<name>.glsl; empty when there is none.
    static Handle<Shader> Find(std::string_view name);

    Shader();
    ~Shader() override;

    const DrawState& State() const { return state; }
    int Queue() const { return queue; }
    const ShaderProperties& Defaults() const { return defaults; }
    bool DrawsOutline() const { return drawsOutline; }
    /// It gives the same picture when it is handed vertices that are already in world space.
    bool IsBatchable() const { return isBatchable; }

    /// The variant with or without a main texture. Null, after one error, when the source does not compile.
    Program* Compile(Device& device, bool textured);

private:
    void append(Assets& assets, const std::string& file, int depth);
    void readSetting(const std::string& line, const std::string& file);

    std::string source;
    DrawState state;
    int queue = RenderQueue::SOLID;
    ShaderProperties defaults;
    bool drawsOutline = false;
    bool isBatchable = false;
    bool isBroken = false;
    std::array<std::unique_ptr<Program>, 2> programs;
};

} // namespace Tarvo
