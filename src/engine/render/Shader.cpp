/*
 * Flattens a shader file and its includes into one source text, gathers the draw settings found on
 * the way, and compiles that text on demand. Loading runs append, which calls itself for each
 * include and hands setting lines to readSetting, so a setting in an included file counts for the
 * whole shader. Compile later builds both variants from the same finished text.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Program.h"
#include "engine/scene/Engine.h"

#include <sstream>

namespace Tarvo {

namespace {

constexpr std::string_view FOLDER = "shaders/";
constexpr std::string_view INCLUDE = "#include \"";
constexpr std::string_view SETTING = "#pragma ";
constexpr int MAX_INCLUDE_DEPTH = 8;

} // namespace

// Defined here, where Program is a complete type, since the header only declares it and the
// unique_ptrs must be able to delete it.
Shader::Shader() = default;
Shader::~Shader() = default;

std::unique_ptr<Asset> Shader::LoadAsset(Assets& assets, const std::string& file) {
    auto shader = std::make_unique<Shader>();
    shader->append(assets, file, 0);
    return shader;
}

Handle<Shader> Shader::Find(std::string_view name) {
    return The<Assets>().Load<Shader>(fmt::format("{}{}", FOLDER, name));
}

void Shader::append(Assets& assets, const std::string& file, int depth) {
    // The loaded file has depth 0, so includes may nest eight deep; a cycle ends here at depth 9.
    if (depth > MAX_INCLUDE_DEPTH)
        throw ContentError(file + ": it includes itself");
    std::istringstream text(assets.ReadFile(file));
    // The compiler then reports a place as <depth of inclusion>:<line in that file>.
    source += fmt::format("#line 1 {}\n", depth);
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        // Both prefixes must stand at the very start of a line; an indented directive goes into
        // the source unchanged.
        if (line.starts_with(INCLUDE)) {
            const std::string name = line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size());
            append(assets, fmt::format("{}{}", FOLDER, name), depth + 1);
            source += fmt::format("#line {} {}", number + 1, depth);
        } else if (line.starts_with(SETTING)) {
            readSetting(line.substr(SETTING.size()), file);
        } else {
            source += line;
        }
        source += '\n';
    }
}

void Shader::readSetting(const std::string& line, const std::string& file) {
    std::istringstream words(line);
    std::string setting;
    words >> setting;
    if (setting == "alpha_blend" || setting == "additive_blend") {
        state.blend = setting == "alpha_blend" ? Blend::Alpha : Blend::Additive;
        state.writesDepth = false;
        // Settings apply in file order, so a "queue" line must come after the blend line to
        // override this.
        queue = RenderQueue::TRANSPARENT;
    } else if (setting == "two_sided") {
        state.cullsBackFaces = false;
    } else if (setting == "no_depth_test") {
        state.testsDepth = false;
    } else if (setting == "no_depth_write") {
        state.writesDepth = false;
    } else if (setting == "outline") {
        drawsOutline = true;
    } else if (setting == "batchable") {
        isBatchable = true;
    } else if (std::string name; setting == "default" && words >> name) {
        Vec4 value(0);
        // Numbers left out stay 0: "default x 1" gives (1, 0, 0, 0).
        words >> value.x >> value.y >> value.z >> value.w;
        defaults.SetVector(name, value);
    } else if (setting != "queue" || !(words >> queue)) {
        throw ContentError(fmt::format("{}: unknown setting \"{}\"", file, line));
    }
}

Program* Shader::Compile(Device& device, bool textured) {
    std::unique_ptr<Program>& program = programs[textured ? 1 : 0];
    // One failure marks both variants broken, so neither is tried again; a variant compiled
    // earlier is still returned.
    if (!program && !isBroken) {
        try {
            program = std::make_unique<Program>(device, source, textured);
        } catch (const std::runtime_error& failure) {
            isBroken = true;
            Log::Error("{}{}: the shader does not compile: {}", Path(), EXTENSION, failure.what());
        }
    }
    return program.get();
}

} // namespace Tarvo
