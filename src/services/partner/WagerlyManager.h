/*
 * Declares the service that the game asks about bets. Its own fields cover only mode, score and
 * the last pending state seen; seed, log and launch data are fetched from Wagerly on request.
 */
#pragma once

#include "services/Service.h"
#include "services/api/IWagerlyProvider.h"

namespace Tarvo {

/// The game's side of partner mode: whether a bet is being played, and its score.
class WagerlyManager final : public ComponentService, public IWagerlyManager {
public:
    void InitGameActor() override { finishInit(); }

    bool IsBetPending() const override;
    bool IsInBetMode() const override { return isInBetMode; }
    int CurrentSeed() const override;
    void WriteLog(std::string_view text, bool addDate) override;
    bool IsWaitingForAssociationTokens() const override;
    void StartBet() override;
    void StopBet() override;
    void OpenWagerly() override;
    void SetWagScore(int score, bool log) override;
    int WagScore() const override { return betScore; }
    void FinishBet() override;

    void onFrame() override;

private:
    bool isInBetMode = false;
    // Pending state at the last onFrame, kept only to detect a change.
    bool wasBetPending = false;
    int betScore = 0;
};

} // namespace Tarvo
