/*
 * Gives an asteroid its mesh, material, physics surface, tag and spin, using resources that one
 * provider keeps for all asteroids. RefreshAsteroid settles the kind first and then asks the
 * provider for what belongs to it. It writes to the RotateLeft fetched in onWake, so the asteroid
 * must have woken before.
 */
#include "targets/formations/Asteroid.h"

#include "core/helpers/MathTools.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "presentation/animation/RotateLeft.h"

namespace Tarvo {
namespace {

struct ServingProvider {
    Handle<AsteroidResourceProvider> instance;
};

} // namespace

void Asteroid::Describe(Fields& fields) {
    fields("asteroidType", asteroidType);
}

void Asteroid::onWake() {
    asteroidRotation = Owner().GetOrAdd<RotateLeft>();
    asteroidRotation->rotateX = asteroidRotation->rotateY = asteroidRotation->rotateZ = true;
    asteroidRotation->rotateLocal = true;
}

void Asteroid::RefreshAsteroid(Random& rand) {
    // Kept in a local, so that an asteroid set to RANDOM draws its kind anew at each refresh. It
    // also makes one draw more than an asteroid of a fixed kind, which shifts all later draws from
    // the same generator.
    AsteroidType type = asteroidType;
    if (type == AsteroidType::RANDOM)
        type = MathTools::NextBoolean(rand) ? AsteroidType::NORMAL : AsteroidType::METAL;
    const float speed = MathTools::NextFloat(rand, 3, 5);
    // The sign sets the direction of the spin: a drawn speed of 4 becomes 4 or -4.
    asteroidRotation->Speed = MathTools::NextBoolean(rand) ? -speed : speed;

    const auto provider = AsteroidResourceProvider::Instance();
    if (const auto collider = Owner().Get<Collider>())
        collider->SetMaterial(provider->GetPhysicMaterial(type));
    if (const auto renderer = Owner().Get<MeshRenderer>()) {
        renderer->SetMesh(provider->GetMesh(type));
        renderer->SetSharedMaterial(provider->GetMaterial(type));
    }
    Owner().SetTag(provider->GetTag(type));
}

Handle<AsteroidResourceProvider> AsteroidResourceProvider::Instance() {
    auto& instance = The<ServingProvider>().instance;
    if (!instance)
        instance = The<Scenes>().FindComponent<AsteroidResourceProvider>();
    // A provider created here is not stored by this line; its own onWake does that.
    return instance ? instance : SceneObject::Create("AsteroidResourceProvider")->Add<AsteroidResourceProvider>();
}

void AsteroidResourceProvider::Describe(Fields& fields) {
    const auto describe = [&](const std::string& prefix, Resources& kind) {
        std::string meshName;
        fields(prefix + "Mesh", meshName);
        // Meshes are looked up by name, and an empty name leaves the handle as it was.
        if (!meshName.empty())
            kind.mesh = Mesh::Find(meshName);
        fields(prefix + "Material", kind.material);
        fields(prefix + "PhysicMaterial", kind.surface);
        fields(prefix + "Tag", kind.tag);
    };
    describe("normal", resources[index(AsteroidType::NORMAL)]);
    describe("metal", resources[index(AsteroidType::METAL)]);
}

void AsteroidResourceProvider::onWake() {
    auto& instance = The<ServingProvider>().instance;
    // Instance may have stored this very provider before it woke, so it gives way just to a
    // different one.
    if (instance && instance != this) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().SetParent(nullptr);
    Owner().KeepAcrossLoads();
}

} // namespace Tarvo
