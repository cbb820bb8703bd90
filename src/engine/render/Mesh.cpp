/*
 * Checks a mesh's data, packs it into vertices and hands these to the driver when the mesh is
 * bound. SetData only marks the driver's copy as out of date; the next Bind calls Build and
 * uploads the result. An outline is appended behind the mesh's own vertices and indices, so one
 * pair of buffers serves drawing with it and without it.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Device.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

#include <map>

namespace Tarvo {

namespace {

using Vertex = MeshVertex;

std::array<std::int8_t, 4> packNormal(const Vec3& normal, bool isOutline) {
    // A unit component becomes 127, the largest step of a signed byte: (0, 0, -1) is packed as 0,
    // 0, -127, with 127 as the fourth value in the outline.
    const glm::i8vec4 packed(glm::round(Vec4(Normalized(normal), isOutline ? 1 : 0) * 127.0f));
    return {packed.x, packed.y, packed.z, packed.w};
}

template <class T>
T attributeAt(const std::vector<T>& values, size_t index, const T& absent = {}) {
    // A list that is not empty is as long as the positions, which SetData has checked, so the
    // index needs no test here.
    return values.empty() ? absent : values[index];
}

/// Adds an inside-out copy in which the corners at one place are joined, so that it stays closed when it is inflated.
void appendOutline(const MeshData& data, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    // Positions are compared on a grid of 1/2000 unit: 0.5 and 0.5001 both round to step 1000 and
    // are joined, although their normals, colours or uvs may differ.
    constexpr float STEPS_PER_UNIT = 2000;
    const size_t first = vertices.size();
    std::map<std::array<int, 3>, std::uint32_t> places;
    std::vector<std::uint32_t> joined;
    for (const Vec3& position : data.positions) {
        const Vec3 step = position * STEPS_PER_UNIT;
        // The size before the push is the index that a new vertex will get; for a known place it
        // is ignored and the earlier index stays.
        const auto [place, isNew] = places.try_emplace({RoundToInt(step.x), RoundToInt(step.y), RoundToInt(step.z)},
                                                       static_cast<std::uint32_t>(vertices.size()));
        if (isNew)
            vertices.push_back({.position = position});
        joined.push_back(place->second);
    }

    std::vector<Vec3> normals(vertices.size() - first);
    for (size_t at = 0; at < data.indices.size(); at += 3) {
        const std::array corners{joined[data.indices[at]], joined[data.indices[at + 1]], joined[data.indices[at + 2]]};
        const Vec3 origin = vertices[corners[0]].position;
        // Both the edges and the result are brought to unit length, so that a triangle counts the
        // same in its corners' normals whatever its size.
        const Vec3 normal = Cross(Normalized(vertices[corners[1]].position - origin),
                                  Normalized(vertices[corners[2]].position - origin));
        for (const std::uint32_t corner : corners)
            normals[corner - first] += Normalized(normal);
        // Reversing the corners turns the winding round, which makes this skin inside out.
        indices.insert(indices.end(), corners.rbegin(), corners.rend());
    }
    for (size_t i = 0; i < normals.size(); ++i)
        vertices[first + i].normal = packNormal(normals[i], true);
}

} // namespace

Handle<Mesh> Mesh::Find(std::string_view name) {
    return &The<MeshLibrary>().Find(name);
}

void Mesh::SetData(MeshData value) {
    const size_t count = value.positions.size();
    // All checks come before the first assignment, so that a throw leaves the old data whole.
    for (const size_t size : {value.normals.size(), value.colors.size(), value.uvs.size(), value.secondUvs.size()})
        if (size != 0 && size != count)
            throw std::invalid_argument("a list of vertex attributes is not as long as the positions");
    if (value.indices.size() % 3 != 0 || std::ranges::any_of(value.indices, [&](size_t i) { return i >= count; }))
        throw std::invalid_argument("the indices are not triangles of the mesh's vertices");

    data = std::move(value);
    revision = NewRevision();
    // Starts at a vertex rather than at the origin, which would otherwise stretch the box of a
    // mesh that lies away from it. Without vertices the box is a point at the origin.
    bounds = {count > 0 ? data.positions.front() : Vec3(0)};
    for (const Vec3& position : data.positions)
        bounds.Encapsulate(position);
    isUploaded = false;
}

void Mesh::Build(bool withOutline, std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) const {
    vertices.clear();
    for (size_t i = 0; i < data.positions.size(); ++i)
        vertices.push_back({data.positions[i], packNormal(attributeAt(data.normals, i, Axis::BACK), false),
                            Rgba::From(attributeAt(data.colors, i)), attributeAt(data.uvs, i),
                            attributeAt(data.secondUvs, i)});
    indices = data.indices;
    if (withOutline)
        appendOutline(data, vertices, indices);
}

int Mesh::Bind(Device& device, bool withOutline) {
    if (!layout) {
        layout = device.Create(GpuObject::Kind::VertexArray);
        vertexBuffer = device.Create(GpuObject::Kind::Buffer);
        indexBuffer = device.Create(GpuObject::Kind::Buffer);
        // New buffers hold nothing, so the upload below must run even if an earlier copy had been
        // made.
        isUploaded = false;
    }
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attribute layout that are set while it is bound.
    glBindVertexArray(layout.Name());

    // An uploaded outline stays when the mesh is next drawn without one, so switching between the
    // two does not upload again.
    if (!isUploaded || (withOutline && !hasOutline)) {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Build(withOutline, vertices, indices);

        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices))), vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                     GL_STATIC_DRAW);
        using Type = AttributeLayout::Type;
        Device::SetLayout(sizeof(Vertex), {{Attribute::Position, 3, offsetof(Vertex, position)},
                                           {Attribute::Normal, 4, offsetof(Vertex, normal), Type::SignedByte},
                                           {Attribute::Color, 4, offsetof(Vertex, color), Type::UnsignedByte},
                                           {Attribute::Uv, 2, offsetof(Vertex, uv)},
                                           {Attribute::SecondUv, 2, offsetof(Vertex, secondUv)}});
        isUploaded = true;
        hasOutline = withOutline;
    }
    // The outline has one reversed triangle for each of the mesh's own: 36 indices become 72.
    // Without it, only the leading 36 are drawn.
    return static_cast<int>(data.indices.size()) * (withOutline ? 2 : 1);
}

} // namespace Tarvo
