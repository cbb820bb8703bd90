#pragma once

#include "engine/render/Texture.h"

namespace Tarvo {

/// A framebuffer off the screen. Its rows run from the bottom, unlike those of the pictures that we load.
class RenderTarget {
public:
    /// Binds it for drawing, all of it, after making it anew if its size differs.
    /// Without samples it can be read as a texture; with them (1 is one a pixel) only copied from.
    void Bind(Device& device, int width, int height, int samples = 0, bool hasDepth = false);

    /// Binds a target that is only ever copied onto the screen or into another such target, as Bind does. It keeps
    /// its rows from the top, as a software driver keeps the screen's, and its channels in the screen's order, so that
    /// the copy is a plain copy of memory there: what is drawn into it must be drawn upside down. It has the depth of
    /// `depthOf`, a target of the same size bound with depth, if one is given.
    void BindForScreen(Device& device, int width, int height, const RenderTarget* depthOf = nullptr);
    /// Gives its buffers back to the driver; the next Bind makes them anew.
    void Release();
    /// Of a target bound by BindForScreen: all of it onto the screen's `area`, the right way up; or only its `part`,
    /// in the area's pixels from its bottom left.
    void CopyOntoScreen(const PixelRect& area, const std::optional<PixelRect>& part = {}) const;
    /// Of a target bound by BindForScreen: all of it from the screen's `area`, or only its `part`, as CopyOntoScreen
    /// takes it. It stays bound.
    void CopyFromScreen(const PixelRect& area, const std::optional<PixelRect>& part = {}) const;
    /// Of a target bound by BindForScreen: all of its colour into another of the same size, which stays bound.
    void CopyInto(const RenderTarget& other) const;
    /// Of a target bound by BindForScreen: replaces its colour with tightly packed pixels in its own order, four bytes
    /// each (IsBgra), rows from the top.
    void Replace(std::span<const std::uint8_t> pixels) const;
    /// Of a target bound by BindForScreen: replaces its colour in `areas` alone, from `pixels` that hold all of it as
    /// Replace takes them, each area from its place there.
    void Replace(std::span<const std::uint8_t> pixels, std::span<const PixelRect> areas) const;
    /// Of a target bound by BindForScreen: whether it keeps its channels as blue, green, red and alpha.
    bool IsBgra() const { return isBgra; }
    /// Reads its `size` from the bottom left into `pixels`, four bytes each, tightly packed, rows from the bottom: in
    /// the order in which the driver keeps them if it says so, which it copies as it is, or else red first. True when
    /// they came blue first. It stays bound for reading.
    bool ReadBack(glm::ivec2 size, std::span<std::uint8_t> pixels) const;
    /// The same for the given areas of it alone, each into its place in `pixels`, which holds the whole `size`.
    bool ReadBack(glm::ivec2 size, std::span<std::uint8_t> pixels, std::span<const PixelRect> areas) const;

    unsigned Framebuffer() const { return framebuffer.Name(); }
    Texture* GetTexture() const { return texture.get(); }

private:
    /// Binds the framebuffer, made if need be, all of it. True when its size is new: then its buffers are to be made.
    bool bindFramebuffer(Device& device, int width, int height);
    void makeScreenColor(Device& device, int width, int height);

    GpuObject framebuffer;
    GpuObject colorBuffer;
    GpuObject depthBuffer;
    /// The depth buffer of another target that BindForScreen attached.
    unsigned sharedDepth = 0;
    bool isBgra = false;
    std::unique_ptr<Texture> texture;
    glm::ivec2 size{0};
};

} // namespace Tarvo
