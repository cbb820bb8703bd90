/*
 * Waits in a routine, started at each enabling, for the object's particle system to die, then
 * gives the object up.
 */
#include "presentation/animation/ParticleAutoDespawn.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"

namespace Tarvo {

void ParticleAutoDespawn::Describe(Fields& fields) {
    fields("poolName", poolName);
}

void ParticleAutoDespawn::onEnable() {
    StartRoutine(despawnWhenFinished());
}

Routine ParticleAutoDespawn::despawnWhenFinished() {
    constexpr Seconds CHECK_INTERVAL{0.5f};
    const Handle<ParticleSystem> particles = Owner().Get<ParticleSystem>();
    if (!particles)
        co_return;
    // The handle is tested again after each wait, since the system may be destroyed meanwhile;
    // that ends the loop too.
    do
        co_await CHECK_INTERVAL;
    while (particles && particles->IsAlive());

    if (const Handle<ObjectPool> pool = ObjectPool::Find(poolName))
        pool->Despawn(&Owner());
    else
        Owner().SetActive(false);
}

} // namespace Tarvo
