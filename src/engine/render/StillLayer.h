#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/ScenePass.h"
#include "engine/render/TileMask.h"

#include <span>

namespace Tarvo {

class Camera;
class OverlayRecording;

/// What the main camera sees that has held still for a while: the sky and the land, mostly. It is drawn once, with
/// its depth, and once more with its edges smoothed. A frame then starts from a copy of it, draws only what moves,
/// starts its smoothed picture from a copy of the smoothed layer, and smooths edges again only around what moved.
///
/// Only the solid items that come before the first one drawn otherwise can be held (ScenePass::IsSolid), since the
/// order counts from there on. The rest is drawn over the smoothed picture each frame, and changes nothing in it.
/// Everything is drawn upside down, as the screen keeps its rows, so that each copy is a plain copy of memory.
class StillLayer {
public:
    /// After the scene pass has collected. Whether this frame can start from the layer: false while the view differs
    /// from the one that the layer was drawn from, or while nothing holds still.
    bool Plan(const ScenePass& pass, const Camera& camera, glm::ivec2 target, Device& device);
    /// The layer holds this item, and the frame is not to draw it.
    bool Holds(const ScenePass::Item& item) const { return find(held, item.renderer) != nullptr; }
    int HeldCount() const { return static_cast<int>(held.size()); }
    /// The layer is to be drawn before it is used: its items into the raw target, then smoothed into the other.
    bool IsStale() const { return isStale; }
    void MarkDrawn() {
        isStale = false;
        isSceneLayered = false;
    }

    void BindRawTarget(Device& device);
    Texture& RawPicture() const { return *raw.GetTexture(); }
    const RenderTarget& RawTarget() const { return raw; }
    const RenderTarget& SmoothedTarget() const { return smoothed; }
    void BindSmoothedTarget(Device& device);
    /// Copies the colour and depth of the unsmoothed layer into the framebuffer, which stays bound.
    void CopyRawInto(unsigned framebuffer) const;
    /// Makes the scene's framebuffer hold the unsmoothed layer, as CopyRawInto does, but where the scene still holds
    /// the layer from the frame before it copies only the squares that that frame drew over. It stays bound.
    void RestoreRawInto(unsigned framebuffer);
    /// The scene's framebuffer no longer holds the layer where its last frame drew nothing, as when another frame
    /// was drawn into it whole or something wrote depth there beside the squares that FindChanges marks.
    void ForgetScene() { isSceneLayered = false; }
    /// Copies the smoothed layer into a target of the screen's kind (RenderTarget::BindForScreen), which stays bound.
    void CopySmoothedInto(const RenderTarget& target) const { smoothed.CopyInto(target); }

    /// Marks the squares that the items drawn since the pass began to note their footprints may have changed.
    /// Since FindHidden, leaves out the squares that it found.
    void FindChanges(const ScenePass& pass);
    /// The squares that the overlay's opaque pictures cover whole, in which nothing of the scene shows: the items that
    /// move need not be drawn there, nor their edges smoothed again. `offset` takes the overlay's pixels to the
    /// picture's.
    const TileMask& FindHidden(const OverlayRecording& overlay, glm::ivec2 offset);
    /// Since FindChanges: the squares that may have changed, in few rectangles.
    std::span<const PixelRect> ChangedAreas() { return changedTiles.Areas(); }
    /// Forgets the layer, so that the next frame that can use it draws it anew.
    void Drop();
    /// Drops it and gives its targets back to the driver.
    void Release();
    /// Sets the size of its targets, as Plan does.
    void Resize(glm::ivec2 value) { size = value; }

private:
    /// All that decides what one item draws.
    struct Stamp {
        Mat4 model{1};
        const Mesh* mesh = nullptr;
        std::uint64_t meshRevision = 0;
        const Material* material = nullptr;
        std::uint64_t materialRevision = 0;
        const Shader* shader = nullptr;
        const Texture* texture = nullptr;
        std::uint64_t textureRevision = 0;
        /// Of the global parameters, for a shader that reads any.
        std::uint64_t globalsRevision = 0;
        int queue = 0;
        bool operator==(const Stamp&) const = default;
    };

    /// All that decides what the layer looks like, besides its items.
    struct View {
        Mat4 viewProjection{1};
        Color background;
        std::uint32_t layerMask = 0;
        glm::ivec2 size{0};
        bool operator==(const View&) const = default;
    };

    struct Stillness {
        Stamp stamp;
        int frames = 0;
        /// How many times in a row it changed soon after the layer took it in.
        int earlyStirs = 0;
    };

    /// By renderer, in the order of their addresses. Vectors, since a frame allocates nothing once it runs.
    template <class T>
    using ByRenderer = std::vector<std::pair<const Renderer*, T>>;

    template <class T>
    static const T* find(const ByRenderer<T>& entries, const Renderer* renderer) {
        const auto found = std::ranges::lower_bound(entries, renderer, {}, &std::pair<const Renderer*, T>::first);
        return found != entries.end() && found->first == renderer ? &found->second : nullptr;
    }

    std::optional<Stamp> stampOf(const ScenePass::Item& item, Device& device) const;
    bool isEmpty() const { return held.empty(); }
    bool isTaken(const Renderer* renderer) const { return find(held, renderer) != nullptr; }

    View view;
    int framesInView = 0;
    /// The view that the layer was drawn from.
    View layerView;
    /// The items that could be held, with how long each has held still.
    ByRenderer<Stillness> stillness;
    ByRenderer<Stillness> nextStillness;
    ByRenderer<Stamp> held;
    TileMask changedTiles;
    /// The squares that the moving items drew over, the hidden ones too: where the scene differs from the layer.
    TileMask drawnTiles;
    TileMask hiddenTiles;
    /// The scene's framebuffer holds the layer but for `drawnTiles`.
    bool isSceneLayered = false;
    bool isHiddenFound = false;
    bool isStale = false;
    int framesSinceDrawn = 0;
    RenderTarget raw;
    RenderTarget smoothed;
    glm::ivec2 size{0};
};

} // namespace Tarvo
