#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTargets.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

/// An object that an animator drives, and the rest placement that it returns to.
/// When the game changes a value that is being driven, the new value becomes the rest value.
class AnimatedObject {
public:
    /// `object` is null when nothing was found at the path; then tracks have no effect.
    AnimatedObject(std::string path, SceneObject* object);

    const std::string& Path() const { return path; }

    void Apply(const ObjectTracks& tracks, float time);
    /// Puts back whatever is being driven.
    void Release() { Apply({}, 0); }

private:
    template <class T>
    struct Channel {
        T rest;
        /// The value that was left in the object, while it is being driven.
        std::optional<T> written;
    };

    template <class T, class Get, class Set, class Combine>
    static void drive(Channel<T>& channel, const std::optional<Vec3>& value, Get get, Set set, Combine combine);
    void fade(float value);
    void findAlphaTargets(const SceneObject& from);

    std::string path;
    Handle<SceneObject> object;
    Handle<PositionTarget> positionTarget;
    std::vector<Handle<AlphaTarget>> alphaTargets;

    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec3> scale;
    float alpha = 1;
};

} // namespace Tarvo
