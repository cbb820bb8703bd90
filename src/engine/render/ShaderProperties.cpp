/*
 * Keeps shader parameters in two short lists, one of vectors and one of textures, searched by
 * hashed name. Setters go through setIn, which reports whether anything changed, and only then is
 * a new revision drawn. Getters fall back when an id is absent. ReadField fills the same lists
 * from a data record, choosing the kind of parameter by the form of each value.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

struct Globals : ShaderProperties {};

/// A material has a handful of values, so a search beats a map.
auto* findIn(auto& entries, PropertyId id) {
    const auto entry = std::ranges::find_if(entries, [id](const auto& candidate) { return candidate.first == id; });
    return entry == entries.end() ? nullptr : &entry->second;
}

/// Answers whether the value is new.
template <class T>
bool setIn(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, const T& value) {
    T* present = findIn(entries, id);
    if (!present) {
        entries.emplace_back(id, value);
        return true;
    }
    // Setting an equal value again keeps the revision, so StillLayer, which compares revisions,
    // still sees the item as unchanged.
    if (*present == value)
        return false;
    *present = value;
    return true;
}

} // namespace

void ShaderProperties::SetVector(PropertyId id, const Vec4& value) {
    if (setIn(values, id, value))
        revision = NewRevision();
}

void ShaderProperties::SetTexture(PropertyId id, Handle<Texture> texture) {
    if (setIn(textures, id, texture))
        revision = NewRevision();
}

// On a shared id the value of `other` wins; ids that only this object has stay as they are.
void ShaderProperties::SetAll(const ShaderProperties& other) {
    for (const auto& [id, value] : other.values)
        SetVector(id, value);
    for (const auto& [id, texture] : other.textures)
        SetTexture(id, texture);
}

// Each pass looks only at the ids that its first argument sets, so both directions are needed.
// With the base fallback, a vector set to zero here and unset in `other` reads alike.
bool ShaderProperties::ReadsAlike(const ShaderProperties& other) const {
    const auto valuesAlike = [](const ShaderProperties& one, const ShaderProperties& another) {
        return std::ranges::all_of(one.values,
                                   [&](const auto& entry) { return another.GetVector(entry.first) == entry.second; });
    };
    const auto texturesAlike = [](const ShaderProperties& one, const ShaderProperties& another) {
        return std::ranges::all_of(one.textures,
                                   [&](const auto& entry) { return another.GetTexture(entry.first) == entry.second; });
    };
    return valuesAlike(*this, other) && valuesAlike(other, *this) && texturesAlike(*this, other) &&
           texturesAlike(other, *this);
}

// The pointer leads into the vector, so adding a new id may invalidate it.
const Vec4* ShaderProperties::Find(PropertyId id) const {
    return findIn(values, id);
}

Vec4 ShaderProperties::GetVector(PropertyId id) const {
    const Vec4* value = Find(id);
    return value ? *value : fallback(id);
}

Color ShaderProperties::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

// Unset textures read as null, with no virtual fallback as vectors have.
Handle<Texture> ShaderProperties::GetTexture(PropertyId id) const {
    const Handle<Texture>* texture = findIn(textures, id);
    return texture ? *texture : nullptr;
}

void ReadField(const Data& data, const FieldContext& context, ShaderProperties& properties) {
    for (const auto& [name, value] : data.AsRecord()) {
        if (value.IsNumber()) {
            properties.SetFloat(name, static_cast<float>(value.AsNumber()));
        } else if (value.IsList()) {
            if (value.AsList().size() > 4)
                value.Fail("expected at most four numbers");
            // Components left out keep these defaults: [0.5, 2] becomes (0.5, 2, 0, 1), while a
            // plain 0.5 becomes (0.5, 0, 0, 0).
            Vec4 vector(0, 0, 0, 1);
            for (int i = 0; const Data& number : value.AsList())
                vector[i++] = static_cast<float>(number.AsNumber());
            properties.SetVector(name, vector);
        } else if (value.AsText().starts_with('#')) {
            Color color;
            ReadField(value, context, color);
            properties.SetColor(name, color);
        } else {
            properties.SetTexture(name, context.assets.LoadField<Texture>(value));
        }
    }
}

ShaderProperties& ShaderGlobals() {
    return The<Globals>();
}

} // namespace Tarvo
