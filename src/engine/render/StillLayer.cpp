#include "engine/render/StillLayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>

namespace Tarvo {

namespace {

/// How many frames an item, and the view, hold still before the layer takes them in: a moment, so that what stops
/// only for a frame or two is not drawn into it for nothing.
constexpr int SETTLING_FRAMES = 30;
/// An item that changes within this many frames of coming to rest in the layer, twice in a row, must then hold still as
/// long before it is taken in again: what stirs now and then, such as a cow that turns its head, is drawn each frame
/// rather than the whole layer drawn anew. Once is not enough, since what changes only once, as the land does at
/// nightfall, would then cover the screen with what is drawn each frame for as long.
constexpr int RESTLESS_SETTLING_FRAMES = 600;
constexpr int RESTLESS_STIRS = 2;
/// How often at most the layer is drawn anew to take in more items that have come to rest.
constexpr int REFRESH_FRAMES = 60;
/// The side of the squares whose edges are smoothed again, in pixels.
constexpr int TILE = 8;
constexpr PropertyId TIME = "_Time";

} // namespace

std::optional<StillLayer::Stamp> StillLayer::stampOf(const ScenePass::Item& item, Device& device) const {
    Mesh* mesh = item.renderer->PlacedMesh();
    Shader* shader = item.look.material->GetShader();
    Program* program = shader->Compile(device, item.look.texture != nullptr);
    if (!mesh || !program || program->Reads(TIME))
        return std::nullopt;
    return Stamp{item.renderer->Owner().LocalToWorld(),
                 mesh,
                 mesh->Revision(),
                 item.look.material,
                 item.look.material->Revision(),
                 shader,
                 item.look.texture,
                 item.look.texture ? item.look.texture->Revision() : 0,
                 program->ReadsAny(ShaderGlobals()) ? ShaderGlobals().Revision() : 0,
                 item.queue};
}

bool StillLayer::Plan(const ScenePass& pass, const Camera& camera, glm::ivec2 target, Device& device) {
    size = target;
    const View now{pass.ViewProjection(), camera.background, camera.layerMask, target};
    framesInView = now == view ? framesInView + 1 : 0;
    view = now;

    nextStillness.clear();
    for (const ScenePass::Item& item : pass.Items()) {
        if (!pass.IsSolid(item))
            break;
        if (const std::optional<Stamp> stamp = stampOf(item, device)) {
            const Stillness* known = find(stillness, item.renderer);
            const bool isStill = known && known->stamp == *stamp;
            int earlyStirs = known ? known->earlyStirs : 0;
            if (!isStill && known && isTaken(item.renderer))
                earlyStirs = known->frames < RESTLESS_SETTLING_FRAMES ? earlyStirs + 1 : 0;
            nextStillness.emplace_back(item.renderer, Stillness{*stamp, isStill ? known->frames + 1 : 0, earlyStirs});
        }
    }
    std::ranges::sort(nextStillness, {}, &std::pair<const Renderer*, Stillness>::first);
    std::swap(stillness, nextStillness);

    const auto isIntact = [&](const auto& entry) {
        const Stillness* now = find(stillness, entry.first);
        return now && now->stamp == entry.second;
    };
    if (!std::ranges::all_of(held, isIntact))
        Drop();
    // A view that shakes and comes back finds the layer as it left it, and the view that the camera rests in between
    // its shakes counts as settled.
    const bool isInLayersView = now == layerView;
    if (!isEmpty() && !isInLayersView)
        return false;

    const auto isSettled = [](const auto& entry) {
        const bool isRestless = entry.second.earlyStirs >= RESTLESS_STIRS;
        return entry.second.frames >= (isRestless ? RESTLESS_SETTLING_FRAMES : SETTLING_FRAMES);
    };
    const bool hasNewcomers =
        std::ranges::any_of(stillness, [&](const auto& entry) { return isSettled(entry) && !isTaken(entry.first); });
    ++framesSinceDrawn;
    const bool isViewSettled = framesInView >= SETTLING_FRAMES || isInLayersView;
    if (isViewSettled && (isEmpty() || (hasNewcomers && framesSinceDrawn >= REFRESH_FRAMES))) {
        held.clear();
        for (const auto& entry : stillness)
            if (isSettled(entry))
                held.emplace_back(entry.first, entry.second.stamp);
        layerView = now;
        isStale = true;
        framesSinceDrawn = 0;
    }
    return !isEmpty();
}

void StillLayer::Drop() {
    held.clear();
    isStale = true;
    isSceneLayered = false;
}

void StillLayer::Release() {
    Drop();
    raw.Release();
    smoothed.Release();
}

void StillLayer::BindRawTarget(Device& device) {
    raw.Bind(device, size.x, size.y, 0, true);
}

void StillLayer::BindSmoothedTarget(Device& device) {
    smoothed.BindForScreen(device, size.x, size.y);
}

void StillLayer::CopyRawInto(unsigned framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, raw.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void StillLayer::RestoreRawInto(unsigned framebuffer) {
    if (!isSceneLayered) {
        CopyRawInto(framebuffer);
        isSceneLayered = true;
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, raw.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    for (const PixelRect& area : drawnTiles.Areas()) {
        const int right = area.x + area.width;
        const int top = area.y + area.height;
        glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void StillLayer::FindChanges(const ScenePass& pass) {
    changedTiles.Reset(size, TILE);
    for (const PixelRect& area : pass.Footprints())
        changedTiles.Mark(area);
    // A copy of the squares costs less than marking them twice.
    drawnTiles = changedTiles;
    if (std::exchange(isHiddenFound, false))
        changedTiles.Unmark(hiddenTiles);
}

const TileMask& StillLayer::FindHidden(const OverlayRecording& overlay, glm::ivec2 offset) {
    hiddenTiles.Reset(size, TILE);
    overlay.MarkCovered(hiddenTiles, offset, size.y);
    isHiddenFound = true;
    return hiddenTiles;
}

} // namespace Tarvo
