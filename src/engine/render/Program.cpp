/*
 * Compiles one shader source into a linked GL program and feeds it values. The constructor builds
 * both stages, links them and lists the active uniforms: matrices are left to SetMatrices,
 * samplers get texture units in order, and the rest become cached parameters. Uniform calls act on
 * the current program, so Use must come before SetMatrices. The caches hold as long as nothing
 * else writes this program's uniforms.
 */
#include "engine/render/Program.h"

#include "engine/render/Device.h"

#include <GLES3/gl3.h>

namespace Tarvo {

namespace {

using Message = std::array<char, 512>;

[[noreturn]] void fail(const Message& message) {
    const std::string_view text = message.data();
    throw std::runtime_error(std::string(text.substr(0, text.find('\n'))));
}

// One source serves both stages: it can tell them apart by VERTEX and FRAGMENT, and varying turns
// into out for the first and in for the second. GLSL ES wants the version line first, so the
// source must not carry its own.
void attachStage(GLuint program, GLenum stage, const std::string& source, bool textured) {
    const std::array pieces{"#version 300 es\nprecision highp float;\n",
                            stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n"
                                                      : "#define FRAGMENT\n#define varying in\n",
                            textured ? "#define TEXTURED\n" : "", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // GL puts the deletion off while the shader is attached, so it lives until releaseStages
    // detaches it, or until the program is deleted if compilation fails.
    glDeleteShader(shader);
    if (!isCompiled)
        fail(message);
}

/// A linked program no longer needs them, and the driver keeps their syntax trees for as long as they are attached.
void releaseStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages)
        glDetachShader(program, stage);
}

} // namespace

Program::Program(Device& device, const std::string& source, bool textured)
    : gpu(device.Create(GpuObject::Kind::Program)) {
    attachStage(gpu.Name(), GL_VERTEX_SHADER, source, textured);
    attachStage(gpu.Name(), GL_FRAGMENT_SHADER, source, textured);
    glLinkProgram(gpu.Name());
    releaseStages(gpu.Name());
    GLint isLinked = 0;
    glGetProgramiv(gpu.Name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(gpu.Name(), message.size(), nullptr, message.data());
        fail(message);
    }
    listParameters();
}

void Program::listParameters() {
    // Needed for the glUniform1i below, which writes to the current program.
    glUseProgram(gpu.Name());
    modelMatrix.location = glGetUniformLocation(gpu.Name(), "uModel");
    viewProjectionMatrix.location = glGetUniformLocation(gpu.Name(), "uViewProjection");
    GLint count = 0;
    glGetProgramiv(gpu.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Message name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(gpu.Name(), index, name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(gpu.Name(), name.data());
        if (type == GL_SAMPLER_2D) {
            // A sampler's unit is its index in samplers. It is set once here, and Use binds
            // textures by counting in the same order.
            glUniform1i(location, static_cast<GLint>(samplers.size()));
            samplers.emplace_back(name.data());
        } else if (type != GL_FLOAT_MAT4) {
            parameters.push_back({name.data(), location, type});
        }
    }
}

void Program::Use(Device& device, std::initializer_list<const ShaderProperties*> sources, Texture* mainTexture) {
    glUseProgram(gpu.Name());
    for (Parameter& parameter : parameters) {
        const Vec4* found = nullptr;
        for (const ShaderProperties* source : sources)
            found = found ? found : source->Find(parameter.id);
        const Vec4 value = found ? *found : Vec4(0);
        // The cache starts at zero, as do a program's uniforms after linking, so a first value of
        // zero can be skipped too.
        if (value == parameter.value)
            continue;
        parameter.value = value;
        switch (parameter.type) {
        case GL_FLOAT:
            glUniform1fv(parameter.location, 1, &value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2fv(parameter.location, 1, &value.x);
            break;
        case GL_FLOAT_VEC3:
            glUniform3fv(parameter.location, 1, &value.x);
            break;
        case GL_FLOAT_VEC4:
            glUniform4fv(parameter.location, 1, &value.x);
            break;
        default:
            // Other types, such as integers and booleans, also travel as floats in a Vec4 and are
            // rounded back.
            glUniform1i(parameter.location, RoundToInt(value.x));
        }
    }

    for (int unit = 0; const PropertyId id : samplers) {
        // The main texture outranks the sources, then the first source that has one wins, and
        // white fills a unit that nobody supplies.
        Texture* texture = id == Property::MAIN_TEXTURE ? mainTexture : nullptr;
        for (const ShaderProperties* source : sources)
            texture = texture ? texture : source->GetTexture(id).Get();
        Device::BindTexture(unit++, (texture ? *texture : device.White()).Upload(device));
    }
}

void Program::SetMatrices(const Mat4& model, const Mat4& viewProjection) {
    modelMatrix.Set(model);
    viewProjectionMatrix.Set(viewProjection);
}

void Program::Matrix::Set(const Mat4& next) {
    if (next == value)
        return;
    value = next;
    // A matrix the shader does not use has location -1, which GL ignores.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

} // namespace Tarvo
