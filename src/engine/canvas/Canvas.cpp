#include "engine/canvas/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Engine::Current().screen.Size() / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() {
    return Engine::Current().screen.Size() / PixelsPerUnit();
}

Vec2 Canvas::Beside() {
    const Screen& screen = Engine::Current().screen;
    return Vec2(screen.besideX, screen.besideY) / PixelsPerUnit();
}

void Canvas::Describe(Fields& fields) {
    fields("order", order);
}

void Canvas::onWake() {
    if (isRoot())
        coverScreen();
}

void Canvas::onEnable() {
    The<CanvasSystem>().add(*this);
}

void Canvas::onDisable() {
    The<CanvasSystem>().remove(*this);
}

bool Canvas::isRoot() const {
    const Handle<SceneObject> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::coverScreen() {
    // Setting the placement has the whole tree work out its own again, so it is only done for a change.
    const Vec3 center(Engine::Current().screen.Size() / 2.0f, 0);
    const Vec3 scale(PixelsPerUnit());
    if (Owner().LocalPosition() != center)
        Owner().SetLocalPosition(center);
    if (Owner().LocalScale() != scale)
        Owner().SetLocalScale(scale);
}

void AlphaGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("takesTouches", takesTouches);
}

void OnlyBeside::onEnable() {
    setArranges(true);
    onArrange();
}

void OnlyBeside::onArrange() {
    // The children that this shows are laid out from the next frame on.
    const bool isWide = Canvas::Beside().x > 0;
    for (const auto& child : Owner().Children())
        if (child->IsActiveSelf() != isWide)
            child->SetActive(isWide);
}

} // namespace Tarvo
