/*
 * Turns the bytes of a binary glTF file into a Model: a tree of node records, and a Mesh for each
 * primitive that a node draws. Model::Read parses the bytes and hands the result to a ModelReader,
 * which walks the scene depth first and adds parts as it meets them; the records refer to those
 * parts by file and part name. Positions, normals and rotations are mirrored in z on the way, and
 * vertex colours go from linear to sRGB. Whatever is thrown once the bytes are in hand comes out
 * as a ContentError.
 */
#include "engine/render/Model.h"

#include "engine/assets/Assets.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Tarvo {

namespace {

constexpr std::string_view DEFAULT_MATERIAL = "materials/toon";
/// glTF is right-handed.
constexpr Vec3 MIRROR{1, 1, -1};

// Vertex colours in glTF are linear. 0.5 becomes about 0.735; 0 and 1 stay as they are.
float linearToSrgb(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

Data toData(const Vec3& v) {
    return Data::List{double(v.x), double(v.y), double(v.z)};
}

// Copies the bytes out because they need not be aligned for T. A normalized integer is divided by
// its type's greatest value, so a byte of 51 gives 0.2.
template <class T>
double load(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? double(value) / std::numeric_limits<T>::max() : double(value);
}

/// Walks one parsed file. The parser checks none of the numbers that refer to other things, so this does.
class ModelReader {
public:
    ModelReader(const Assets& assets, const std::string& file, const tinygltf::Model& gltf)
        : assets(assets), file(file), gltf(gltf), visited(gltf.nodes.size()) {}

    Model Read() {
        // The parser leaves defaultScene at -1 when the file names none, and the first scene is
        // then taken. A file without scenes throws here.
        const tinygltf::Scene& scene = gltf.scenes.at(std::max(gltf.defaultScene, 0));
        model.description =
            Data::Record{{"name", std::filesystem::path(file).stem().string()}, {"children", readNodes(scene.nodes)}};
        // A part holds a unique_ptr, so the model can only be moved out, and a reader serves for
        // one Read.
        return std::move(model);
    }

private:
    Data readNodes(const std::vector<int>& indices) {
        Data::List nodes;
        for (const int index : indices) {
            // `at` also throws for an index outside the nodes, which is why plain indexing will do
            // below. Refusing a second visit ends the recursion when a node is its own descendant.
            if (visited.at(index))
                throw std::runtime_error("a node has two parents");
            visited[index] = true;
            nodes.push_back(readNode(gltf.nodes[index], index));
        }
        return nodes;
    }

    Data readNode(const tinygltf::Node& node, int index) {
        const std::string name = node.name.empty() ? fmt::format("Node{}", index) : node.name;
        Data::Record record{{"name", name}};
        if (!node.matrix.empty())
            throw std::runtime_error("export the nodes with translation, rotation and scale, not with a matrix");
        // The parser leaves these lists empty when the file lacks them, and the record then has no
        // such field.
        if (const auto& t = node.translation; t.size() == 3)
            record.emplace_back("position", toData(Vec3(t[0], t[1], t[2]) * MIRROR));
        // The file's order is x, y, z, w, while the constructor takes w first. Mirroring z turns
        // rotations about x and y the other way and keeps those about z, hence the two signs.
        if (const auto& q = node.rotation; q.size() == 4)
            record.emplace_back("rotation", toData(ToEuler(Quat(glm::dquat(q[3], -q[0], -q[1], q[2])))));
        // Not mirrored: a scale along the axes is the same on either side of the mirror.
        if (const auto& s = node.scale; s.size() == 3)
            record.emplace_back("scale", toData(Vec3(s[0], s[1], s[2])));
        if (node.mesh >= 0)
            record.emplace_back("components", readRenderers(gltf.meshes.at(node.mesh), name));
        record.emplace_back("children", readNodes(node.children));
        return record;
    }

    // Gives each primitive a part and a component of its own. On a node "Body", three primitives
    // make the parts "Body", "Body/1" and "Body/2", drawn by "MeshRenderer", "MeshRenderer#1" and
    // "MeshRenderer#2".
    Data readRenderers(const tinygltf::Mesh& mesh, const std::string& nodeName) {
        Data::Record components;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const size_t number = components.size();
            Model::Part& part = model.parts.emplace_back();
            part.name = number == 0 ? nodeName : fmt::format("{}/{}", nodeName, number);
            part.material = materialOf(primitive);
            part.mesh = std::make_unique<Mesh>(readMesh(primitive));
            components.emplace_back(number == 0 ? "MeshRenderer" : fmt::format("MeshRenderer#{}", number),
                                    Data::Record{{"mesh", file + "#" + part.name}, {"material", part.material}});
        }
        return components;
    }

    // The file's material serves only as a name: it is used when an asset of that name exists, and
    // the default stands in otherwise.
    std::string materialOf(const tinygltf::Primitive& primitive) const {
        if (primitive.material >= 0)
            if (std::string path = "materials/" + gltf.materials.at(primitive.material).name;
                assets.Locate(path + ".json"))
                return path;
        return std::string(DEFAULT_MATERIAL);
    }

    MeshData readMesh(const tinygltf::Primitive& primitive) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0)
            throw std::runtime_error("only indexed triangles are supported");
        // An attribute that the primitive lacks gives an empty list, and so an empty array in the
        // mesh.
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector<glm::dvec4>() : readAccessor(found->second);
        };

        MeshData data;
        for (const auto& value : attribute("POSITION"))
            data.positions.push_back(Vec3(value) * MIRROR);
        for (const auto& value : attribute("NORMAL"))
            data.normals.push_back(Vec3(value) * MIRROR);
        for (const auto& value : attribute("TEXCOORD_0"))
            data.uvs.emplace_back(value);
        for (const auto& value : attribute("TEXCOORD_1"))
            data.secondUvs.emplace_back(value);
        // Alpha is not a colour level and stays linear; it is 1 where the file stores three
        // components.
        for (const Vec4 value : attribute("COLOR_0"))
            data.colors.push_back({linearToSrgb(value.r), linearToSrgb(value.g), linearToSrgb(value.b), value.a});
        for (const auto& value : readAccessor(primitive.indices))
            data.indices.push_back(static_cast<std::uint32_t>(RoundToInt(value.x)));
        // glTF winds its front faces anticlockwise.
        for (size_t at = 0; at + 2 < data.indices.size(); at += 3)
            std::swap(data.indices[at], data.indices[at + 2]);
        return data;
    }

    /// Components that the accessor lacks are 0, and 1 for the fourth.
    std::vector<glm::dvec4> readAccessor(int index) const {
        const tinygltf::Accessor& accessor = gltf.accessors.at(index);
        const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = gltf.buffers.at(view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // The parser's helpers return -1 for what they don't know. More than four components would
        // run past the dvec4 that each element is read into.
        if (components < 1 || components > 4 || size < 1 || stride < 1 || accessor.sparse.isSparse)
            throw std::runtime_error("an accessor is of an unsupported kind");
        const size_t start = view.byteOffset + accessor.byteOffset;
        // A count of 0 is refused first, since count - 1 would wrap, and the single numbers are
        // compared before they are added up. The last element needs only its own bytes, not a
        // whole stride: three float positions at a stride of 32 need 2 * 32 + 12 = 76.
        if (accessor.count == 0 || std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() ||
            start + (accessor.count - 1) * stride + static_cast<size_t>(components) * size > buffer.size())
            throw std::runtime_error("an accessor leaves its buffer");

        std::vector<glm::dvec4> values(accessor.count, glm::dvec4(0, 0, 0, 1));
        for (size_t i = 0; i < values.size(); ++i)
            for (int c = 0; c < components; ++c)
                values[i][c] = readNumber(&buffer[start + i * stride + static_cast<size_t>(c) * size], accessor);
        return values;
    }

    static double readNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return load<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return load<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return load<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // An infinity or a NaN falls through to the throw, as the component types without a
            // case do.
            if (const double value = load<float>(bytes, false); std::isfinite(value))
                return value;
            break;
        default:
            break;
        }
        throw std::runtime_error("an accessor holds something that is not a number");
    }

    const Assets& assets;
    const std::string& file;
    const tinygltf::Model& gltf;
    // One flag for each node of the file, kept for the whole walk.
    std::vector<bool> visited;
    Model model;
};

} // namespace

Model Model::Read(const Assets& assets, const std::string& file) {
    // Outside the try, so that a failure to read the file keeps its own message.
    const std::string bytes = assets.ReadFile(file);
    try {
        tinygltf::Model gltf;
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size())))
            throw std::runtime_error(error.substr(0, error.find('\n')));
        return ModelReader(assets, file, gltf).Read();
    } catch (const std::exception& failure) {
        throw ContentError(fmt::format("{}: the model is damaged ({})", file, failure.what()));
    }
}

} // namespace Tarvo
