#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Revision.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class Data;
class Texture;
struct FieldContext;

/// Stands for the name of a shader parameter. It is a hash, so it can be a constant.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name)
            add(letter);
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// The id of this name with more letters at its end.
    constexpr PropertyId Followed(std::string_view suffix) const {
        PropertyId longer = *this;
        for (const char letter : suffix)
            longer.add(letter);
        return longer;
    }

    constexpr bool operator==(const PropertyId&) const = default;

private:
    constexpr void add(char letter) { hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3; }

    std::uint64_t hash = 0xCBF29CE484222325;
};

/// The parameters that all the stock shaders read.
namespace Property {
/// Multiplies the colour. White by default.
constexpr PropertyId COLOR = "_Color";
/// Multiplies the opacity; below 1 even a solid material is blended. 1 by default.
constexpr PropertyId ALPHA = "_Alpha";
/// Paints over the shaded colour, as strongly as its own alpha says. Clear by default.
constexpr PropertyId FLASH = "_Flash";
/// Is added to the shaded colour. Black by default.
constexpr PropertyId GLOW = "_Glow";
constexpr PropertyId MAIN_TEXTURE = "_MainTex";
} // namespace Property

/// Values for shader parameters, by name. Numbers, vectors and colours are all kept as four floats.
class ShaderProperties {
public:
    virtual ~ShaderProperties() = default;

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, const Color& value) { SetVector(id, value.ToVec4()); }
    void SetVector(PropertyId id, const Vec4& value);
    void SetTexture(PropertyId id, Handle<Texture> texture);
    /// Shaders find a texture's offset and scale in the vectors <name>Offset and <name>Scale.
    void SetTextureOffset(PropertyId id, Vec2 offset) { SetVector(id.Followed("Offset"), Vec4(offset, 0, 0)); }
    /// Takes over every value that `other` has set.
    void SetAll(const ShaderProperties& other);

    /// What was never set reads as zero; in a material, as its shader's default.
    Vec4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Handle<Texture> GetTexture(PropertyId id) const;
    Vec2 GetTextureOffset(PropertyId id) const { return Vec2(GetVector(id.Followed("Offset"))); }

    /// Null unless it was set here.
    const Vec4* Find(PropertyId id) const;
    /// Whether every value and texture that either sets reads the same in both, those that one leaves unset read as
    /// its fallback.
    bool ReadsAlike(const ShaderProperties& other) const;
    bool IsEmpty() const { return values.empty() && textures.empty(); }
    /// Changes whenever a value does.
    std::uint64_t Revision() const { return revision; }

protected:
    virtual Vec4 fallback(PropertyId) const { return Vec4(0); }

private:
    std::vector<std::pair<PropertyId, Vec4>> values;
    std::vector<std::pair<PropertyId, Handle<Texture>>> textures;
    std::uint64_t revision = NewRevision();
};

/// A record by parameter name: a number, a list of up to four, "#RRGGBB[AA]", or the path of a texture.
void ReadField(const Data& data, const FieldContext& context, ShaderProperties& properties);

/// The parameters of the running game that every shader sees, unless its material sets them.
ShaderProperties& ShaderGlobals();

} // namespace Tarvo
