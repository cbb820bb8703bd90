#pragma once

#include "presentation/interpolation/Interpolators.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <span>

namespace Tarvo {

class AlphaGroup;
class Label;
class LeaderboardDataEntry;
class ObjectPool;
class UILeaderboardCell;
class UiRect;

/// The leaderboard's rows. It builds a long list over several frames, and then announces
/// ScoreEvent::EVT_DID_REFRESH_LEADERBOARD_CELLS.
class UILeaderboard final : public UIAbstractBehaviour {
public:
    static constexpr std::string_view CELL_POOL_NAME = "LEADERBOARD_CELL_POOL";

    void Appear(bool) override {}
    void Disappear(bool) override {}

    /// Copies the entries. A list that is not active is built within the call.
    void SetLeaderboardData(std::span<const Handle<LeaderboardDataEntry>> entries);
    void ClearCells();
    /// The text through which the rows built after it write their scores (see UILeaderboardCell::SetScore); none
    /// writes the bare figures.
    void SetScoreKey(std::string_view key) { scoreKey = key; }
    /// Both also pulse the rows that they go to.
    void ScrollToFirstCell();
    void ScrollToPlayer(float delay = 0);

    bool HasData() const { return cellCount > 0; }
    bool HasPlayer() const { return playerCell != nullptr; }
    /// Whether every row, from the first place on, is the player's: nobody else is ranked yet.
    bool IsPlayerAlone() const { return cellCount > 0 && isPlayerAlone; }
    /// The rows that someone holds.
    int CellCount() const { return cellCount; }
    /// The places after them that no one holds yet.
    int EmptyPlaceCount() const { return emptyPlaceCount; }

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Row {
        int rank;
        std::string username;
        std::string score;
        std::string countryCode;
        bool isPlayer;
    };

    Routine load(std::vector<Row> rows, bool isSpread);
    Handle<UILeaderboardCell> spawnCell();
    void addTextCell();
    void addScoreCell(const Row& row);
    void addEmptyPlaces();
    void extendRanksTo(int rank);
    void scrollToCell(float y, float delay);
    Routine scroll(float y, float delay);

    Handle<UiRect> scrollZone;
    Handle<AlphaGroup> leaderboardRaycaster;
    Handle<Label> leagueParams;
    /// Passes over the entries in one load, to try long lists.
    int DEV_TEST_NB_REPEAT_CELLS = 1;
    /// A board from the first place on that holds fewer places than this is filled up to it with the places that no
    /// one holds yet, a rank and a dash each (or `emptyPlaceKey`'s text), so that a short board reads as one to climb
    /// (0: none).
    int emptyPlacesTo = 0;
    /// What an empty place says in its name's place; a dash without it.
    std::string emptyPlaceKey;
    /// With the player alone on the board, its places are not filled up: a board of one player and vacant places
    /// reads as deserted, where the player is told that others will come (see UIPopupLeaderboard's `aloneContainer`).
    bool fillsOnlyAmongOthers = false;
    std::string scoreKey;

    Handle<ObjectPool> cellPool;
    int cellCount = 0;
    int emptyPlaceCount = 0;
    bool hasTextCell = false;
    bool isPlayerAlone = false;
    Handle<UILeaderboardCell> playerCell;
    Handle<UILeaderboardCell> topCell;
    std::vector<Handle<UILeaderboardCell>> firstCells;
    int firstRank = 0;
    int lastRank = 0;
    RoutineHandle cellsRoutine;
    RoutineHandle scrollRoutine;
    FloatInterpolator scrollInterpolator;
};

} // namespace Tarvo
