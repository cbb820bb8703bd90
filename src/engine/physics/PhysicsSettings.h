#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <bitset>

namespace Tarvo {

/// How a surface answers a contact. Of two surfaces the bouncier one counts, and the mean of their frictions.
class PhysicsMaterial final : public SettingsAsset {
public:
    static constexpr float DEFAULT_FRICTION = 0.6f;

    void Describe(Fields& fields) override;

    /// The share of the speed of approach that comes back.
    float bounciness = 0;
    float friction = DEFAULT_FRICTION;
};

/// Which layers meet. Unless it is read from a file, all do.
struct LayerMatrix {
    bool Meet(int a, int b) const { return !apart[a][b]; }

    std::array<std::bitset<SceneObject::LAYER_COUNT>, SceneObject::LAYER_COUNT> apart;
};

/// The constants of the physical world.
class PhysicsSettings final : public SettingsAsset {
public:
    static constexpr std::string_view PATH = "settings/Physics";

    /// The game's own; without that file, the defaults.
    static PhysicsSettings& Current();

    void Describe(Fields& fields) override;

    Vec3 gravity{0, -9.81f, 0};
    /// Slower approaches do not bounce, so that things come to rest.
    float bounceThreshold = 1;
    LayerMatrix layers;
};

inline Vec3 Gravity() {
    return PhysicsSettings::Current().gravity;
}

} // namespace Tarvo
