#include "engine/render/ScenePass.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace Tarvo {

namespace {

/// Up to this size, moving a mesh's vertices ourselves costs less than a draw call.
constexpr size_t MAX_BATCHED_VERTICES = 64;
/// A joined mesh or piece that has not been drawn in this many collections is forgotten.
constexpr size_t JOINED_LIFETIME = 60;
constexpr PropertyId TIME = "_Time";
constexpr PropertyId OUTLINE_WIDTH = "_OutlineWidth";
/// Swells the outline by up to ALARM_WIDTH, as the outlined shaders do.
constexpr PropertyId ALARM = "_Alarm";
constexpr float ALARM_WIDTH = 0.04f;
/// In pixels of the picture drawn. A thinner outline is only a faint fringe, or in a picture drawn smaller than the
/// screen a line broken into dashes, and not worth doubling the triangles for.
constexpr float THINNEST_OUTLINE = 0.7f;
/// A mesh's lighter copies, in turn: each leaves out details of about `detail`, in the mesh's units, and is drawn where
/// they would be fewer than `pixels` of the picture drawn across, or where the whole mesh would be fewer than
/// `wholePixels` of the screen: a small thing can lose more than its details there, as a coin its roundness.
struct LighterCopy {
    float detail;
    float pixels;
    float wholePixels;
};
/// The lighter copy from some 27 m at 540x960, and the farthest (a copy's own lighter copy) from some 62 m, under
/// the fog.
constexpr std::array<LighterCopy, 2> LIGHTER_COPIES{{{0.1f, 1.5f, 20}, {0.3f, 2, 0}}};

/// The global bend of the 3D shaders (shaders/world_effects.inc), read once for a frame's boxes.
struct Bend {
    Vec3 reference, forward, left;
    float spreadZ, spreadX, attenuationZ, attenuationX, curving, directionX, directionZ;

    static Bend Global() {
        const ShaderProperties& globals = ShaderGlobals();
        return {Vec3(globals.GetVector("_RefPos")),     Vec3(globals.GetVector("_RefForward")),
                Vec3(globals.GetVector("_RefVecLeft")), globals.GetFloat("_BendSpreadZ"),
                globals.GetFloat("_BendSpreadX"),       globals.GetFloat("_BendAttenuationZ"),
                globals.GetFloat("_BendAttenuationX"),  globals.GetFloat("_BendCurving"),
                globals.GetFloat("_BendDirectionX"),    globals.GetFloat("_BendDirectionZ")};
    }

    bool IsNone() const { return attenuationZ == 0 && attenuationX == 0; }

    /// The most that the two terms reach within the box, before their signs. Both are convex in the position, so
    /// they are greatest at a corner.
    Vec2 mostTerms(const Box& box) const {
        Vec2 most(0);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 offset = box.center + sign * box.extents - reference;
            const float overZ = std::max(0.0f, std::abs(Dot(offset, forward)) - spreadZ);
            const float overX = std::max(0.0f, std::abs(Dot(offset, left)) - spreadX);
            most = glm::max(most, Vec2(overZ * overZ, overX * overX));
        }
        return most;
    }

    /// How far it may move a point of the box, along each axis, either way.
    Vec3 Reach(const Box& box) const {
        if (IsNone())
            return Vec3(0);
        const Vec2 most = mostTerms(box) * Vec2(std::abs(attenuationZ), std::abs(attenuationX));
        return {most.x * std::abs(curving), most.y * std::abs(directionX) + most.x * std::abs(directionZ),
                most.x * std::abs(directionZ)};
    }

    /// Holds every point of the box where the bend draws it. Each axis moves by the two terms, each between none and
    /// its most, times a factor of either sign.
    Box Bent(const Box& box) const {
        if (IsNone())
            return box;
        const Vec2 most = mostTerms(box) * Vec2(attenuationZ, attenuationX);
        const auto range = [](float term, float factor) {
            const float moved = term * factor;
            return Vec2(std::min(moved, 0.0f), std::max(moved, 0.0f));
        };
        const Vec2 x = range(most.x, curving);
        const Vec2 y = range(most.y, directionX) + range(most.x, directionZ);
        const Vec2 z = range(most.x, directionZ);
        return Box::FromCorners(box.Min() + Vec3(x[0], y[0], z[0]), box.Max() + Vec3(x[1], y[1], z[1]));
    }
};

/// The global fog of the 3D shaders (shaders/world_effects.inc), where it is whole.
struct WholeFog {
    Vec3 reference;
    /// Each vertex at least this far from the reference takes the fog's colour alone; infinite where none does.
    float distance;

    /// Only where the fog is the background's colour is a thing in it drawn as nothing at all.
    static WholeFog Global(const Color& background) {
        const ShaderProperties& globals = ShaderGlobals();
        const float fade = globals.GetFloat("_FadeDist");
        const Vec3 color(globals.GetVector("_FogColor"));
        const bool isWhole =
            fade > 0 && std::abs(globals.GetFloat("_FogStrength") - 1) < 1e-4f &&
            glm::all(glm::lessThan(glm::abs(color - Vec3(background.r, background.g, background.b)), Vec3(0.5f / 255)));
        return {Vec3(globals.GetVector("_RefPos")), isWhole ? fade : std::numeric_limits<float>::infinity()};
    }

    /// Every point of the box: a vertex's fog is that of its place before the bend, and before an outline swells it.
    bool Hides(const Box& box) const { return Distance(box.ClosestPoint(reference), reference) >= distance; }
};

/// A pixel whose centre is inside is drawn; the smoothing reads one more on each side.
constexpr float FOOTPRINT_MARGIN = 2;
/// A mesh with more triangles than this notes its bounds instead of each triangle.
constexpr size_t MOST_TRIANGLES_APART = 4096;

/// The pixels around the box, once projected: all of the target when a corner is behind the eye, since that throws
/// the rest anywhere on it.
PixelRect pixelsAround(const Box& box, const Mat4& viewProjection, glm::ivec2 size) {
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec4 clip = viewProjection * Vec4(box.center + sign * box.extents, 1);
        if (clip.w <= 1e-4f)
            return {0, 0, size.x, size.y};
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(least - FOOTPRINT_MARGIN)), glm::ivec2(0), size);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(most + FOOTPRINT_MARGIN)), glm::ivec2(0), size);
    return {from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
}

/// It tests and writes depth and does not blend, and so can be drawn in any order.
bool isSolid(const ScenePass::Look& look) {
    const DrawState& state = look.material->GetShader()->State();
    return !look.isFaded && state.blend == Blend::None && state.testsDepth && state.writesDepth;
}

float opacityOf(const Material& material) {
    const auto parameter = [&](PropertyId id) {
        const Vec4* value = material.Find(id);
        return value ? *value : Vec4(1);
    };
    return parameter(Property::COLOR).a * parameter(Property::ALPHA).x;
}

} // namespace

ScenePass::ScenePass(Device& device)
    : device(device),
      buffers(device, sizeof(TriangleBatch::Vertex),
              {{Attribute::Position, 3, offsetof(TriangleBatch::Vertex, position)},
               {Attribute::Color, 4, offsetof(TriangleBatch::Vertex, color), AttributeLayout::Type::UnsignedByte},
               {Attribute::Uv, 2, offsetof(TriangleBatch::Vertex, uv)}}) {}

void ScenePass::Draw(const Camera& camera) {
    Collect(camera);
    Clear(camera);
    DrawItems({});
}

void ScenePass::Collect(const Camera& camera, bool upturned, bool fromRest) {
    const SceneObject& placement = camera.Owner();
    isUpturned = upturned;
    viewProjection = (camera.targetTexture ? Mat4(1) : widening) * camera.Projection() *
                     (fromRest ? camera.RestingView() : camera.View());
    if (upturned)
        viewProjection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * viewProjection;
    pixelsPerUnit = camera.Projection()[1][1] * camera.PixelSize().y / 2;
    drawnScale = camera.targetTexture ? 1 : camera.resolutionScale;
    batch.right = placement.Right();
    batch.up = placement.Up();
    batch.forward = placement.Forward();
    batch.eye = placement.Position() - (fromRest ? camera.shake : Vec3(0));
    frameProperties.SetFloat(TIME, static_cast<float>(Time().now));

    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    const Bend bend = Bend::Global();
    const WholeFog fog = WholeFog::Global(camera.background);
    items.clear();
    unlikeMaterials.clear();
    alikeMaterials.clear();
    for (const Renderer* renderer : The<Stage>().renderers) {
        if (renderer->IsEmpty() || !(camera.layerMask >> renderer->Owner().Layer() & 1))
            continue;
        const std::optional<Look> look = lookOf(renderer->SharedMaterial(), renderer->texture);
        if (!look || opacityOf(*look->material) <= 0)
            continue;
        Box bounds = renderer->Bounds();
        // A mesh scaled to nothing, as a target is when it pops in or out, lies on one point and covers no pixel.
        if (renderer->isCulled && renderer->PlacedMesh() && bounds.extents == Vec3(0))
            continue;
        // Drawn in the background's colour over what is further still, and so also in the fog.
        if (renderer->isCulled && fog.Hides(bounds) && isSolid(*look) && readsFog(*look))
            continue;
        // Judged where its shader draws it.
        if (!bend.IsNone() && readsBend(*look))
            bounds = bend.Bent(bounds);
        const float depth = Dot(bounds.center - batch.eye, batch.forward);
        if (std::isnan(depth) || (renderer->isCulled && !frustum.Intersects(bounds)))
            continue;
        // Across, its bounds are at most twice their extents' length.
        if (renderer->isCulled && depth > 0 &&
            2 * glm::length(bounds.extents) * pixelsPerUnit < camera.smallestPixels * depth)
            continue;
        const int queue = std::max(look->material->Queue(), look->isFaded ? RenderQueue::TRANSPARENT : 0);
        items.push_back({renderer, *look, queue, renderer->sortingOrder,
                         queue <= RenderQueue::LAST_SOLID ? depth : -depth, items.size()});
        items.back().alike = *look;
        if (camera.joinsMeshes)
            items.back().alike.material = alikeMaterial(*look->material);
    }
    std::ranges::sort(items, {},
                      [](const Item& item) { return std::tie(item.queue, item.order, item.depth, item.serial); });
    joinsMeshes = camera.joinsMeshes;
    if (joinsMeshes)
        groupLooks();
    if (++collections % JOINED_LIFETIME == 0)
        forgetUnused();
    const auto firstUnsolid = std::ranges::find_if(items, [](const Item& item) { return !isSolid(item.look); });
    solidCount = static_cast<size_t>(firstUnsolid - items.begin());
    footprintSize.reset();
}

const Material* ScenePass::alikeMaterial(const Material& material) {
    if (const auto found =
            std::ranges::find(alikeMaterials, &material, &std::pair<const Material*, const Material*>::first);
        found != alikeMaterials.end())
        return found->second;
    const auto reads = [&](const Material* other) {
        return other->GetShader() == material.GetShader() && other->Queue() == material.Queue() &&
               other->ReadsAlike(material);
    };
    const auto unlike = std::ranges::find_if(unlikeMaterials, reads);
    const Material* alike = unlike != unlikeMaterials.end() ? *unlike : &material;
    if (alike == &material)
        unlikeMaterials.push_back(&material);
    alikeMaterials.emplace_back(&material, alike);
    return alike;
}

void ScenePass::groupLooks() {
    std::vector<Look> looks;
    for (auto first = items.begin(); first != items.end();) {
        auto last = first;
        while (last != items.end() && last->queue == first->queue && last->order == first->order && isSolid(last->look))
            ++last;
        if (last - first > 1) {
            looks.clear();
            for (Item& item : std::ranges::subrange(first, last)) {
                const auto found = std::ranges::find(looks, item.alike);
                item.lookRank = static_cast<size_t>(found - looks.begin());
                if (found == looks.end())
                    looks.push_back(item.alike);
            }
            // The items of a look stay nearest first.
            std::sort(first, last, [](const Item& a, const Item& b) {
                return std::tie(a.lookRank, a.depth, a.serial) < std::tie(b.lookRank, b.depth, b.serial);
            });
        }
        first = last == first ? first + 1 : last;
    }
}

void ScenePass::Clear(const Camera& camera) {
    // The default state writes depth, without which it would not be cleared.
    device.SetState({});
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePass::DrawItems(const std::function<bool(const Item&)>& isDrawn) {
    // Upside down, the triangles that face the eye wind the other way.
    glFrontFace(isUpturned ? GL_CCW : GL_CW);
    for (const Item& item : items)
        if (!isDrawn || isDrawn(item))
            draw(item);
    flushJoined();
    flush();
    glFrontFace(GL_CW);
}

void ScenePass::NoteFootprints(glm::ivec2 size, const TileMask* hidden) {
    footprintSize = size;
    hiddenSquares = hidden;
    footprints.clear();
}

void ScenePass::noteBuiltFootprints(const Item& item, size_t firstIndex) {
    const bool isBent = readsBend(item);
    const Bend bend = isBent ? Bend::Global() : Bend{};
    for (size_t index = firstIndex; index + 2 < batch.indices.size(); index += 3) {
        Box triangle{batch.vertices[batch.indices[index]].position};
        triangle.Encapsulate(batch.vertices[batch.indices[index + 1]].position);
        triangle.Encapsulate(batch.vertices[batch.indices[index + 2]].position);
        if (isBent)
            triangle.extents += bend.Reach(triangle);
        footprints.push_back(pixelsAround(triangle, viewProjection, *footprintSize));
    }
}

bool ScenePass::readsBend(const Item& item) const {
    return readsBend(item.look);
}

bool ScenePass::readsBend(const Look& look) const {
    Program* program = look.material->GetShader()->Compile(device, look.texture != nullptr);
    return program && program->Reads("_BendAttenuationZ");
}

bool ScenePass::readsFog(const Look& look) const {
    Program* program = look.material->GetShader()->Compile(device, look.texture != nullptr);
    return program && program->Reads("_FadeDist");
}

void ScenePass::noteMeshFootprints(const Item& item, const Mesh& mesh) {
    const glm::ivec2 size = *footprintSize;
    if (!item.renderer->isCulled) {
        footprints.push_back({0, 0, size.x, size.y});
        return;
    }
    // How far along each axis of the world the shader may move a vertex from where the mesh puts it. The bounds
    // already take in the renderer's reach.
    const Mat4& model = item.renderer->Owner().LocalToWorld();
    Vec3 moves(0);
    if (item.look.material->GetShader()->DrawsOutline()) {
        const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
        const Vec4* alarm = item.look.material->Find(ALARM);
        moves += (std::max(0.0f, outlineWidth(item)) + (alarm ? alarm->a * ALARM_WIDTH : 0)) * scale;
    }
    Box bounds = item.renderer->Bounds();
    bounds.extents += moves;
    // The bend is greatest at a corner of the box, and so at least as great there as at any vertex.
    if (readsBend(item)) {
        const Vec3 reach = Bend::Global().Reach(bounds);
        moves += reach;
        bounds.extents += reach;
    }
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(item.renderer))
        for (int axis = 0; axis < 3; ++axis)
            moves += glm::abs(Vec3(model[axis])) * meshRenderer->reach[axis];
    const MeshData& data = mesh.GetData();
    if (data.indices.size() > 3 * MOST_TRIANGLES_APART || !noteTriangles(data, model, glm::length(moves)))
        footprints.push_back(pixelsAround(bounds, viewProjection, size));
}

bool ScenePass::noteTriangles(const MeshData& data, const Mat4& model, float moves) {
    // A vertex that moves this far changes its place in clip space by at most `moves` times the length of the row.
    const glm::mat4 rows = glm::transpose(viewProjection);
    const float acrossRate = glm::length(Vec3(rows[0]));
    const float upRate = glm::length(Vec3(rows[1]));
    const float depthRate = glm::length(Vec3(rows[3]));
    const Vec2 half = Vec2(*footprintSize) / 2.0f;
    const Mat4 toClip = viewProjection * model;
    // Each vertex as its least and greatest pixel across and up.
    std::vector<Vec4>& reaches = vertexReaches;
    reaches.clear();
    for (const Vec3& position : data.positions) {
        const Vec4 clip = toClip * Vec4(position, 1);
        const float nearest = clip.w - depthRate * moves;
        if (nearest <= 1e-4f)
            return false;
        const Vec2 ndc = Vec2(clip) / clip.w;
        // Moving sideways shifts the point; moving towards or away from the eye, in proportion to its distance from
        // the middle.
        const Vec2 shift = (Vec2(acrossRate, upRate) + glm::abs(ndc) * depthRate) * moves / nearest;
        const Vec2 pixel = (ndc + 1.0f) * half;
        const Vec2 reach = shift * half + FOOTPRINT_MARGIN;
        reaches.emplace_back(pixel - reach, pixel + reach);
    }
    const glm::ivec2 size = *footprintSize;
    for (size_t index = 0; index + 2 < data.indices.size(); index += 3) {
        const Vec4& a = reaches[data.indices[index]];
        const Vec4& b = reaches[data.indices[index + 1]];
        const Vec4& c = reaches[data.indices[index + 2]];
        const Vec4 least = glm::min(a, glm::min(b, c));
        const Vec4 most = glm::max(a, glm::max(b, c));
        const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(Vec2(least))), glm::ivec2(0), size);
        const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(Vec2(most.z, most.w))), glm::ivec2(0), size);
        if (to.x > from.x && to.y > from.y)
            footprints.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
    }
    return true;
}

std::optional<ScenePass::Look> ScenePass::lookOf(const Material* material, Texture* spareTexture) {
    if (!material || !material->GetShader())
        return std::nullopt;
    Texture* own = material->GetTexture(Property::MAIN_TEXTURE);
    return Look{material, own ? own : spareTexture,
                material->GetShader()->State().blend == Blend::None && opacityOf(*material) < 1};
}

void ScenePass::draw(const Item& item) {
    const bool notesFootprints = footprintSize.has_value();
    const Shader& shader = *item.look.material->GetShader();
    const Mat4& model = item.renderer->Owner().LocalToWorld();
    Mesh* mesh = item.renderer->PlacedMesh();
    if (mesh && mesh->Lighter()) {
        const Vec3& extents = mesh->Bounds().extents;
        const float across = 2 * std::max({extents.x, extents.y, extents.z});
        for (const LighterCopy& copy : LIGHTER_COPIES) {
            if (!mesh->Lighter() ||
                (isAtLeast(model, copy.detail, copy.pixels) && isAtLeast(model, across, copy.wholePixels * drawnScale)))
                break;
            mesh = mesh->Lighter();
        }
    }
    if (notesFootprints && mesh && hiddenSquares) {
        // Its footprint takes in the smoothing's reach, so nothing of it would show.
        const size_t first = footprints.size();
        noteMeshFootprints(item, *mesh);
        if (std::all_of(footprints.begin() + static_cast<std::ptrdiff_t>(first), footprints.end(),
                        [&](const PixelRect& area) { return hiddenSquares->HoldsAll(area); })) {
            footprints.resize(first);
            return;
        }
    } else if (notesFootprints && mesh) {
        noteMeshFootprints(item, *mesh);
    }
    const bool isMirrored = mesh && glm::determinant(glm::mat3(model)) < 0;
    const bool joins =
        !mesh || (shader.IsBatchable() && !isMirrored && mesh->GetData().positions.size() <= MAX_BATCHED_VERTICES);
    // Only one of the two gathers at a time, so that the order of drawing holds.
    const bool joinsInWorld = joinsMeshes && !joins && !isMirrored && isSolid(item.look);
    if (!joinsInWorld || item.alike != joinedLook)
        flushJoined();
    if (joinsInWorld || !joins || item.alike != batchLook)
        flush();
    batchLook = item.alike;

    if (joinsInWorld) {
        joinedLook = item.alike;
        addJoined(item, *mesh, model, shader.DrawsOutline());
    } else if (!mesh) {
        const size_t firstIndex = batch.indices.size();
        item.renderer->Build(batch);
        if (notesFootprints)
            noteBuiltFootprints(item, firstIndex);
    } else if (joins) {
        batch.AddMesh(mesh->GetData(), model);
    } else if (apply(item.look, model)) {
        const bool isTurned = isMirrored != isUpturned;
        glFrontFace(isTurned ? GL_CCW : GL_CW);
        const int indexCount = mesh->Bind(device, shader.DrawsOutline());
        // The outline is the second half of the triangles.
        device.DrawIndexed(shader.DrawsOutline() && !isOutlineVisible(item) ? indexCount / 2 : indexCount);
        glFrontFace(isUpturned ? GL_CCW : GL_CW);
    }
}

const ScenePass::BuiltMesh& ScenePass::builtMesh(const Mesh& mesh, bool withOutline) {
    BuiltMesh& built = builtMeshes[&mesh];
    built.lastUse = collections;
    if (built.revision != mesh.Revision() || built.withOutline != withOutline || built.vertices.empty()) {
        mesh.Build(withOutline, built.vertices, built.indices);
        built.revision = mesh.Revision();
        built.withOutline = withOutline;
    }
    return built;
}

void ScenePass::addJoined(const Item& item, const Mesh& mesh, const Mat4& model, bool withOutline) {
    JoinedPiece& piece = joinedPieces[item.renderer];
    piece.lastUse = collections;
    // Coming into view is no change.
    const bool changes = piece.mesh && (piece.mesh != &mesh || piece.revision != mesh.Revision() ||
                                        piece.model != model || piece.withOutline != withOutline);
    if (changes || !piece.mesh) {
        piece.mesh = &mesh;
        piece.revision = mesh.Revision();
        piece.model = model;
        piece.withOutline = withOutline;
        piece.version = ++pieceVersions;
    }
    piece.isMoving = changes && piece.changedLast;
    piece.changedLast = changes;
    const size_t count = withOutline && !isOutlineVisible(item) ? mesh.GetData().indices.size()
                                                                : mesh.GetData().indices.size() * (withOutline ? 2 : 1);
    joinedPieceList.push_back({&piece, &builtMesh(mesh, withOutline), count});
}

void ScenePass::flushJoined() {
    if (joinedPieceList.empty())
        return;
    // What moves in every frame, as the coins spin, is joined apart and drawn after the rest, which is then drawn
    // again from the driver's copy instead of being made anew each frame for it.
    movingPieceList.clear();
    for (const JoinedPart& part : joinedPieceList)
        if (part.piece->isMoving)
            movingPieceList.push_back(part);
    std::erase_if(joinedPieceList, [](const JoinedPart& part) { return part.piece->isMoving; });
    if (!joinedPieceList.empty())
        drawJoined(joinedPieceList);
    if (!movingPieceList.empty())
        drawJoined(movingPieceList);
    joinedPieceList.clear();
}

void ScenePass::drawJoined(std::span<const JoinedPart> pieces) {
    joinedParts.clear();
    for (const JoinedPart& part : pieces)
        joinedParts.emplace_back(part.piece->version, part.indexCount);
    // Most of what holds still is in view again in the next frame, with the same neighbours.
    auto found = std::ranges::find(joinedDraws, joinedParts, &JoinedDraw::parts);
    const bool isNew = found == joinedDraws.end();
    if (isNew) {
        found = std::ranges::find_if(joinedDraws, [&](const JoinedDraw& draw) { return draw.lastUse != collections; });
        if (found == joinedDraws.end())
            found = joinedDraws.emplace(joinedDraws.end(), joinedBuffers());
        found->parts = joinedParts;
        found->indexCount = 0;
    }
    found->lastUse = collections;
    if (!apply(joinedLook, Mat4(1))) {
        // Made again when it can be drawn.
        found->parts.clear();
    } else if (!isNew) {
        found->buffers.DrawAgain(device, found->indexCount);
    } else {
        size_t vertexCount = 0;
        size_t indexCount = 0;
        for (const JoinedPart& part : pieces) {
            vertexCount += part.mesh->vertices.size();
            indexCount += part.indexCount;
        }
        found->indexCount = static_cast<int>(indexCount);
        // Written where the driver reads them, and else put together here and copied there.
        if (!found->buffers.DrawWritten(device, vertexCount * sizeof(JoinedVertex), indexCount,
                                        [&](std::byte* vertices, std::uint32_t* indices) {
                                            fillJoined(pieces, reinterpret_cast<JoinedVertex*>(vertices), indices);
                                        })) {
            joinedVertices.resize(vertexCount);
            joinedIndices.resize(indexCount);
            fillJoined(pieces, joinedVertices.data(), joinedIndices.data());
            found->buffers.DrawInRoom(device, std::as_bytes(std::span(joinedVertices)), joinedIndices);
        }
    }
}

StreamBuffers ScenePass::joinedBuffers() const {
    return {device,
            sizeof(JoinedVertex),
            {{Attribute::Position, 3, offsetof(JoinedVertex, position)},
             {Attribute::Normal, 4, offsetof(JoinedVertex, normal)},
             {Attribute::Color, 4, offsetof(JoinedVertex, color), AttributeLayout::Type::UnsignedByte},
             {Attribute::Uv, 2, offsetof(JoinedVertex, uv)}}};
}

void ScenePass::fillJoined(std::span<const JoinedPart> pieces, JoinedVertex* vertices, std::uint32_t* indices) {
    // As the driver reads a normal of signed bytes.
    const auto unpacked = [](std::int8_t value) { return std::max(static_cast<float>(value) / 127.0f, -1.0f); };
    std::uint32_t offset = 0;
    for (const JoinedPart& part : pieces) {
        const Mat4& model = part.piece->model;
        const glm::mat3 turn(model);
        for (const MeshVertex& vertex : part.mesh->vertices) {
            const Vec3 normal(unpacked(vertex.normal[0]), unpacked(vertex.normal[1]), unpacked(vertex.normal[2]));
            *vertices++ = {Vec3(model * Vec4(vertex.position, 1)), Vec4(turn * normal, unpacked(vertex.normal[3])),
                           vertex.color, vertex.uv};
        }
        for (size_t i = 0; i < part.indexCount; ++i)
            *indices++ = part.mesh->indices[i] + offset;
        offset += static_cast<std::uint32_t>(part.mesh->vertices.size());
    }
}

void ScenePass::forgetUnused() {
    const auto isOld = [&](const auto& entry) { return entry.second.lastUse + JOINED_LIFETIME < collections; };
    std::erase_if(joinedPieces, isOld);
    std::erase_if(builtMeshes, isOld);
    std::erase_if(joinedDraws, [&](const JoinedDraw& draw) { return draw.lastUse + JOINED_LIFETIME < collections; });
}

float ScenePass::outlineWidth(const Item& item) {
    const Vec4* own = item.look.material->Find(OUTLINE_WIDTH);
    const Vec4* width = own ? own : item.look.material->GetShader()->Defaults().Find(OUTLINE_WIDTH);
    return width ? width->x : -1;
}

bool ScenePass::isAtLeast(const Mat4& model, float size, float pixels) const {
    const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
    const float distance = (viewProjection * model[3]).w;
    return size * scale * pixelsPerUnit * drawnScale >= pixels * distance;
}

bool ScenePass::isOutlineVisible(const Item& item) const {
    const float width = outlineWidth(item);
    return width < 0 || isAtLeast(item.renderer->Owner().LocalToWorld(), width, THINNEST_OUTLINE);
}

bool ScenePass::apply(const Look& look, const Mat4& model) {
    Shader& shader = *look.material->GetShader();
    Program* program = shader.Compile(device, look.texture != nullptr);
    if (!program)
        return false;
    DrawState state = shader.State();
    if (look.isFaded)
        state.blend = Blend::Alpha;
    device.SetState(state);
    program->Use(device, {look.material, &frameProperties, &ShaderGlobals(), &shader.Defaults()}, look.texture);
    program->SetMatrices(model, viewProjection);
    return true;
}

void ScenePass::flush() {
    if (!batch.indices.empty() && apply(batchLook, Mat4(1)))
        buffers.Draw(device, std::as_bytes(std::span(batch.vertices)), batch.indices);
    batch.Clear();
}

void ScenePass::WarmUp(bool onlyUnsolid) {
    warmLooks[onlyUnsolid].clear();
    int budget = std::numeric_limits<int>::max();
    warmAll(onlyUnsolid, budget);
}

bool ScenePass::WarmUpSome(int budget, bool onlyUnsolid, std::optional<WarmDeadline> until) {
    return warmAll(onlyUnsolid, budget, until);
}

bool ScenePass::warmAll(bool onlyUnsolid, int& budget, std::optional<WarmDeadline> until) {
    // A camera that joins meshes draws the solid ones through buffers of another layout.
    const std::vector<Handle<Camera>> cameras = The<Scenes>().FindComponents<Camera>(Search::All);
    const bool joins = std::ranges::any_of(cameras, [](const Handle<Camera>& camera) { return camera->joinsMeshes; });
    std::set<WarmLook> met;
    // Going over every renderer takes some milliseconds in the run: while the looks come cheap, from the driver's
    // cache, one pass draws as many as fit in the time.
    bool isLate = false;
    const auto visit = [&](const std::optional<Look>& look, Mesh* mesh) {
        if (!look)
            return;
        const WarmWay way = !mesh ? WarmWay::Batch : joins && isSolid(*look) ? WarmWay::MeshAndJoined : WarmWay::Mesh;
        const WarmLook key{look->material->GetShader().Get(), look->texture, way};
        met.insert(key);
        if (budget <= 0 || (!bindsEveryMesh && warmLooks[onlyUnsolid].contains(key)))
            return;
        if (until && (isLate || std::chrono::steady_clock::now() >= *until)) {
            // Left for the next step, unless it was drawn already.
            isLate = isLate || !warmLooks[onlyUnsolid].contains(key);
            return;
        }
        if (warmUp(*look, mesh, way, onlyUnsolid))
            --budget;
    };
    Assets& assets = The<Assets>();
    for (const auto& [file, model] : The<MeshLibrary>().Models())
        for (const Model::Part& part : model.parts)
            visit(lookOf(assets.Load<Material>(part.material), nullptr), part.mesh.get());

    for (const Handle<Renderer>& renderer : The<Scenes>().FindComponents<Renderer>(Search::All))
        visit(lookOf(renderer->SharedMaterial(), renderer->texture), renderer->PlacedMesh());

    // Effects that do not exist yet: any of the stock materials, bare or with a picture. The picture lasts, since the
    // looks already warmed are known by their texture.
    if (!warmPicture) {
        warmPicture = std::make_unique<Texture>(Image::Blank(2, 2));
        warmPicture->SetMipmapped(true);
    }
    for (const Handle<Material>& material : assets.LoadFolder<Material>("materials"))
        for (Texture* texture : {static_cast<Texture*>(nullptr), warmPicture.get()})
            if (const auto look = lookOf(material, texture); look && material->GetShader()->IsBatchable())
                visit(look, nullptr);
    lookCount[onlyUnsolid] = static_cast<int>(met.size());
    return budget > 0 && !isLate;
}

bool ScenePass::warmUp(Look look, Mesh* mesh, WarmWay way, bool onlyUnsolid) {
    const Shader& shader = *look.material->GetShader();
    const int indexCount = mesh ? mesh->Bind(device, shader.DrawsOutline()) : 0;
    // Thousands of renderers share a few dozen looks, and a software driver holds memory for each draw call.
    if (!warmLooks[onlyUnsolid].emplace(&shader, look.texture, way).second)
        return false;
    ++warmedCount;
    for (const bool isFaded : {false, shader.State().blend == Blend::None}) {
        look.isFaded = isFaded;
        if (onlyUnsolid && isSolid(look))
            continue;
        if (mesh && apply(look, glm::scale(Mat4(1), Vec3(0))))
            device.DrawIndexed(std::min(3, indexCount));
        if (way == WarmWay::MeshAndJoined && !isFaded && apply(look, Mat4(1))) {
            if (!warmJoined)
                warmJoined.emplace(joinedBuffers());
            const std::array<JoinedVertex, 3> nothing{};
            constexpr std::array<std::uint32_t, 3> INDICES{0, 1, 2};
            warmJoined->Draw(device, std::as_bytes(std::span(nothing)), INDICES);
        }
        if (!mesh || shader.IsBatchable()) {
            batchLook = look;
            batch.AddSprite({}, {}, {}, Colors::WHITE);
            flush();
        }
    }
    return true;
}

} // namespace Tarvo
