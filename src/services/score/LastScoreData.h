/*
 * Holds one run's results and its ending, written through the setters and read through the
 * ILastScoreData getters. SetData and SetEnding are independent, so new data leaves the old ending
 * in place until ClearData or SetEnding.
 */
#pragma once

#include "services/api/IScoreProvider.h"

namespace Tarvo {

/// The summary that the game-over command leaves for the game-over screen.
class LastScoreData final : public ILastScoreData {
public:
    void SetData(int coins, int distance, int time, std::string timeString, int previousHighScore,
                 bool hasPreviousHighScore, bool hasBet) {
        // The values are matched by position, so their order must follow the struct below; two
        // swapped integers would still compile.
        values = {coins, distance, time, std::move(timeString), previousHighScore, hasPreviousHighScore, hasBet};
    }
    void ClearData() {
        values = {};
        ending = {};
    }
    void SetEnding(GameEnding value) { ending = std::move(value); }

    // Coins are the score: SetData with 120 coins and distance 900 gives a Score of 120.
    int Score() const override { return values.coins; }
    int Distance() const override { return values.distance; }
    int Time() const override { return values.time; }
    const std::string& TimeString() const override { return values.timeString; }
    int PreviousHighScore() const override { return values.previousHighScore; }
    bool HasPreviousHighScore() const override { return values.hasPreviousHighScore; }
    bool HasBet() const override { return values.hasBet; }
    const GameEnding& Ending() const override { return ending; }

private:
    struct {
        int coins;
        int distance;
        int time;
        std::string timeString;
        int previousHighScore;
        bool hasPreviousHighScore;
        bool hasBet;
    } values{};
    GameEnding ending;
};

} // namespace Tarvo
