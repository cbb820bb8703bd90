#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace Tarvo {

/// The link with the partner app, which launches the game with a bet and takes back its score and log.
/// Reach it with `The<Wagerly>()`.
class Wagerly {
public:
    struct AssociationToken {};

    Wagerly();

    bool IsBetPending();
    bool IsWaitingForAssociationTokens();
    void SendAssociationTokens(std::span<const AssociationToken> tokens);
    bool IsPlayingForWagerly() const { return playingForWagerly; }
    int GetCurrentBetRandomSeed() const { return randomSeed; }

    /// Takes the bet that IsBetPending has seen. Without a valid seed of its own it keeps the last one.
    void StartBet();
    /// Both write only during a bet.
    void WriteLog(std::string_view text, bool addDate);
    void WriteLineLog(std::string_view text, bool addDate);
    /// Hands the result to the partner app, with a file's content if one is named.
    void StopBet(double score, const std::filesystem::path& file = {});

    /// Opens the partner app, or its invitation page when it does not seem to be installed.
    void ClickOnWagerlyButton();

private:
    void writeHeader();

    bool betPending = false;
    bool waitingForAssociationTokens = false;
    bool playingForWagerly = false;
    std::string betParameters;
    std::string betLogs;
    int randomSeed;
};

} // namespace Tarvo
