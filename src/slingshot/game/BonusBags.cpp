/*
 * Fills two bags with bonuses and draws from them at random. A fill takes a random number of
 * copies of each kind: 8 to 15 in the gameplay bag, before any medal, and 1 to 3 in the score bag.
 * A drawn entry leaves its bag, so an emptied bag must be refilled before the next draw.
 */
#include "slingshot/game/BonusBags.h"

#include "engine/scene/Engine.h"

#include <span>

namespace Tarvo {
namespace {

template <class Type>
struct Share {
    Type type;
    int atLeast;
    int atMost;
};

constexpr Share<BonusType> GAMEPLAY_SHARES[] = {
    {BonusType::STACKS_X_3, 1, 2}, {BonusType::KING_SIZE, 2, 3},   {BonusType::MACHINE_GUN, 2, 3},
    {BonusType::BOMB, 0, 2},       {BonusType::FORCE_FIELD, 1, 2}, {BonusType::BOUNCY, 2, 3},
};
constexpr Share<ScoreBonusType> SCORE_SHARES[] = {{ScoreBonusType::SCORE_X2, 1, 2}, {ScoreBonusType::SCORE_X3, 0, 1}};
constexpr int GAMES_PER_MEDAL = 4;

// type_identity_t leaves Type to be deduced from the bag alone, so that a plain array can convert
// to the span.
template <class Type>
void fill(std::vector<Type>& bag, std::span<const Share<std::type_identity_t<Type>>> shares) {
    bag.clear();
    // The upper bound of Range is exclusive, hence the + 1: a share of 2 to 3 gives 2 or 3 copies.
    for (const auto& [type, atLeast, atMost] : shares)
        bag.insert(bag.end(), static_cast<size_t>(SharedRandom().Range(atLeast, atMost + 1)), type);
}

template <class Type>
Type draw(std::vector<Type>& bag) {
    const int index = SharedRandom().Range(0, static_cast<int>(bag.size()));
    const Type drawn = bag.at(static_cast<size_t>(index));
    bag.erase(bag.begin() + index);
    return drawn;
}

} // namespace

void BonusBags::initBonuses(bool addMedalEntry, bool onlyIfEmpty) {
    if (!onlyIfEmpty || gameplayBonuses.empty())
        fill(gameplayBonuses, GAMEPLAY_SHARES);
    if (!onlyIfEmpty || scoreBonuses.empty())
        fill(scoreBonuses, SCORE_SHARES);
    if (addMedalEntry && SharedRandom().Range(0, GAMES_PER_MEDAL) == 0)
        gameplayBonuses.push_back(BonusType::NONE);
}

BonusType BonusBags::DrawGameplayBonus() {
    return draw(gameplayBonuses);
}

ScoreBonusType BonusBags::DrawScoreBonus() {
    return draw(scoreBonuses);
}

} // namespace Tarvo
