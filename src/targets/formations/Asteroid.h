#pragma once

#include "core/ComponentBase.h"
#include "engine/base/Enum.h"
#include "engine/math/Random.h"

namespace Tarvo {

class Material;
class Mesh;
class PhysicsMaterial;
class RotateLeft;

TARVO_ENUM(AsteroidType, NORMAL, METAL, RANDOM);

/// A spinning rock in a formation line. Shots bounce off stone, and lose their speed on metal.
class Asteroid final : public ComponentBase {
public:
    /// Draws its kind, if that is RANDOM, and its spin.
    void RefreshAsteroid(Random& rand);

    void Describe(Fields& fields) override;

private:
    void onWake() override;

    AsteroidType asteroidType = AsteroidType::NORMAL;
    Handle<RotateLeft> asteroidRotation;
};

/// What each kind of asteroid is made of. The first to wake serves the whole game. RANDOM is made of nothing.
class AsteroidResourceProvider final : public ComponentBase {
public:
    static Handle<AsteroidResourceProvider> Instance();

    Handle<Mesh> GetMesh(AsteroidType type) const { return resources[index(type)].mesh; }
    Handle<Material> GetMaterial(AsteroidType type) const { return resources[index(type)].material; }
    Handle<PhysicsMaterial> GetPhysicMaterial(AsteroidType type) const { return resources[index(type)].surface; }
    const std::string& GetTag(AsteroidType type) const { return resources[index(type)].tag; }

    void Describe(Fields& fields) override;

private:
    struct Resources {
        Handle<Mesh> mesh;
        Handle<Material> material;
        Handle<PhysicsMaterial> surface;
        std::string tag;
    };

    static size_t index(AsteroidType type) { return static_cast<size_t>(type); }
    void onWake() override;

    std::array<Resources, 3> resources;
};

} // namespace Tarvo
