#pragma once

#include "services/api/IScoreProvider.h"

namespace Tarvo {

/// The summary that the game-over command leaves for the game-over screen.
class LastScoreData final : public ILastScoreData {
public:
    void SetData(int coins, int distance, int time, std::string timeString, int previousHighScore,
                 bool hasPreviousHighScore, bool hasBet) {
        values = {coins, distance, time, std::move(timeString), previousHighScore, hasPreviousHighScore, hasBet};
    }
    void ClearData() {
        values = {};
        ending = GameOverReason::NONE;
        endingTrapId.clear();
    }
    void SetEnding(GameOverReason reason, std::string trapId) {
        ending = reason;
        endingTrapId = std::move(trapId);
    }

    int Score() const override { return values.coins; }
    int Distance() const override { return values.distance; }
    int Time() const override { return values.time; }
    const std::string& TimeString() const override { return values.timeString; }
    int PreviousHighScore() const override { return values.previousHighScore; }
    bool HasPreviousHighScore() const override { return values.hasPreviousHighScore; }
    bool HasBet() const override { return values.hasBet; }
    GameOverReason Ending() const override { return ending; }
    const std::string& EndingTrapId() const override { return endingTrapId; }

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
    GameOverReason ending = GameOverReason::NONE;
    std::string endingTrapId;
};

} // namespace Tarvo
