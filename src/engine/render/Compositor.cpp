#include "engine/render/Compositor.h"

#include "engine/render/CameraTransition.h"
#include "engine/render/Material.h"
#include "engine/render/Program.h"
#include "engine/render/Smooth.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <GLES3/gl3.h>

#include <limits>

namespace Tarvo {

namespace {

/// A blur works on a picture of this height, so that it costs and looks the same in any window.
constexpr int BLUR_HEIGHT = 240;
constexpr int LAST_WARM_STAGE = 10;
/// An overlay that covers this share of the surface, counted once for each layer, is kept between frames
/// (KeptFrame), since drawing it costs more than finding where it changed.
constexpr float KEPT_OVERLAY_SHARE = 0.5f;
/// How far at most a shaken picture moves each way, in pixels; a shake of the farm's camera moves it by up to about 4.
constexpr int MOST_SHAKEN_PIXELS = 16;

template <class Effect>
const Effect* enabledEffect(const Camera& camera) {
    const Effect* effect = camera.Owner().Get<Effect>();
    return effect && effect->IsEnabled() ? effect : nullptr;
}

/// Takes a view that fills `picture` to one that fills `surface`, of which it is a part, unchanged within that part.
Mat4 widening(const PixelRect& picture, const PixelRect& surface) {
    Mat4 matrix(1);
    matrix[0][0] = static_cast<float>(picture.width) / surface.width;
    matrix[1][1] = static_cast<float>(picture.height) / surface.height;
    matrix[3][0] = static_cast<float>(2 * (picture.x - surface.x) + picture.width) / surface.width - 1;
    matrix[3][1] = static_cast<float>(2 * (picture.y - surface.y) + picture.height) / surface.height - 1;
    return matrix;
}

bool seeTheSame(const Camera& a, const Camera& b) {
    return a.View() == b.View() && a.Projection() == b.Projection() && a.layerMask == b.layerMask &&
           a.background == b.background && a.resolutionScale == b.resolutionScale;
}

} // namespace

Compositor::Compositor()
    : coverBuffers(device, sizeof(Vec2), {{Attribute::Position, 2, 0}}),
      textureFramebuffer(device.Create(GpuObject::Kind::Framebuffer)) {}

void Compositor::frame(const PixelRect& area, const PixelRect& surface) {
    // The cameras draw the whole surface, the canvas only its picture.
    viewport = surface;
    canvasArea = area;
    scenePass.SetWidening(widening(area, surface));
}

void Compositor::Draw(const PixelRect& area, const PixelRect& surface, const Signal<OverlayPainter&>& overlay) {
    frame(area, surface);
    device.stats = {};
    drawnView = nullptr;
    drawnScene = nullptr;
    isComposed = false;
    composedShift = glm::ivec2(0);
    isOverlayLayable = false;
    isOverlayLaid = false;
    const Stage& stage = The<Stage>();
    for (const Camera* camera : stage.cameras)
        if (camera->targetTexture)
            drawIntoTexture(*camera);

    // The overlay is known first: a picture of it that covers the whole canvas hides the scene, which then costs
    // nothing. Where the surface is wider than the canvas, the scene shows beside it.
    std::swap(overlayRecording, lastOverlayRecording);
    overlayRecording.Clear();
    overlay.CallGuarded(overlayRecording);
    const bool isHidden =
        canvasArea == viewport && overlayRecording.CoversScreen(Vec2(canvasArea.width, canvasArea.height));

    const Camera* main = Camera::Main();
    const bool isInTransition = stage.transition && stage.transition->IsRunning() && stage.transition->IsLive();
    // A camera covers the whole surface.
    if ((!main || isInTransition) && !isHidden) {
        bindScreen();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (isHidden) {
        device.stats.isSceneHidden = true;
    } else if (isInTransition) {
        drawTransition(*stage.transition);
    } else if (main && main->resolutionScale < 1) {
        // A view drawn smaller moves every frame, and is drawn whole. Meanwhile the six buffers of the surface's size
        // that the scene and the still layer keep go back to the driver, as the smaller ones do for a view of the
        // screen's size: only a transition between the two holds both.
        stillLayer.Release();
        composed.Release();
        scene.Release();
        // An overlay over much of the screen, as a menu's veil, is drawn over it: its pictures over each other would
        // round by more than a level, blended together first.
        isOverlayLayable = overlayRecording.Pixels() < KEPT_OVERLAY_SHARE * static_cast<float>(viewport.width) *
                                                           static_cast<float>(viewport.height);
        show(main, {});
    } else if (main) {
        smallScene.Release();
        stretched.Release();
        overlayLayer.Release();
        if (!showFromStillLayer(*main))
            show(main, {});
    }
    drawOverlay(isComposed ? &composed : nullptr, isHidden);
    // The layer holds the overlay of the frame before only if that frame laid it.
    if (!isOverlayLaid)
        overlayLayer.Forget();
}

void Compositor::drawOverlay(const RenderTarget* picture, bool isSceneHidden) {
    if (isOverlayLaid) {
        keptFrame.Forget();
        device.stats.redrawnOverlayPixels = overlayLayer.RedrawnPixels();
        return;
    }
    const float surfacePixels = static_cast<float>(viewport.width) * static_cast<float>(viewport.height);
    // A shaken picture moves whole, and is not kept.
    const bool isKeepable = (picture || isSceneHidden) && composedShift == glm::ivec2(0) &&
                            overlayRecording.Pixels() >= KEPT_OVERLAY_SHARE * surfacePixels;
    std::optional<std::span<const PixelRect>> changes;
    if (isKeepable)
        changes = keptFrame.Changes(overlayRecording, lastOverlayRecording, picture, canvasArea, viewport);
    else
        keptFrame.Forget();

    if (changes) {
        keptFrame.Restore();
        // Areas may overlap, so each is drawn from the scene up.
        for (const PixelRect& area : *changes) {
            if (picture)
                picture->CopyOntoScreen(viewport, area);
            bindScreen();
            overlayPass.Begin(canvasArea, viewport,
                              PixelRect{viewport.x + area.x, viewport.y + area.y, area.width, area.height});
            overlayRecording.DrawInto(overlayPass);
            overlayPass.End();
            device.stats.redrawnOverlayPixels += area.width * area.height;
        }
    } else {
        if (picture && composedShift != glm::ivec2(0))
            copyShiftedOntoScreen(*picture, composedShift);
        else if (picture)
            picture->CopyOntoScreen(viewport);
        bindScreen();
        overlayPass.Begin(canvasArea, viewport);
        overlayRecording.DrawInto(overlayPass);
        overlayPass.End();
        device.stats.redrawnOverlayPixels = canvasArea.width * canvasArea.height;
    }
    if (isKeepable)
        keptFrame.Keep(device);
}

bool Compositor::WarmUp(const PixelRect& area, const PixelRect& surface) {
    frame(area, surface);
    scenePass.SetBindsEveryMesh(!isWarm);
    keptFrame.Forget();
    for (const Handle<Texture>& texture : std::exchange(The<Stage>().newTextures, {}))
        if (texture)
            texture->Upload(device);
    // After every step of WarmUpSome only the looks met since are left: the screen's passes and the overlay draw the
    // same whatever the scenes hold. Drawing them all again took some 50 ms of the frame that shows the first step.
    if (warmStage > LAST_WARM_STAGE) {
        bindScene();
        scenePass.WarmUpSome(std::numeric_limits<int>::max());
        bindComposed();
        scenePass.WarmUpSome(std::numeric_limits<int>::max(), true);
        bindScreen();
        glReleaseShaderCompiler();
        warmStage = 0;
        isWarm = true;
        const int before = std::exchange(warmedAtEnd, scenePass.WarmedCount());
        return warmedAtEnd != before;
    }

    bindScene();
    scenePass.WarmUp();
    Texture& picture = *scene.GetTexture();
    Texture& blurred = blur(picture, 0);
    for (Texture* source : {&picture, &blurred})
        for (const Grade& grade : {Grade{}, Grade{.saturation = 0}, Grade{.opacity = 0}}) {
            present(source, grade, source == &picture);
            // A smaller picture stretched as a sharp one: the driver's code does not depend on the size.
            if (source == &blurred)
                present(source, grade, true);
        }
    warmStillLayer(picture);
    scenePass.WarmUp(true);
    composed.CopyOntoScreen(viewport);
    stillLayer.Drop();
    bindScreen();
    overlayPass.Begin(canvasArea, viewport);
    overlayPass.WarmUp();
    overlayPass.End();
    warmOverlayLayer();
    bindScreen();
    glReleaseShaderCompiler();
    warmStage = 0;
    isWarm = true;
    warmedAtEnd = scenePass.WarmedCount();
    return true;
}

void Compositor::warmOverlayLayer() {
    // Only a camera that draws a smaller picture, which the processor stretches, has the overlay laid over it.
    const std::vector<Handle<Camera>> cameras = The<Scenes>().FindComponents<Camera>(Search::All);
    const bool isLaid = stretchesOnProcessor && std::ranges::any_of(cameras, [](const Handle<Camera>& camera) {
                            return !camera->targetTexture && camera->resolutionScale < 1;
                        });
    if (!isLaid || std::exchange(isOverlayLayerWarm, true))
        return;
    // The layer is a target of another kind than the screen, for which the driver makes code of its own.
    RenderTarget layer;
    layer.Bind(device, 8, 8);
    const PixelRect area{0, 0, 8, 8};
    overlayPass.Begin(area, area);
    overlayPass.WarmUp();
    overlayPass.End();
}

void Compositor::warmStillLayer(Texture& picture) {
    // The still layer's smoothing and its copies. What is drawn over a smoothed picture is drawn into a target of
    // another kind than the scene, for which the driver makes code of its own.
    stillLayer.Resize({viewport.width, viewport.height});
    stillLayer.BindRawTarget(device);
    stillLayer.BindSmoothedTarget(device);
    cover(smoothShader, &picture);
    bindScene();
    stillLayer.CopyRawInto(scene.Framebuffer());
    // The scene smoothed straight into the composed picture, as when the still layer holds nothing; the copy then
    // covers it.
    bindComposed();
    cover(smoothShader, &picture);
    stillLayer.CopySmoothedInto(composed);
}

float Compositor::WarmedShare() const {
    if (isWarm)
        return 1;
    // The looks are counted as the first step goes.
    const float stages = static_cast<float>(std::min(warmStage, LAST_WARM_STAGE + 1)) / (LAST_WARM_STAGE + 1);
    return warmStage == 0 ? scenePass.WarmedShare() / 3 : (1 + scenePass.WarmedShare(true) + stages) / 3;
}

bool Compositor::WarmUpSome(const PixelRect& area, const PixelRect& surface, int looks,
                            std::optional<WarmDeadline> until) {
    frame(area, surface);
    keptFrame.Forget();
    for (const Handle<Texture>& texture : std::exchange(The<Stage>().newTextures, {}))
        if (texture)
            texture->Upload(device);
    // The steps of WarmUp, each of which costs up to a few hundred milliseconds the first time.
    scenePass.SetBindsEveryMesh(!isWarm);
    switch (warmStage) {
    case 0:
        bindScene();
        warmStage += scenePass.WarmUpSome(looks, false, until) ? 1 : 0;
        break;
    case 1:
        stillLayer.Resize({viewport.width, viewport.height});
        bindComposed();
        // Once warm, the screen's passes and the overlay have their code: a later warm-up, for the looks of scenes
        // loaded since, is done with them but for the overlay's layer, which such a scene may bring.
        if (scenePass.WarmUpSome(looks, true, until))
            warmStage = isWarm ? LAST_WARM_STAGE : warmStage + 1;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        // Each way of showing a picture, sharp or blurred.
        constexpr std::array<Grade, 3> GRADES{Grade{}, Grade{.saturation = 0}, Grade{.opacity = 0}};
        const int way = warmStage - 2;
        // The scene's picture exists once the first stage has bound the scene.
        Texture& picture = *scene.GetTexture();
        Texture* source = way < 3 ? &picture : &blur(picture, 0);
        present(source, GRADES[way % 3], source == &picture);
        if (source != &picture)
            present(source, GRADES[way % 3], true);
        ++warmStage;
        break;
    }
    case 8:
        bindScreen();
        overlayPass.Begin(canvasArea, viewport);
        overlayPass.WarmUp();
        overlayPass.End();
        ++warmStage;
        break;
    case 9:
        warmStillLayer(*scene.GetTexture());
        stillLayer.Drop();
        ++warmStage;
        break;
    case 10:
        warmOverlayLayer();
        ++warmStage;
        break;
    default:
        break;
    }
    bindScreen();
    return warmStage > LAST_WARM_STAGE;
}

void Compositor::drawIntoTexture(const Camera& camera) {
    Texture& texture = *camera.targetTexture;
    textureScene.Bind(device, texture.Width(), texture.Height(), 1, true);
    scenePass.Draw(camera);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFramebuffer.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Upload(device), 0);
    // Turned over, since a texture's first row is its top.
    glBlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, texture.Height(), texture.Width(), 0,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    texture.MarkDrawn();
}

void Compositor::drawTransition(const CameraTransition& transition) {
    const float t = transition.Progress();
    // 0 at both ends and 1 in the middle.
    const float depth = glm::smoothstep(0.0f, 1.0f, 1 - std::abs(2 * t - 1));
    if (transition.effect == TransitionEffect::FADE_TO_COLOR) {
        show(t < 0.5f ? transition.from : transition.to, {.veil = transition.color.WithAlpha(depth)});
        return;
    }

    // A fade to grey swaps the pictures only while they have little colour.
    const bool isGrey = transition.effect == TransitionEffect::FADE_TO_GRAYSCALE;
    const float swapped = isGrey ? glm::smoothstep(0.35f, 0.65f, t) : glm::smoothstep(0.0f, 1.0f, t);
    const float saturation = isGrey ? 1 - depth : 1;
    if (transition.from && transition.from->freezesWhenLeft && swapped < 1)
        showFrozen(transition, swapped > 0, {.saturation = saturation});
    else if (swapped < 1)
        show(transition.from, {.saturation = saturation});
    if (swapped > 0)
        show(transition.to, {.saturation = saturation, .opacity = swapped});
}

void Compositor::show(const Camera* camera, Grade grade) {
    if (!camera) {
        grade.veil = Lerp(Colors::BLACK, grade.veil, grade.veil.a).WithAlpha(1);
        present(nullptr, grade);
        return;
    }

    // The two cameras of a transition mostly differ only in their effects.
    if (!drawnView || !seeTheSame(*drawnView, *camera)) {
        drawnScene = &bindScene(*camera);
        scenePass.Draw(*camera);
        drawnView = camera;
    }
    showPicture(*camera, *drawnScene, grade);
}

void Compositor::showPicture(const Camera& camera, const RenderTarget& picture, Grade grade) {
    Texture& texture = *picture.GetTexture();
    if (const auto* correction = enabledEffect<ColorCorrection>(camera))
        grade.saturation *= correction->saturation;
    const bool isSmall = texture.Width() != viewport.width || texture.Height() != viewport.height;
    if (const auto* blurEffect = enabledEffect<BlurEffect>(camera))
        present(&blur(texture, blurEffect->radius), grade);
    else if (isSmall && grade == Grade{} && stretchesOnProcessor)
        stretchOntoScreen(picture);
    else
        present(&texture, grade, true);
}

void Compositor::stretchOntoScreen(const RenderTarget& picture) {
    const Texture& texture = *picture.GetTexture();
    const glm::ivec2 size(texture.Width(), texture.Height());
    smallPixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    const bool isBgra = picture.ReadBack(size, smallPixels);
    stretched.BindForScreen(device, viewport.width, viewport.height);
    stretchedPixels.resize(static_cast<size_t>(viewport.width) * static_cast<size_t>(viewport.height) * 4);
    stretcher.Begin(smallPixels, size, {.isTopFirst = false, .isBgra = isBgra}, stretchedPixels,
                    {viewport.width, viewport.height}, {.isTopFirst = true, .isBgra = stretched.IsBgra()});
    // While the stretch begins on the other thread, the overlay is drawn into its layer where it changed, and then
    // goes onto the picture as the picture is written.
    isOverlayLaid = isOverlayLayable && overlayLayer.Update(device, overlayPass, overlayRecording, lastOverlayRecording,
                                                            canvasArea, viewport);
    const Overlaid laid = overlayLayer.Laid();
    // Each band goes onto the screen once it is whole, while the others are stretched.
    stretcher.Finish(isOverlayLaid ? &laid : nullptr, [&](int firstRow, int endRow) {
        const PixelRect rows{0, firstRow, viewport.width, endRow - firstRow};
        // The stretched picture's rows run from the top.
        const PixelRect area{0, viewport.height - endRow, viewport.width, endRow - firstRow};
        stretched.Replace(stretchedPixels, {&area, 1});
        stretched.CopyOntoScreen(viewport, rows);
    });
    bindScreen();
}

void Compositor::showFrozen(const CameraTransition& transition, bool isFrozen, Grade grade) {
    const Camera& camera = *transition.from;
    // Until the other picture shows, this one is drawn and kept, so that no frame draws both.
    if (isFrozen && frozenFor == std::pair(&transition, transition.startFrame)) {
        showPicture(camera, frozen, grade);
        return;
    }
    show(&camera, grade);
    const Texture& picture = *drawnScene->GetTexture();
    const int width = picture.Width();
    const int height = picture.Height();
    frozen.Bind(device, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawnScene->Framebuffer());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    frozenFor = {&transition, transition.startFrame};
}

bool Compositor::showFromStillLayer(const Camera& camera) {
    const auto* correction = enabledEffect<ColorCorrection>(camera);
    if (enabledEffect<BlurEffect>(camera) || (correction && correction->saturation != 1))
        return false;
    // Upside down, as the screen keeps its rows, so that the layer and the picture are copied as plain memory. A
    // shaken view is drawn from where it rests, so that the layer serves it too, and its picture moved on the screen.
    scenePass.Collect(camera, true, true);
    composedShift = camera.ShakeShift();
    const auto isSolid = [&](const ScenePass::Item& item) { return scenePass.IsSolid(item); };
    if (!stillLayer.Plan(scenePass, camera, {viewport.width, viewport.height}, device)) {
        bindScene();
        scenePass.Clear(camera);
        scenePass.DrawItems(isSolid);
        bindComposed();
        const PixelRect whole{0, 0, viewport.width, viewport.height};
        smoothOnProcessor(scene, composed, {&whole, 1});
        showComposed();
        return true;
    }

    const auto isHeld = [&](const ScenePass::Item& item) { return stillLayer.Holds(item); };
    if (stillLayer.IsStale()) {
        stillLayer.BindRawTarget(device);
        scenePass.Clear(camera);
        scenePass.DrawItems(isHeld);
        stillLayer.BindSmoothedTarget(device);
        const PixelRect whole{0, 0, viewport.width, viewport.height};
        smoothOnProcessor(stillLayer.RawTarget(), stillLayer.SmoothedTarget(), {&whole, 1});
        stillLayer.MarkDrawn();
    }

    device.stats.heldItems = stillLayer.HeldCount();
    scene.Bind(device, viewport.width, viewport.height, 0, true);
    stillLayer.RestoreRawInto(scene.Framebuffer());
    // Whatever the overlay draws next, its opaque pictures write over: what moves only under them is not drawn, and
    // what changed there is not smoothed again. Under a picture that the shake moves, they hide other squares.
    const TileMask* hidden =
        composedShift == glm::ivec2(0)
            ? &stillLayer.FindHidden(overlayRecording, {canvasArea.x - viewport.x, canvasArea.y - viewport.y})
            : nullptr;
    scenePass.NoteFootprints({viewport.width, viewport.height}, hidden);
    scenePass.DrawItems([&](const ScenePass::Item& item) { return isSolid(item) && !isHeld(item); });
    scenePass.StopNotingFootprints();
    stillLayer.FindChanges(scenePass);
    bindComposed();
    stillLayer.CopySmoothedInto(composed);
    const std::span<const PixelRect> changes = stillLayer.ChangedAreas();
    for (const PixelRect& area : changes)
        device.stats.resmoothedPixels += area.width * area.height;
    smoothOnProcessor(scene, composed, changes);
    // Nor is what blends there, such as a cloud that drifts behind a paper. Without such squares, as in a fight, its
    // footprints would only cost the main thread.
    if (hidden && !hidden->IsEmpty())
        scenePass.NoteFootprints({viewport.width, viewport.height}, hidden);
    showComposed();
    scenePass.StopNotingFootprints();
    // What is drawn over the smoothed picture shares the scene's depth, and where it writes depth the scene no longer
    // holds the layer.
    if (std::ranges::any_of(scenePass.Items(), [&](const ScenePass::Item& item) {
            return !scenePass.IsSolid(item) && item.look.material->GetShader()->State().writesDepth;
        }))
        stillLayer.ForgetScene();
    return true;
}

void Compositor::copyShiftedOntoScreen(const RenderTarget& picture, glm::ivec2 shift) {
    // Along each axis, the part that stays in view, and the lines that the shift uncovers, filled with the picture's
    // own edge turned over, as a mirror would, rather than left bare: each line by a copy of its own, since a copy
    // that turns the picture over sideways is no plain copy of memory for the driver, which then makes code for it.
    // Coordinates run along the picture's rows, which start from the top, and from the screen's top.
    struct Span {
        int from, to, onto;
    };
    struct Spans {
        std::array<Span, MOST_SHAKEN_PIXELS + 1> parts;
        int count = 0;
    };
    const auto spans = [](int size, int by) {
        Spans out;
        out.parts[out.count++] = {std::max(0, -by), std::min(size, size - by), std::max(0, by)};
        for (int line = 0; line < std::abs(by); ++line)
            out.parts[out.count++] =
                by > 0 ? Span{by - 1 - line, by - line, line} : Span{size - 1 - line, size - line, size + by + line};
        return out;
    };
    const glm::ivec2 size(viewport.width, viewport.height);
    const glm::ivec2 most = glm::min(glm::ivec2(MOST_SHAKEN_PIXELS), size / 2);
    const Spans across = spans(size.x, std::clamp(shift.x, -most.x, most.x));
    const Spans down = spans(size.y, std::clamp(-shift.y, -most.y, most.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const Span& x : std::span(across.parts).first(across.count))
        for (const Span& y : std::span(down.parts).first(down.count)) {
            const int right = viewport.x + x.onto + x.to - x.from;
            // The screen, as the driver sees it, keeps its rows from the bottom.
            const int top = viewport.y + size.y - y.onto;
            glBlitFramebuffer(x.from, y.from, x.to, y.to, viewport.x + x.onto, top, right, top - (y.to - y.from),
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Compositor::smoothOnProcessor(const RenderTarget& from, const RenderTarget& into,
                                   std::span<const PixelRect> areas) {
    if (areas.empty())
        return;
    const glm::ivec2 size(viewport.width, viewport.height);
    const size_t bytes = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
    readPixels.resize(bytes);
    smoothedPixels.resize(bytes);
    // Each pixel reads its neighbours.
    grownAreas.clear();
    for (const PixelRect& area : areas) {
        const glm::ivec2 from = glm::max(glm::ivec2(area.x, area.y) - 1, glm::ivec2(0));
        const glm::ivec2 to = glm::min(glm::ivec2(area.x + area.width, area.y + area.height) + 1, size);
        grownAreas.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
    }
    const bool isBgra = from.ReadBack(size, readPixels, grownAreas);
    for (const PixelRect& area : areas)
        Smooth(readPixels, size, isBgra, area, smoothedPixels, isBgra != into.IsBgra());
    into.Replace(smoothedPixels, areas);
    glBindFramebuffer(GL_FRAMEBUFFER, into.Framebuffer());
}

void Compositor::showComposed() {
    // What blends or comes after it goes over the smoothed picture, since its soft edges need no smoothing.
    scenePass.DrawItems([&](const ScenePass::Item& item) { return !scenePass.IsSolid(item); });
    isComposed = true;
}

void Compositor::bindScene() {
    // Whatever is drawn into it now, it no longer holds the still layer.
    stillLayer.ForgetScene();
    scene.Bind(device, viewport.width, viewport.height, 0, true);
}

RenderTarget& Compositor::bindScene(const Camera& camera) {
    if (camera.resolutionScale == 1) {
        bindScene();
        return scene;
    }
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(Vec2(viewport.width, viewport.height) * camera.resolutionScale)), glm::ivec2(1));
    smallScene.Bind(device, size.x, size.y, 0, true);
    return smallScene;
}

void Compositor::bindComposed() {
    composed.BindForScreen(device, viewport.width, viewport.height, &scene);
}

Texture& Compositor::blur(Texture& picture, float radius) {
    const int width = std::max(1, BLUR_HEIGHT * viewport.width / viewport.height);
    const Vec2 reach(radius * BLUR_HEIGHT / static_cast<float>(width), radius);
    Texture* source = &picture;
    for (int axis = 0; axis < 2; ++axis) {
        blurred[axis].Bind(device, width, BLUR_HEIGHT);
        Vec4 step(0);
        step[axis] = reach[axis];
        properties.SetVector("_Reach", step);
        cover(blurShader, source);
        source = blurred[axis].GetTexture();
    }
    return *source;
}

void Compositor::present(Texture* picture, const Grade& grade, bool isSharp) {
    bindScreen();
    properties.SetFloat("_Saturation", grade.saturation);
    properties.SetColor("_Veil", grade.veil);
    properties.SetFloat(Property::ALPHA, grade.opacity);
    const bool isPlain = grade == Grade{};
    // A sharp picture smaller than the screen is stretched and smoothed in one pass, which softens the steps of its
    // larger pixels.
    const bool isSmall = picture && (picture->Width() != viewport.width || picture->Height() != viewport.height);
    Shader* shader = !isSharp  ? (isPlain ? copyShader : gradeShader)
                     : isSmall ? (isPlain ? stretchShader : stretchGradeShader)
                               : (isPlain ? smoothShader : smoothGradeShader);
    cover(shader, picture, grade.opacity < 1);
}

void Compositor::cover(Shader* shader, Texture* picture, bool blends) {
    Program* program = shader ? shader->Compile(device, false) : nullptr;
    if (!program)
        return;
    device.SetState({blends ? Blend::Alpha : Blend::None, false, false, false});
    program->Use(device, {&properties}, picture);
    constexpr std::array<Vec2, 4> CORNERS{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    coverBuffers.Draw(device, std::as_bytes(std::span(CORNERS)), INDICES);
}

void Compositor::cover(Shader* shader, Texture* picture, std::span<const PixelRect> areas) {
    Program* program = shader ? shader->Compile(device, false) : nullptr;
    if (!program || areas.empty())
        return;
    device.SetState({Blend::None, false, false, false});
    program->Use(device, {&properties}, picture);
    std::vector<Vec2>& corners = areaCorners;
    std::vector<std::uint32_t>& indices = areaIndices;
    corners.clear();
    indices.clear();
    const Vec2 size(viewport.width, viewport.height);
    for (const PixelRect& area : areas) {
        const Vec2 from = Vec2(area.x, area.y) / size * 2.0f - 1.0f;
        const Vec2 to = Vec2(area.x + area.width, area.y + area.height) / size * 2.0f - 1.0f;
        const auto first = static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), {from, {from.x, to.y}, to, {to.x, from.y}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    coverBuffers.Draw(device, std::as_bytes(std::span(corners)), indices);
}

void Compositor::bindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

} // namespace Tarvo
