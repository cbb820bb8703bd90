/*
 * Applies sampled tracks to one scene object and undoes them again. Position, rotation and scale
 * each go through drive(), which remembers the rest value and what was last written, and so can
 * tell a change made by the game from its own. Alpha goes to separate targets as a multiplier.
 * Applying empty tracks is what releases the object.
 */
#include "engine/animation/private/AnimatedObject.h"

namespace Tarvo {

AnimatedObject::AnimatedObject(std::string path, SceneObject* object)
    : path(std::move(path)), object(object), positionTarget(object ? object->Get<PositionTarget>() : nullptr) {}

template <class T, class Get, class Set, class Combine>
void AnimatedObject::drive(Channel<T>& channel, const std::optional<Vec3>& value, Get get, Set set, Combine combine) {
    // A channel that has no track and is not being driven is left alone entirely.
    if (!value && !channel.written)
        return;
    // An empty `written` differs from any value, so the first drive records the rest value. Later,
    // with rest 5 and offset 2, 7 is written; if the game then sets 10, that becomes the rest
    // value and 12 is written.
    if (const T current = get(); current != channel.written)
        channel.rest = current;
    set(value ? combine(channel.rest, *value) : channel.rest);
    // Read back instead of keeping what was passed to set(): if the object stored it slightly
    // differently, the next comparison would take that for a change by the game.
    channel.written = value ? std::optional(get()) : std::nullopt;
}

void AnimatedObject::Apply(const ObjectTracks& tracks, float time) {
    if (!object)
        return;
    const bool absolute = tracks.isAbsolute;
    drive(
        position, tracks.position.At(time),
        [&] { return positionTarget ? positionTarget->AnimatedPosition() : object->LocalPosition(); },
        [&](const Vec3& to) {
            positionTarget ? positionTarget->SetAnimatedPosition(to) : object->SetLocalPosition(to);
        },
        [&](const Vec3& rest, const Vec3& value) { return absolute ? value : rest + value; });
    drive(
        rotation, tracks.rotation.At(time), [&] { return object->LocalRotation(); },
        [&](const Quat& to) { object->SetLocalRotation(to); },
        [&](const Quat& rest, const Vec3& value) { return absolute ? FromEuler(value) : rest * FromEuler(value); });
    drive(
        scale, tracks.scale.At(time), [&] { return object->LocalScale(); },
        [&](const Vec3& to) { object->SetLocalScale(to); },
        [&](const Vec3& rest, const Vec3& value) { return absolute ? value : rest * value; });
    // Without keys this is 1, so a release also ends a fade. Only x counts, and easing that
    // overshoots is clamped.
    fade(Clamp01(tracks.alpha.At(time).value_or(Vec3(1)).x));
}

void AnimatedObject::fade(float value) {
    if (value == alpha)
        return;
    // Children may have come and gone since the last fade.
    if (alpha == 1) {
        // The list is rebuilt only while alpha is 1, when no target in it is still faded.
        // Replacing it in the middle of a fade could leave a dropped target faded for good.
        alphaTargets.clear();
        findAlphaTargets(*object);
    }
    alpha = value;
    for (const Handle<AlphaTarget>& target : alphaTargets)
        if (target)
            target->SetAnimatedAlpha(alpha);
}

void AnimatedObject::findAlphaTargets(const SceneObject& from) {
    // If the count grows, this object has targets of its own and the search stops here. Each
    // branch below decides this for itself.
    const size_t known = alphaTargets.size();
    for (const auto& component : from.Components())
        if (auto* target = dynamic_cast<AlphaTarget*>(component.get()))
            alphaTargets.emplace_back(target);
    if (alphaTargets.size() > known)
        return;
    for (const auto& child : from.Children())
        findAlphaTargets(*child);
}

} // namespace Tarvo
