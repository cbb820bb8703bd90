#pragma once

#include "targets/api/TargetType.h"

namespace Tarvo {

struct GameplayServices;

/// Keeps the player's statistics and achievements up with the game, and says how seasoned they make the player.
class PlayerRecord {
public:
    explicit PlayerRecord(const GameplayServices& services) : services(services) {}

    /// Only abductors, enforcers, commandos and bombs are counted.
    void CountKill(TargetType type) const;
    void CountCrate() const;
    void CountMothership() const;
    void CountBoss() const;
    /// For one projectile that has touched so many enemies.
    void CountCombo(int touches) const;

    /// Two achievements ask for many points in one stretch: without a new bonus, and on the last cow.
    void CountPoints(int increase, bool isOnLastCow);
    void RestartFairConflict() { achFairConflictScore = 0; }
    void RestartLastStand() { achLastStandScore = 0; }

    /// From 0 for a new player to 1.
    float DifficultyIndex() const;

private:
    void addToStretch(int& points, int increase, std::string_view achievement) const;

    const GameplayServices& services;
    int achFairConflictScore = 0;
    int achLastStandScore = 0;
};

} // namespace Tarvo
