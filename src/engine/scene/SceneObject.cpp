/*
 * Keeps the tree of objects and their placements. The owning pointer of an object sits in its
 * parent's children or, at the top, in its scene's roots, and re-parenting moves it from one such
 * list to the end of another. World placements are worked out on demand from the parent's and
 * cached; a change of local placement or parent marks the cache stale down the tree. Activity,
 * destruction and the waking of components are handed to Lifecycle.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/private/Lifecycle.h"

namespace Tarvo {
namespace {

/// Where the divisor is 0 nothing can be recovered, and the fallback stands.
Vec3 divide(const Vec3& value, const Vec3& divisor, Vec3 fallback) {
    // Each axis stands alone: (6, 4, 2) by (2, 0, 1) with the fallback (1, 1, 1) gives (3, 1, 2).
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(divisor[axis]) > 1e-12f)
            fallback[axis] = value[axis] / divisor[axis];
    return fallback;
}

} // namespace

Handle<SceneObject> SceneObject::Create(std::string name) {
    Scene& scene = The<Scenes>().Active();
    SceneObject& object = *scene.roots.emplace_back(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.scene = &scene;
    object.isActive = true;
    return &object;
}

void SceneObject::Destroy() {
    The<Lifecycle>().DestroyLater(*this);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LAYER_COUNT)
        throw std::out_of_range(fmt::format("{} cannot be on layer {}: layers are 0 to 31", Path(), value));
    layer = value;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active)
        The<Lifecycle>().RefreshActivity(*this);
}

Scene& SceneObject::GetScene() const {
    return parent ? parent->GetScene() : *scene;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || isDestroyed)
        return;
    // IsInside is true for the object itself, so this also refuses an object as its own parent. A
    // cycle would cut the branch off from its scene and leave walks to the top without an end.
    if (newParent && newParent->IsInside(*this)) {
        Log::Error("{} cannot become a child of {}, which is inside it", Path(), newParent->Path());
        return;
    }
    // A copy, because the move makes the cached placement stale and the setters below lead to its
    // being overwritten.
    const WorldPlacement before = world();
    moveTo(newParent, GetScene());
    if (keep == Keep::World) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // Scales multiply down the tree, so a world scale of 6 under a parent of 2 becomes a local
        // 3. Where the parent's scale is 0, the old local scale stays.
        SetLocalScale(parent ? divide(before.scale, parent->Scale(), localScale) : before.scale);
    }
    // Its own flag is unchanged, but the new ancestors may differ in activity from the old ones.
    The<Lifecycle>().RefreshActivity(*this);
}

void SceneObject::KeepAcrossLoads() {
    // Only whole trees move between scenes, so the call climbs to the top. A tree that is already
    // kept is left alone and holds its place among the roots.
    if (parent)
        parent->KeepAcrossLoads();
    else if (Scene& kept = The<Scenes>().kept(); scene != &kept && !isDestroyed)
        moveTo(nullptr, kept);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Handle<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // For "Popup/CloseButton" the first part is "Popup" and the rest goes to that child. Only the
    // first child of a matching name is searched, even if a later namesake has the rest of the
    // path.
    const size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? Handle(child.get()) : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children)
        if (Handle<SceneObject> found = child->name == wanted ? Handle(child.get()) : child->FindDescendant(wanted))
            return found;
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get) - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    const auto from = list.begin() + SiblingIndex();
    const auto to = list.begin() + Clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Those in between shift by one and keep their order: in A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const {
    return parent ? parent->children : scene->roots;
}

// The caller receives the ownership: dropping the result destroys the object with its children.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = siblings();
    const auto place = list.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    list.erase(place);
    parent = nullptr;
    return self;
}

void SceneObject::moveTo(SceneObject* newParent, Scene& newScene) {
    std::unique_ptr<SceneObject> self = detach();
    ++moves;
    parent = newParent;
    scene = &newScene;
    // siblings() picks the list by parent and scene, so both must be set before this.
    siblings().push_back(std::move(self));
    invalidatePlacement();
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(localPosition, position) != position)
        invalidatePlacement();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (localRotation == rotation)
        return;
    // Kept at unit length, so that rounding does not build up when turns are multiplied again and
    // again.
    localRotation = glm::normalize(rotation);
    invalidatePlacement();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != scale)
        invalidatePlacement();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
    // From its own position there is no direction to look in, so the rotation stays.
    if (!Approximately(point, Position()))
        SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::PointToLocal(const Vec3& point) const {
    // Undoes one level at a time from the top down, each in the order position, rotation, scale.
    // An axis scaled to 0 gives 0, where inverting the whole matrix would fail.
    const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
    return divide(Inverse(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void SceneObject::refreshPlacement() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // The first three columns are the object's axes, so scaling them applies the scale before the
    // rotation.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);

    // Counts refreshes, not changes: several moves between two reads raise it by one.
    const std::uint32_t version = worldPlacement.version + 1;
    if (parent) {
        const WorldPlacement& above = parent->world();
        worldPlacement = {above.matrix * local, above.rotation * localRotation, above.scale * localScale, version,
                          false};
    } else {
        worldPlacement = {local, localRotation, localScale, version, false};
    }
}

void SceneObject::invalidatePlacement() {
    // The walk can stop at a stale object: a refresh brings the ancestors up to date first, so
    // nothing below a stale one is fresh.
    if (!std::exchange(worldPlacement.isStale, true))
        for (const auto& child : children)
            child->invalidatePlacement();
}

Component& SceneObject::attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    // Set before wake is called, since a waking component may already ask for its owner, as
    // ObjectPool does.
    component.owner = this;
    component.type = &type;
    component.serial = The<Lifecycle>().NextSerial();
    return component;
}

void SceneObject::wake(Component& component) {
    The<Lifecycle>().Refresh(component);
}

} // namespace Tarvo
