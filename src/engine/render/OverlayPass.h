#pragma once

#include "engine/render/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TileMask.h"

namespace Tarvo {

/// Draws the overlay's batches into the bound framebuffer.
class OverlayPass final : public OverlayPainter {
public:
    explicit OverlayPass(Device& device);

    /// The screen is `area` of the bound framebuffer, whose whole is `surface`. With a `clip`, in the framebuffer's
    /// pixels, only what lies within it is drawn, as it would be drawn whole.
    void Begin(const PixelRect& area, const PixelRect& surface, std::optional<PixelRect> clip = {});
    void Draw(const OverlayBatch& batch) override;
    /// Draws what the last batch left to be drawn.
    void End();
    void WarmUp();

private:
    /// What a batch reads. Software pays for every texture that a shader names, so each case has its own.
    enum Source { PICTURE = 1, GLYPHS = 2 };
    /// A picture that is blended in its shader over `ground`, and written over what is there.
    static constexpr int GROUNDED = 4;

    struct Bounds {
        Vec2 least;
        Vec2 most;
        bool Meets(const Bounds& other) const {
            return glm::all(glm::lessThanEqual(least, other.most)) && glm::all(glm::lessThanEqual(other.least, most));
        }
    };

    /// Those of the batch's triangles that `part` names, read from the batch's `vertices`. An opaque part is drawn
    /// over what is there, without blending.
    void drawPart(const OverlayBatch& batch, int sources, std::span<const std::byte> vertices,
                  std::span<const std::uint32_t> part, bool isOpaque = false);
    /// The flat colour that the batch leaves over the whole surface, if it ends with a rectangle of one.
    std::optional<Vec4> groundLeft(const OverlayBatch& batch) const;
    /// Whatever the batch's `hidden` holds is left out of a picture of two triangles that meets it, which is then drawn
    /// in pieces. The pieces of both triangles share their corners where they meet, so that no pixel is drawn twice
    /// or left out.
    std::span<const std::uint32_t> cutOut(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> part);
    /// Draws the rectangle that left `ground`, if it is kept back.
    void drawGround();
    /// Draws an opaque picture of two triangles that make a rectangle straight on the screen by copying the pixels that
    /// it gave in the frame before, when it is the same: they depend on it alone. True when it was drawn here.
    bool drawKept(const OverlayBatch& batch, std::span<const OverlayVertex> vertices,
                  std::span<const std::uint32_t> part, int sources);
    /// The pictures of `part`, in runs of large opaque triangles and of the others.
    void drawPictures(const OverlayBatch& batch, std::span<const std::byte> vertices,
                      std::span<const std::uint32_t> part, std::uint32_t first);

    Device& device;
    StreamBuffers buffers;
    /// By combination of sources, and GROUNDED.
    std::array<Handle<Shader>, 5> shaders;
    ShaderProperties properties;
    PixelRect viewport;
    PixelRect surface;
    std::optional<PixelRect> clip;
    /// The surface, in the screen's pixels.
    Vec2 surfaceLeast;
    Vec2 surfaceMost;
    /// The colour of every pixel of the surface, when the last batch left one, multiplied by its alpha. A picture of
    /// two triangles over it is then blended in the shader, so that the rasteriser writes it over what is there and
    /// leaves out what it hides: a blended pixel costs far more. The pictures are the same but for rounding.
    std::optional<Vec4> ground;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> pictureIndices;
    std::vector<std::uint32_t> glyphIndices;
    std::vector<Bounds> glyphBounds;
    std::vector<std::uint32_t> run;
    /// The holes that the batch being drawn meets, if it is a picture of two triangles.
    std::vector<OverlayHole> holes;
    /// The rectangle of one colour that left `ground`, kept back until the next batch: a picture blended over it in its
    /// shader that covers the whole surface hides all of it.
    std::vector<OverlayVertex> groundVertices;
    Vec4 groundColor{0};
    std::optional<PixelRect> groundScissor;
    std::vector<OverlayVertex> pieceVertices;
    /// A plain batch's vertices, blended over the ground.
    std::vector<OverlayVertex> laidVertices;
    std::vector<std::uint32_t> pieceIndices;

    /// An opaque picture as it was drawn, and once it has been drawn the same in two frames, the pixels that it gave.
    struct KeptPicture {
        std::array<OverlayVertex, 6> corners;
        const Texture* picture = nullptr;
        std::uint64_t revision = 0;
        RenderTarget pixels;
        bool isKept = false;
        bool isMet = true;
    };
    /// The few met in the last whole frame.
    std::vector<std::unique_ptr<KeptPicture>> keptPictures;
    /// Whether the bound framebuffer is the screen, which alone keeps pictures.
    bool isOnScreen = false;
};

/// The overlay's batches of a frame, kept to be drawn after the scene, and what of them an opaque picture over the
/// whole screen hides.
class OverlayRecording final : public OverlayPainter {
public:
    void Clear();
    void Draw(const OverlayBatch& batch) override;
    /// Whether a picture covers the whole of a screen of that size, so that nothing under it shows.
    bool CoversScreen(Vec2 size);
    /// From the last picture that covers the screen, if any, leaving out the triangles that a later opaque one hides.
    void DrawInto(OverlayPainter& painter) const;
    /// How many pixels its triangles cover, counted once for each triangle.
    float Pixels() const;
    /// Marks what may be drawn otherwise than `before` drew it: where a triangle, its picture or its scissor differs,
    /// as it lies now and as it lay then. `offset` takes the screen's pixels to the mask's.
    void MarkChanges(const OverlayRecording& before, TileMask& mask, glm::ivec2 offset) const;
    /// How many of its batches lie partly in `area`, which `offset` takes the screen's pixels to.
    size_t BatchesMeeting(const PixelRect& area, glm::ivec2 offset) const;
    size_t BatchCount() const { return count; }
    /// Marks the squares that an opaque triangle, or an opaque quad of two, covers whole: nothing under them shows.
    /// With a `turnedHeight`, the mask's rows run from the top of a picture of that height, as the scene keeps them.
    void MarkCovered(TileMask& mask, glm::ivec2 offset, int turnedHeight = 0) const;

private:
    struct Batch {
        std::vector<OverlayVertex> vertices;
        std::vector<std::uint32_t> indices;
        Texture* picture = nullptr;
        Texture* glyphs = nullptr;
        /// Of the textures as they were drawn: one that changes, or another at the same address, has another.
        std::uint64_t pictureRevision = 0;
        std::uint64_t glyphsRevision = 0;
        std::optional<PixelRect> scissor;
        bool isPlain = false;
        /// Those of its indices that DrawInto draws, when a later opaque picture hides some of them.
        mutable std::vector<std::uint32_t> shown;
        mutable bool isAnyHidden = false;
    };

    /// Finds what of each batch a later opaque picture hides.
    void findHidden() const;

    std::vector<Batch> batches;
    size_t count = 0;
    /// An opaque triangle, or a quad of two, and where it is drawn: in a batch, from a corner of its indices.
    struct Cover {
        size_t batch;
        size_t corner;
        std::array<Vec2, 4> corners;
        size_t cornerCount;
        /// Of the box around it.
        Vec2 least;
        Vec2 most;
    };
    /// Kept from frame to frame.
    mutable std::vector<Cover> covers;
    /// The rectangles that the quads of `covers` hold, by a margin, in the order of their batches, and those batches.
    mutable std::vector<OverlayHole> holes;
    mutable std::vector<size_t> holeBatches;
    /// Whether each batch knows what of it is hidden, once for all the areas that the frame is drawn in.
    mutable bool isHiddenKnown = false;
    /// Where drawing starts: a batch, and a corner in its indices.
    size_t firstBatch = 0;
    size_t firstCorner = 0;
};

} // namespace Tarvo
