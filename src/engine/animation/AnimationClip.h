#pragma once

#include "engine/animation/Easing.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

/// Keys in order of time. It holds its end values outside them.
struct Track {
    /// What a single number stands for.
    enum class Number { AllAxes, AboutZ };

    struct Key {
        float time = 0;
        Vec3 value;
        /// Of the way from the key before to this one.
        Easing easing;
    };

    /// Nothing without keys.
    std::optional<Vec3> At(float time) const;
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    Number number = Number::AllAxes;
    /// The Z of a value that is written as [x, y].
    float restZ = 0;
    std::vector<Key> keys;
};

/// What a clip does to one object. Unless they are absolute, positions and rotations add to the object's rest placement
/// and scales multiply it.
struct ObjectTracks {
    void Describe(Fields& fields);
    float Length() const { return std::max({position.Length(), rotation.Length(), scale.Length(), alpha.Length()}); }

    Track position;
    /// Euler angles.
    Track rotation{.number = Track::Number::AboutZ};
    Track scale{.restZ = 1};
    Track alpha;
    bool isAbsolute = false;
};

struct HandlerCall {
    float time = 0;
    std::string handler;
};

/// Tracks and handler calls along one timeline, in seconds.
struct Motion {
    void Describe(Fields& fields);
    /// Up to the last key or call, unless the file says otherwise.
    float Length() const;

    /// For the animator's own object.
    ObjectTracks own;
    /// By name or path from the animator's object.
    std::map<std::string, ObjectTracks> children;
    /// In order of time.
    std::vector<HandlerCall> calls;
    std::optional<float> length;
};

/// A motion in a file of its own, for several states or controllers to share.
class AnimationClip final : public SettingsAsset {
public:
    void Describe(Fields& fields) override { motion.Describe(fields); }

    Motion motion;
};

} // namespace Tarvo
