/*
 * Finds meshes by name, among built-in shapes made in the constructor and the parts of model
 * files. Find tries the shapes first and then asks GetModel, which reads a file once and keeps it.
 * When a model is first read, GetModel also calls itself for the lighter copies in the
 * neighbouring folders and links their meshes into chains by node name. Those links are plain
 * pointers into the kept models.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Tarvo {

namespace {

constexpr float RADIUS = 0.5f;
/// Beside a model, hold its lighter copies, each lighter than the one before: its meshes are the lighter meshes of
/// the one before's (Mesh::Lighter).
constexpr std::array<std::string_view, 2> LIGHTER_FOLDERS{"far", "farthest"};

std::uint32_t addVertex(MeshData& data, const Vec3& position, const Vec3& normal, Vec2 uv) {
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.uvs.push_back(uv);
    return static_cast<std::uint32_t>(data.positions.size() - 1);
}

/// A point of a face that looks along -Z before it is turned, with the picture upright on it.
std::uint32_t addFlatVertex(MeshData& data, Vec2 point, const Quat& turn = {}, float depth = 0) {
    // The uv's y runs downwards: the upper left corner (-0.5, 0.5) gets (0, 0). A positive depth
    // moves the face outwards, the way it looks.
    return addVertex(data, turn * Vec3(point, -depth), turn * Axis::BACK, {RADIUS + point.x, RADIUS - point.y});
}

MeshData faces(std::initializer_list<Vec3> turns, float depth) {
    MeshData data;
    for (const Vec3& turn : turns) {
        std::uint32_t last = 0;
        // Clockwise from the lower left, as AddQuad needs. Faces share no vertices, so that each
        // keeps its own flat normal; a cube has 24.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            last = addFlatVertex(data, corner * RADIUS, FromEuler(turn), depth);
        data.AddQuad(last - 3, last - 2, last - 1, last);
    }
    return data;
}

MeshData disc() {
    constexpr std::uint32_t SIDES = 20;
    MeshData data;
    for (std::uint32_t side = 0; side < SIDES; ++side) {
        const float angle = 2 * PI * static_cast<float>(side) / SIDES;
        addFlatVertex(data, Vec2(std::sin(angle), std::cos(angle)) * RADIUS);
        // A fan from the first rim vertex, with none in the centre: 20 sides make 18 triangles.
        if (side >= 2)
            data.indices.insert(data.indices.end(), {0, side - 1, side});
    }
    return data;
}

MeshData sphere() {
    constexpr std::uint32_t RINGS = 8;
    constexpr std::uint32_t SIDES = 14;
    MeshData data;
    for (std::uint32_t ring = 0; ring <= RINGS; ++ring) {
        // The last side lies on the first but has x = 1 in its uv instead of 0, so that the
        // picture closes without running backwards over the seam.
        for (std::uint32_t side = 0; side <= SIDES; ++side) {
            const Vec2 uv = Vec2(side, ring) / Vec2(SIDES, RINGS);
            const Vec3 normal = FromEuler({uv.y * 180, uv.x * -360, 0}) * Axis::UP;
            const std::uint32_t at = addVertex(data, normal * RADIUS, normal, uv);
            // A ring has SIDES + 1 = 15 vertices, so `at` - 15 is the one above. For vertex 16 the
            // quad is 15, 0, 1, 16.
            if (ring > 0 && side > 0)
                data.AddQuad(at - 1, at - SIDES - 2, at - SIDES - 1, at);
        }
    }
    return data;
}

} // namespace

MeshLibrary::MeshLibrary() {
    shapes.try_emplace("quad", faces({Vec3(0)}, 0));
    shapes.try_emplace("cube",
                       faces({{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}, RADIUS));
    shapes.try_emplace("disc", disc());
    shapes.try_emplace("sphere", sphere());
}

Mesh& MeshLibrary::Find(std::string_view name) {
    if (const auto shape = shapes.find(name); shape != shapes.end())
        return shape->second;

    // Without a mark, substr takes the whole name as the file and the first part is the answer. A
    // file without parts, or without the named one, ends in the error below.
    const size_t mark = name.find('#');
    if (const std::string_view file = name.substr(0, mark); file.ends_with(".glb"))
        for (const Model::Part& part : GetModel(file).parts)
            if (mark == std::string_view::npos || part.name == name.substr(mark + 1))
                return *part.mesh;
    throw ContentError(fmt::format("there is no mesh \"{}\"", name));
}

const Model& MeshLibrary::GetModel(std::string_view file) {
    if (const auto model = models.find(file); model != models.end())
        return model->second;
    const Assets& assets = The<Assets>();
    // Read runs before anything is stored, so a file that fails is not kept. The reference is used
    // after the nested calls below have added to `models`, so the container must not move its
    // elements.
    Model& model = models.emplace(file, Model::Read(assets, std::string(file))).first->second;
    const std::filesystem::path path(file);
    // A model that is itself a lighter copy, such as "models/far/cow.glb", looks for no others,
    // which ends the recursion.
    if (std::ranges::find(LIGHTER_FOLDERS, path.parent_path().filename().string()) != LIGHTER_FOLDERS.end())
        return model;
    // Each part's mesh, then its lighter copies in turn: a copy takes the mesh of the same node in the next folder.
    std::vector<Mesh*> lightest;
    for (const Model::Part& part : model.parts)
        lightest.push_back(part.mesh.get());
    for (const std::string_view folder : LIGHTER_FOLDERS) {
        const std::string lighter = (path.parent_path() / folder / path.filename()).generic_string();
        // A missing folder or node is passed over: if only "farthest" has the node, the model's
        // own mesh links straight to that copy.
        if (!assets.Locate(lighter))
            continue;
        const Model& copy = GetModel(lighter);
        for (size_t at = 0; at < model.parts.size(); ++at)
            if (const auto match = std::ranges::find(copy.parts, model.parts[at].name, &Model::Part::name);
                match != copy.parts.end()) {
                // Linked before `lightest` moves on; the other way round, the copy would become
                // its own lighter mesh.
                lightest[at]->SetLighter(match->mesh.get());
                lightest[at] = match->mesh.get();
            }
    }
    return model;
}

} // namespace Tarvo
