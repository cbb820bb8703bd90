#include "presentation/camera/HubCameraAside.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "presentation/graphics/EarthDecorScreeenAdjuster.h"

#include <cmath>

namespace Tarvo {

void HubCameraAside::Describe(Fields& fields) {
    fields("aside", aside);
    fields("room", room);
    fields("glide", glide);
    fields("beside", beside);
    fields("besideWith", besideWith);
}

void HubCameraAside::onStart() {
    rest = Owner().LocalPosition();
    if (const Handle<CameraRootComponent> root = Owner().Get<CameraRootComponent>())
        role = root->CameraType();
    if (CoreGame* game = CoreGame::Instance())
        cameras = game->GetGameActor<ICameraProvider>();
}

void HubCameraAside::onLateFrame() {
    const bool isShown = cameras && cameras->ActiveCameraType() == role;
    const float target = isShown && Canvas::Beside().x >= room ? aside : 0;
    offset = Lerp(offset, target, 1 - std::exp(-glide * Time().realDelta));
    if (std::abs(target - offset) < 0.01f)
        offset = target;
    Owner().SetLocalPosition(rest + Vec3(offset, 0, 0));
    if (!with && !besideWith.empty())
        for (const Handle<EarthDecorScreeenAdjuster>& decor :
             The<Scenes>().FindComponents<EarthDecorScreeenAdjuster>(Search::All))
            if (decor->Owner().Name() == besideWith)
                with = &decor->Owner();
    const bool showsBeside = target != 0 && (besideWith.empty() || (with && with->IsActive()));
    for (const Handle<SceneObject>& object : beside)
        if (object && object->IsActiveSelf() != showsBeside)
            object->SetActive(showsBeside);
}

void CameraAsideLean::Describe(Fields& fields) {
    fields("share", share);
}

void CameraAsideLean::onStart() {
    rest = Owner().LocalPosition();
}

void CameraAsideLean::onLateFrame() {
    float offset = 0;
    for (const Handle<HubCameraAside>& aside : The<Scenes>().FindComponents<HubCameraAside>())
        if (aside->Offset() != 0)
            offset = aside->Offset();
    Owner().SetLocalPosition(rest + Vec3(share * offset, 0, 0));
}

} // namespace Tarvo
