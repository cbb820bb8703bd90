#pragma once

#include "engine/render/Device.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/TileMask.h"
#include "engine/render/TriangleBatch.h"

#include <chrono>
#include <functional>
#include <set>
#include <unordered_map>

namespace Tarvo {

using WarmDeadline = std::chrono::steady_clock::time_point;

class Material;
class Mesh;

/// Draws what one camera sees: it culls, sorts, and joins neighbours that look alike into one draw call.
class ScenePass {
public:
    explicit ScenePass(Device& device);

    /// All that draws must share to be joined.
    struct Look {
        const Material* material = nullptr;
        Texture* texture = nullptr;
        /// A solid material that is less than opaque at present.
        bool isFaded = false;

        bool operator==(const Look&) const = default;
    };

    struct Item {
        const Renderer* renderer;
        Look look;
        int queue;
        int order;
        /// Grows in drawing order.
        float depth;
        /// Keeps the order of equals the same from frame to frame.
        size_t serial;
        /// With a camera that joins meshes: among the solid items of its queue and order, where its look first came.
        size_t lookRank = 0;
        /// The look whose draws it shares: its own, or with a camera that joins alike materials, that of the first
        /// material of the frame that reads the same as its own.
        Look alike;
    };

    /// Clears the bound framebuffer and draws into it.
    void Draw(const Camera& camera);
    /// Draws nothing, in each way that the game's materials can draw: drivers generate their code at the first draw,
    /// for each kind of target. `onlyUnsolid` leaves out the ways of the solid items (IsSolid).
    void WarmUp(bool onlyUnsolid = false);
    /// The same, a few looks at a time: it draws at most `budget` that have not been drawn since the last WarmUp, and
    /// none once the clock has passed `until`, and answers whether none is left.
    bool WarmUpSome(int budget, bool onlyUnsolid = false, std::optional<WarmDeadline> until = {});
    /// Whether a warm-up binds the mesh of every renderer, which uploads it, or only those of the looks that it draws:
    /// after the first, a warm-up for scenes loaded since leaves what it does not draw to be uploaded when it is.
    void SetBindsEveryMesh(bool value) { bindsEveryMesh = value; }
    /// How many looks the warm-ups have drawn, ever.
    int WarmedCount() const { return warmedCount; }
    /// The share of the looks that the warm-ups have drawn, as far as they have counted them; 0 before they have.
    float WarmedShare(bool onlyUnsolid = false) const {
        const int count = lookCount[onlyUnsolid];
        return count > 0 ? std::min(1.0f, static_cast<float>(warmLooks[onlyUnsolid].size()) / count) : 0;
    }

    /// The three steps of Draw, for a caller that draws the items in parts. `upturned` draws the picture upside down,
    /// into a target that keeps its rows from the top (RenderTarget::BindForScreen). `fromRest` sees from where a
    /// shaken camera rests (Camera::shake).
    void Collect(const Camera& camera, bool upturned = false, bool fromRest = false);
    /// Applied to the projection of a camera that draws to the screen: it widens the view from the camera's own
    /// picture to a larger one around it.
    void SetWidening(const Mat4& matrix) { widening = matrix; }
    /// Whether the items collected last are drawn upside down.
    bool IsUpturned() const { return isUpturned; }
    void Clear(const Camera& camera);
    /// Those of the collected items, in their order, for which `isDrawn` answers true.
    void DrawItems(const std::function<bool(const Item&)>& isDrawn);
    /// From the next DrawItems on, notes the pixels of a target of this size that each drawn item may change, until
    /// StopNotingFootprints.
    /// With `hidden`, squares of that target in which nothing drawn will show, a mesh all of whose footprint lies in
    /// them is left out.
    void NoteFootprints(glm::ivec2 size, const TileMask* hidden = nullptr);
    void StopNotingFootprints() {
        footprintSize.reset();
        hiddenSquares = nullptr;
    }
    /// Since NoteFootprints: what the items drawn since may have changed, smoothing included.
    std::span<const PixelRect> Footprints() const { return footprints; }

    /// In drawing order.
    const std::vector<Item>& Items() const { return items; }
    /// It is among the first items, which are solid and test and write depth, and so could be drawn in any order. The
    /// rest begins with the first item that blends or leaves depth alone, since from there on the order counts.
    bool IsSolid(const Item& item) const { return &item < items.data() + solidCount; }
    const Mat4& ViewProjection() const { return viewProjection; }
    /// Those of the triangles that were built into the batch from this index on.
    void noteBuiltFootprints(const Item& item, size_t firstIndex);
    /// The first material of the frame that reads as this one does.
    const Material* alikeMaterial(const Material& material);
    /// Its shader bends the world, and so moves vertices from where they are put.
    bool readsBend(const Item& item) const;
    bool readsBend(const Look& look) const;
    bool readsFog(const Look& look) const;

private:
    /// How a warm-up draws a look: in a batch, on a mesh, or on a mesh and also joined with others in the world's
    /// frame, whose vertices the driver reads in another layout, for which it makes code of its own.
    enum class WarmWay { Batch, Mesh, MeshAndJoined };
    using WarmLook = std::tuple<const Shader*, const Texture*, WarmWay>;
    /// A vertex of meshes joined in the world's frame. Its normal keeps the placement's scale, by which the outline
    /// grows as it would on the mesh itself. No solid shader reads second texture coordinates.
    struct JoinedVertex {
        Vec3 position;
        Vec4 normal;
        Rgba color;
        Vec2 uv;
    };
    /// Where a renderer's mesh was last placed in the world's frame.
    struct JoinedPiece {
        const Mesh* mesh = nullptr;
        std::uint64_t revision = 0;
        Mat4 model{1};
        bool withOutline = false;
        size_t lastUse = 0;
        /// Never the same twice, so that a joined draw knows whether it holds this placement.
        std::uint64_t version = 0;
        /// Whether it changed the last time it was joined, and this time too, as a spinning coin does.
        bool changedLast = false;
        bool isMoving = false;
    };
    /// A mesh's vertices as the driver gets them.
    struct BuiltMesh {
        std::uint64_t revision = 0;
        bool withOutline = false;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        size_t lastUse = 0;
    };

    /// A piece of a joined draw, with its mesh and index count.
    struct JoinedPart {
        const JoinedPiece* piece;
        const BuiltMesh* mesh;
        size_t indexCount;
    };
    /// What one joined draw holds: each piece's version and how many of its indices.
    using JoinedParts = std::vector<std::pair<std::uint64_t, size_t>>;
    /// The driver's copy of a joined draw, which is drawn again while the same pieces come in the same places.
    struct JoinedDraw {
        explicit JoinedDraw(StreamBuffers buffers) : buffers(std::move(buffers)) {}
        StreamBuffers buffers;
        JoinedParts parts;
        int indexCount = 0;
        size_t lastUse = 0;
    };

    /// Puts the solid items of each queue and order that share a look next to each other, nearest look first.
    void groupLooks();
    void addJoined(const Item& item, const Mesh& mesh, const Mat4& model, bool withOutline);
    const BuiltMesh& builtMesh(const Mesh& mesh, bool withOutline);
    void flushJoined();
    /// Draws those pieces joined, again from the driver's copy where it holds them.
    void drawJoined(std::span<const JoinedPart> parts);
    /// Writes the vertices and indices of those pieces.
    static void fillJoined(std::span<const JoinedPart> parts, JoinedVertex* vertices, std::uint32_t* indices);
    /// Forgets the meshes and pieces that have not been drawn for a while.
    void forgetUnused();
    /// Those of a mesh: each of its triangles, or its bounds when it has very many.
    void noteMeshFootprints(const Item& item, const Mesh& mesh);
    /// Those of each triangle of the placed mesh, whose vertices the shader may move as far as `moves`, in any
    /// direction. False, having noted nothing, when a vertex may come too near the eye.
    bool noteTriangles(const MeshData& data, const Mat4& model, float moves);
    static std::optional<Look> lookOf(const Material* material, Texture* spareTexture);
    void draw(const Item& item);
    /// In the mesh's units; below 0 when it has none.
    static float outlineWidth(const Item& item);
    bool isOutlineVisible(const Item& item) const;
    /// Whether something of this size in the placed mesh's units is at least that many pixels of the picture drawn
    /// across at its origin.
    bool isAtLeast(const Mat4& model, float size, float pixels) const;
    bool apply(const Look& look, const Mat4& model);
    void flush();
    /// False when the budget or the time is spent.
    bool warmAll(bool onlyUnsolid, int& budget, std::optional<WarmDeadline> until = {});
    /// False when it had been drawn already.
    bool warmUp(Look look, Mesh* mesh, WarmWay way, bool onlyUnsolid);
    /// Buffers in the layout of JoinedVertex.
    StreamBuffers joinedBuffers() const;

    Device& device;
    StreamBuffers buffers;
    std::vector<Item> items;
    size_t solidCount = 0;
    bool isUpturned = false;
    std::optional<glm::ivec2> footprintSize;
    const TileMask* hiddenSquares = nullptr;
    std::vector<PixelRect> footprints;
    std::vector<Vec4> vertexReaches;
    TriangleBatch batch;
    Look batchLook;
    /// Of this frame, each material that reads unlike those before it, and the alike one found for each material.
    std::vector<const Material*> unlikeMaterials;
    std::vector<std::pair<const Material*, const Material*>> alikeMaterials;
    bool joinsMeshes = false;
    std::vector<JoinedDraw> joinedDraws;
    /// The pieces of the draw being gathered.
    std::vector<JoinedPart> joinedPieceList;
    /// Those of them that move in every frame.
    std::vector<JoinedPart> movingPieceList;
    JoinedParts joinedParts;
    std::vector<JoinedVertex> joinedVertices;
    std::vector<std::uint32_t> joinedIndices;
    Look joinedLook;
    std::uint64_t pieceVersions = 0;
    std::unordered_map<const Renderer*, JoinedPiece> joinedPieces;
    std::unordered_map<const Mesh*, BuiltMesh> builtMeshes;
    /// Counts the collections, by which pieces are forgotten.
    size_t collections = 0;
    Mat4 viewProjection{1};
    Mat4 widening{1};
    /// Of the screen, at a distance of one unit.
    float pixelsPerUnit = 1;
    /// The picture drawn is smaller than the screen by the camera's `resolutionScale`.
    float drawnScale = 1;
    ShaderProperties frameProperties;
    /// What the latest warm-up has drawn: a shader, a texture, and how; for all items, and for those that are not
    /// solid only.
    std::array<std::set<WarmLook>, 2> warmLooks;
    int warmedCount = 0;
    bool bindsEveryMesh = true;
    /// Of the looks that the latest gradual warm-up met, drawn or not.
    std::array<int, 2> lookCount{};
    /// The picture that the stock materials are warmed up with.
    std::unique_ptr<Texture> warmPicture;
    /// Buffers of the joined draws' layout, for the warm-up; made when a camera first joins meshes.
    std::optional<StreamBuffers> warmJoined;
};

} // namespace Tarvo
