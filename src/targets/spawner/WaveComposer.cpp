/*
 * Splits a wave's count over the spawn sources, then draws a template for each slot of each source
 * and passes it to the spawner. The amounts per source are rebuilt for each wave, while the crate
 * count and the crate and bomb dates live on between waves. A slot may stay empty, so a wave can
 * bring fewer targets than were assigned. SpawnSlots can also run by itself, without new amounts
 * or restocked places.
 */
#include "targets/spawner/WaveComposer.h"

#include "engine/scene/Engine.h"
#include "targets/mothership/MothershipComponent.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "targets/spawner/TargetTemplateNames.h"

namespace Tarvo {

namespace {

using enum SpawnSource;
using Templates = TargetTemplateNames;

// Seconds of game time
constexpr float FIRST_BONUS_TIME = 8;
constexpr float FIRST_ENFORCER_TIME = 15;

constexpr int CRATES_BETWEEN_RESTS = 3;

bool oneIn(int chances) {
    return SharedRandom().Range(0, chances) == 0;
}

} // namespace

// Nothing until the source has spawned something, so a bonus source with nothing due stays silent
// instead of sending plain aliens.
std::optional<int> WaveComposer::Slots::Filler() const {
    return spawnedBefore ? std::optional<int>(Templates::ABDUCTOR) : std::nullopt;
}

void WaveComposer::SpawnWave(int count) {
    assignSources(count);
    // Cleared before the first slot is drawn, which limits a wave to one enforcer.
    fatAliensCountInWave = 0;
    for (const auto& [source, amount] : spawnAmountPerSource) {
        spawner.Places().Restock(source, amount > 0);
        SpawnSlots(amount, source);
    }
}

// Slots below top go to the sky or the ship, the rest alternate between the sides, and what
// exceeds both is dropped. With count 8, top 4 and sides 3, seven slots are filled: 0 to 3 from
// the top, then 4 and 6 on one side and 5 on the other.
void WaveComposer::assignSources(int count) {
    // Zeroing enters all six sources in the map, so SpawnWave also visits those that get nothing.
    for (const SpawnSource source : {TOP, LEFT, RIGHT, MOTHERSHIP, BONUS, BONUS_MOTHERSHIP})
        spawnAmountPerSource[source] = 0;
    Random& random = SharedRandom();
    const bool isMaxi = spawner.IsInMaxiWave();
    const int topCapacity = isMaxi ? random.Range(3, 5) : random.Range(4, 6);
    const int sides = isMaxi ? random.Range(5, 7) : random.Range(3, 5);
    const int alternate = random.Range(0, 2);

    // A mothership blocks the sky, except while it lets aliens out.
    const MothershipComponent& ship = spawner.Mothership();
    const bool isTopAllowed = !ship.IsFullyClosed() && (!ship.HasBoss() || ship.BossIsResting());
    // With a top of 0 the whole wave comes from the sides and is no larger than their capacity.
    const int top = !spawner.HasMothership() || isTopAllowed ? topCapacity : 0;
    for (int slot = 0; slot < std::min(count, top + sides); ++slot)
        ++spawnAmountPerSource[slot < top ? drawTopSource() : slot % 2 == alternate ? LEFT : RIGHT];
}

// Reads the amounts while assignSources is still filling them. That is how a wave is held to one
// BONUS_MOTHERSHIP slot and four BONUS slots.
SpawnSource WaveComposer::drawTopSource() {
    if (spawner.Mothership().IsFullyOpen())
        return spawnAmountPerSource[BONUS_MOTHERSHIP] < 1 && spawner.DrawByDifficulty(10, 3) == 0 ? BONUS_MOTHERSHIP
                                                                                                  : MOTHERSHIP;
    return spawnAmountPerSource[BONUS] < 4 && spawner.DrawByDifficulty(8, 3) == 0 ? BONUS : TOP;
}

void WaveComposer::SpawnSlots(int amount, SpawnSource source) {
    const float speed = spawner.Factor(DifficultyFactorType::OVERALL_SPEED_INCREASE);
    // Fresh for each call, so the limit on specials and the filler rule apply to one source at a
    // time.
    Slots slots;
    for (int slot = 0; slot < amount; ++slot) {
        const std::optional<int> index = source == BONUS              ? drawBonus(slots)
                                         : source == BONUS_MOTHERSHIP ? drawMothershipBonus(slots)
                                                                      : drawAlien(source);
        if (index) {
            spawner.SpawnTarget(*index, source, speed);
            slots.spawnedBefore = true;
        }
    }
}

// In CHALLENGE, or in NORMAL with one life left, other sources than the ship send commandos in
// half the draws, or in a maxi-wave one in four and from the top only. Otherwise they come from
// the ship alone, except that a NORMAL maxi-wave has them from the top and none from the ship.
bool WaveComposer::drawCommando(SpawnSource source) const {
    const TarvoGameMode mode = spawner.GameMode();
    const bool isMaxi = spawner.IsInMaxiWave();
    const bool isLastCow = spawner.remainingLives && spawner.remainingLives->size() == 1;
    if (source != MOTHERSHIP && (mode == TarvoGameMode::CHALLENGE || (mode == TarvoGameMode::NORMAL && isLastCow)))
        return isMaxi ? source == TOP && oneIn(4) : oneIn(2);
    if (mode == TarvoGameMode::NORMAL && isMaxi)
        return oneIn(4) && source == TOP;
    return source == MOTHERSHIP;
}

int WaveComposer::drawAlien(SpawnSource source) {
    const bool isCommando = drawCommando(source);
    // Drawn before the commando is returned, but a commando wins and does not use up the wave's
    // one enforcer.
    const bool isEnforcerDue = source == TOP && spawner.GameTime() > FIRST_ENFORCER_TIME && oneIn(10);
    if (isCommando)
        return Templates::COMMANDO;
    if (!isEnforcerDue || fatAliensCountInWave > 0)
        return Templates::ABDUCTOR;
    ++fatAliensCountInWave;
    return Templates::ENFORCER;
}

std::optional<int> WaveComposer::drawBonus(Slots& slots) {
    const bool isMaxi = spawner.IsInMaxiWave();
    // Crates and bombs count as specials, scouts and administrators do not. In the first 8 seconds
    // outside a maxi-wave nothing has spawned before, so the filler is empty too and all BONUS
    // slots stay empty.
    if (slots.specials > 3 || (spawner.GameTime() <= FIRST_BONUS_TIME && !isMaxi))
        return slots.Filler();
    if (oneIn(2))
        return oneIn(4) ? Templates::ADMINISTRATOR : Templates::SCOUT;
    if (Time().now > nextCrateSpawn) {
        const int crate = oneIn(3) ? Templates::SCORE_CRATE : Templates::CRATE;
        countCrate(slots);
        return crate;
    }
    if (Time().now > nextBombSpawn && !isMaxi && oneIn(3)) {
        ++slots.specials;
        nextBombSpawn = Time().now + SharedRandom().Range(5.f, 10.f);
        return Templates::BOMB;
    }
    return slots.Filler();
}

std::optional<int> WaveComposer::drawMothershipBonus(Slots& slots) {
    if (slots.specials > 1)
        return slots.Filler();
    if (oneIn(2))
        return oneIn(3) ? Templates::ADMINISTRATOR : Templates::SCOUT;
    // Unlike drawBonus, a resting crate leaves the slot empty here, even after an earlier spawn.
    if (Time().now <= nextCrateSpawn)
        return std::nullopt;
    const int crate = oneIn(2) ? Templates::CRATE : Templates::SCORE_CRATE;
    countCrate(slots);
    return crate;
}

// Both bonus sources share this count, and it runs on across waves. Two crates in one wave and one
// in the next make three, which sets the count to 0 and holds crates back for 10 to 25 seconds.
void WaveComposer::countCrate(Slots& slots) {
    ++slots.specials;
    if (++crateCountInWave < CRATES_BETWEEN_RESTS)
        return;
    crateCountInWave = 0;
    nextCrateSpawn = Time().now + SharedRandom().Range(10.f, 25.f);
}

} // namespace Tarvo
