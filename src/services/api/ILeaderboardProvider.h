/*
 * Holds leaderboard rows and the interfaces that read and refresh them. The manager hands out
 * separate backend handlers for the board, the rows around the player and score submission. The
 * rows come as one list without a mode, while the player's rank is looked up per mode.
 */
#pragma once

#include "core/elements/GameElement.h"
#include "services/api/IScoreProvider.h"

#include <span>

namespace Tarvo {

class IBackendCallhandler;

/// One row of a leaderboard. Rows are pooled: the next answer refills them.
class LeaderboardDataEntry : public GameElement {
public:
    using GameElement::InitGameElement;
    // Does nothing on a row that is already initialised, which then keeps its old values, so a
    // pooled row has to be reset before it can take new ones. The strings are taken by value and
    // moved in.
    void InitGameElement(int newRank, std::string name, std::string scoreText, bool isOwn, std::string country) {
        if (IsInit())
            return;
        rank = newRank;
        username = std::move(name);
        score = std::move(scoreText);
        isPlayer = isOwn;
        countryCode = std::move(country);
        GameElement::InitGameElement();
    }

    int Rank() const { return rank; }
    const std::string& Username() const { return username; }
    // Text, not a number: compared as strings, "900" comes after "1000", so order rows by Rank.
    const std::string& Score() const { return score; }
    bool IsPlayer() const { return isPlayer; }
    const std::string& CountryCode() const { return countryCode; }

    void Reset() override {
        rank = 0;
        username.clear();
        score.clear();
        countryCode.clear();
        GameElement::Reset();
    }
    void Dispose() override;

private:
    int rank = 0;
    std::string username;
    std::string score;
    bool isPlayer = false;
    std::string countryCode;
};

/// The rows of the last leaderboard answer, and the player's ranks.
class ILeaderboardProvider : public virtual IEventDispatcher {
public:
    virtual void RefreshLeaderboard() = 0;
    /// In rank order. Good until the next answer or ClearLeaderboardData.
    virtual std::span<const Handle<LeaderboardDataEntry>> LeaderboardData() const = 0;
    virtual bool HasPlayerRank(TarvoGameMode mode) const = 0;
    virtual int GetPlayerRank(TarvoGameMode mode) const = 0;
};

class ILeaderboardManager : public virtual ILeaderboardProvider {
public:
    virtual IBackendCallhandler* LeaderboardHandler() = 0;
    virtual IBackendCallhandler* AroundMeLeaderboardHandler() = 0;
    virtual IBackendCallhandler* SubmitScoreHandler() = 0;
    virtual void ClearLeaderboardData() = 0;
};

} // namespace Tarvo
