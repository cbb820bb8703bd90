/*
 * Each late frame eases an x offset towards `aside` or towards zero and writes it into the rig's
 * local position. The target follows from whether the rig is held, whether its camera is shown and
 * how much room the canvas leaves. A second component reads that offset and scales its own lean by
 * it, so it follows the same glide without a timer of its own.
 */
#include "presentation/camera/HubCameraAside.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "presentation/graphics/EarthDecorScreeenAdjuster.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

void HubCameraAside::Describe(Fields& fields) {
    fields("aside", aside);
    fields("room", room);
    fields("glide", glide);
    fields("beside", beside);
    fields("besideWith", besideWith);
    fields("onlyHeld", onlyHeld);
    fields("takesOverHeld", takesOverHeld);
}

void HubCameraAside::onStart() {
    rest = Owner().LocalPosition();
    if (const Handle<CameraRootComponent> root = Owner().Get<CameraRootComponent>())
        role = root->CameraType();
    if (CoreGame* game = CoreGame::Instance())
        cameras = game->GetGameActor<ICameraProvider>();
    if (takesOverHeld)
        for (const Handle<HubCameraAside>& other : The<Scenes>().FindComponents<HubCameraAside>())
            if (other.Get() != this && other->IsHeld()) {
                // Taking the offset at start places the rig before its first late frame, and
                // `held` then keeps the target at `aside` until its own camera is shown.
                offset = std::max(offset, other->Offset());
                held = true;
                Owner().SetLocalPosition(rest + Vec3(offset, 0, 0));
            }
}

void HubCameraAside::onLateFrame() {
    // `exchange` is reached only once the camera is shown, so `held` survives until then and the
    // release below runs once.
    const bool isShown = cameras && cameras->ActiveCameraType() == role;
    // Once shown, one that took over lets the one that it took over from go back, unseen, for the next fight.
    if (isShown && takesOverHeld && std::exchange(held, false))
        for (const Handle<HubCameraAside>& other : The<Scenes>().FindComponents<HubCameraAside>(Search::All))
            if (other->onlyHeld)
                other->SetHeld(false);
    const float target = (held || (isShown && !onlyHeld)) && Canvas::Beside().x >= room ? aside : 0;
    const float was = offset;
    // The exponential makes the glide independent of frame rate: at a rate of 8 and a frame of
    // 1/60 s it covers about 12% of the gap, so from 0 towards 6.5 the first step is about 0.81.
    offset = Lerp(offset, target, 1 - std::exp(-glide * Time().realDelta));
    if (std::abs(target - offset) < 0.01f || (onlyHeld && !held && !isShown))
        offset = target;
    if (!onlyHeld)
        Owner().SetLocalPosition(rest + Vec3(offset, 0, 0));
    else if (offset != was)
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(offset - was, 0, 0));
    if (!with && !besideWith.empty())
        for (const Handle<EarthDecorScreeenAdjuster>& decor :
             The<Scenes>().FindComponents<EarthDecorScreeenAdjuster>(Search::All))
            if (decor->Owner().Name() == besideWith)
                with = &decor->Owner();
    // Follows the target rather than the offset, so these objects go as soon as the way back
    // begins.
    const bool showsBeside = target != 0 && (besideWith.empty() || (with && with->IsActive()));
    for (const Handle<SceneObject>& object : beside)
        if (object && object->IsActiveSelf() != showsBeside)
            object->SetActive(showsBeside);
}

void CameraAsideLean::Describe(Fields& fields) {
    fields("lean", lean);
}

void CameraAsideLean::onStart() {
    rest = Owner().LocalPosition();
}

void CameraAsideLean::onLateFrame() {
    float offset = 0;
    // With several rigs aside, the last non-zero offset found wins; with none, the object returns
    // to rest.
    for (const Handle<HubCameraAside>& aside : The<Scenes>().FindComponents<HubCameraAside>())
        if (aside->Offset() != 0)
            offset = aside->Offset();
    Owner().SetLocalPosition(rest + lean * offset);
}

} // namespace Tarvo
