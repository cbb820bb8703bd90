#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tarvo {

class Scene;

/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };
/// Which objects a search looks at.
enum class Search { Active, All };

/// A node of a scene: a name, a placement, components and children, which it owns.
class SceneObject final : public virtual Object {
public:
    static constexpr int LAYER_COUNT = 32;

    /// An empty, active object at the top of the active scene. Templates make the others: see Template.
    static Handle<SceneObject> Create(std::string name);
    /// Destroys it, with its children, at the frame's end.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// As in "Hub/Carousel/PlayButton".
    std::string Path() const;
    std::string LogName() const override { return Path(); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return isActiveSelf; }
    /// It and all its ancestors are active.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    // The tree

    Scene& GetScene() const;
    Handle<SceneObject> Parent() const { return parent; }
    /// Null puts it at the top of the scene that it is in. It becomes the last of its new siblings.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// Lets its topmost ancestor survive scene loads.
    void KeepAcrossLoads();
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// Counts every change of any object's parent, so that what remembers a chain of ancestors need not walk it again
    /// while this stays the same.
    static std::uint64_t Moves() { return moves; }

    /// Do not re-parent or reorder them while walking this.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Handle<SceneObject> Child(int index) const;
    /// A direct child by name, or a deeper one by a path such as "Popup/CloseButton". Inactive ones count.
    Handle<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name anywhere below, depth first. Inactive ones count.
    Handle<SceneObject> FindDescendant(std::string_view wanted) const;

    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Placement. What is not called local is in the world's frame.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return world().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a turned object hangs under an unevenly scaled one.
    Vec3 Scale() const { return world().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }

    void Move(const Vec3& offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& point, const Vec3& up = Axis::UP);

    const Mat4& LocalToWorld() const { return world().matrix; }
    Vec3 PointToWorld(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 PointToLocal(const Vec3& point) const;
    /// Changes whenever the placement in the world may have.
    std::uint32_t PlacementVersion() const { return world().version; }

    // Components. T is a class, a base class or an interface.

    /// On an active object it wakes before this returns.
    template <std::derived_from<Component> T>
    Handle<T> Add() {
        Component& component = attach(COMPONENT_TYPE<T>);
        wake(component);
        return dynamic_cast<T*>(&component);
    }

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <std::derived_from<Component> T>
    Handle<T> GetOrAdd() {
        const Handle<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        appendOwn(found);
        return found;
    }

    /// On this object or below it, depth first. Search::Active passes over deactivated descendants.
    template <class T>
    Handle<T> GetInChildren(Search search = Search::Active) const {
        Handle<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if (search == Search::All || (*child)->isActiveSelf)
                found = (*child)->GetInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Handle<T>> found;
        AppendAllInChildren(found, search);
        return found;
    }

    template <class T>
    void AppendAllInChildren(std::vector<Handle<T>>& found, Search search) const {
        appendOwn(found);
        for (const auto& child : children)
            if (search == Search::All || child->isActiveSelf)
                child->AppendAllInChildren(found, search);
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Do not add any while walking this.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class TemplateBuilder;

    struct WorldPlacement {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        /// When set, it is set in all descendants too.
        bool isStale = true;
    };

    template <class T>
    void appendOwn(std::vector<Handle<T>>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    }

    const WorldPlacement& world() const {
        if (worldPlacement.isStale)
            refreshPlacement();
        return worldPlacement;
    }

    void refreshPlacement() const;
    void invalidatePlacement();
    std::vector<std::unique_ptr<SceneObject>>& siblings() const;
    std::unique_ptr<SceneObject> detach();
    void moveTo(SceneObject* newParent, Scene& newScene);
    Component& attach(const ComponentType& type);
    static void wake(Component& component);

    static inline std::uint64_t moves = 0;

    std::string name;
    std::string tag;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDestroyed = false;

    /// Kept up to date only at the top of a tree.
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPlacement worldPlacement;
};

} // namespace Tarvo
