/*
 * Turns a list of entries into rows taken from a pool and scrolls between them. SetLeaderboardData
 * empties the board, copies the usable entries and hands them to load, which adds a row per entry,
 * then the vacant places, then sends the event. Until load raises it, cellCount is the index of
 * the row being built, and the helpers rely on that. A scroll is split in two: the routine times
 * it and locks touches, while onFrame moves the zone.
 */
#include "ui/leaderboard/UILeaderboard.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "services/api/ILeaderboardProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/leaderboard/UILeaderboardCell.h"

namespace Tarvo {

namespace {

constexpr std::string_view CELL_TEMPLATE = "UILeaderboardCell";
constexpr int CELLS_IN_FIRST_FRAME = 21;
constexpr int PODIUM_SIZE = 3;
constexpr float PULSE_SECONDS = 1.5f;
constexpr float SCROLL_SECONDS = 0.5f;

} // namespace

void UILeaderboard::Describe(Fields& fields) {
    UIAbstractBehaviour::Describe(fields);
    fields("scrollZone", scrollZone);
    fields("leaderboardRaycaster", leaderboardRaycaster);
    fields("leagueParams", leagueParams);
    fields("DEV_TEST_NB_REPEAT_CELLS", DEV_TEST_NB_REPEAT_CELLS);
    fields("emptyPlacesTo", emptyPlacesTo);
    fields("emptyPlaceKey", emptyPlaceKey);
    fields("fillsOnlyAmongOthers", fillsOnlyAmongOthers);
}

void UILeaderboard::onWake() {
    UIAbstractBehaviour::onWake();
    cellPool = ObjectPool::Find(CELL_POOL_NAME);
    ClearCells();
}

void UILeaderboard::onDisable() {
    // The scroll that switched them off has just been ended.
    leaderboardRaycaster->SetTakesTouches(true);
}

void UILeaderboard::onDestroy() {
    UIAbstractBehaviour::onDestroy();
    if (cellPool)
        cellPool->DespawnAll();
}

void UILeaderboard::ClearCells() {
    // Stopped first: a load still under way would go on adding its old rows to the emptied board.
    cellsRoutine.Stop();
    if (cellPool)
        cellPool->DespawnAll();
    cellCount = emptyPlaceCount = firstRank = lastRank = 0;
    hasTextCell = false;
    // Starts true because addScoreCell can only turn it false; IsPlayerAlone also asks for a row,
    // so an empty board does not count as alone.
    isPlayerAlone = true;
    playerCell = topCell = nullptr;
    firstCells.clear();
    if (leagueParams)
        leagueParams->Owner().SetActive(false);
}

void UILeaderboard::SetLeaderboardData(std::span<const Handle<LeaderboardDataEntry>> entries) {
    ClearCells();
    std::vector<Row> rows;
    for (int pass = 0; pass < DEV_TEST_NB_REPEAT_CELLS; ++pass) {
        for (const auto& entry : entries) {
            if (entry && entry->IsInit())
                rows.push_back(
                    {entry->Rank(), entry->Username(), entry->Score(), entry->CountryCode(), entry->IsPlayer()});
            else
                Log::Error("Error : LeaderboardDataEntry not init. Could not spawn UILeaderboardCell");
        }
    }
    if (rows.empty())
        return;
    // A spread load needs an active object to run on over the coming frames. Without spreading no
    // pause is reached, so the single Step builds everything and sends the event before this call
    // returns.
    if (Owner().IsActive())
        cellsRoutine = StartRoutine(load(std::move(rows), true));
    else
        load(std::move(rows), false).Step();
}

Routine UILeaderboard::load(std::vector<Row> rows, bool isSpread) {
    if (rows.front().rank > 1)
        addTextCell();
    for (const Row& row : rows) {
        addScoreCell(row);
        extendRanksTo(row.rank);
        // The pause comes after the 21st row and after each later one, so a list of 50 pauses 30
        // times. The count rises only here, since addScoreCell and extendRanksTo read it as the
        // index of the current row.
        if (++cellCount >= CELLS_IN_FIRST_FRAME && isSpread)
            co_await NextFrame{};
    }
    addEmptyPlaces();
    DispatchEvent(ScoreEvent::EVT_DID_REFRESH_LEADERBOARD_CELLS);
}

Handle<UILeaderboardCell> UILeaderboard::spawnCell() {
    const Handle<SceneObject> object = cellPool ? cellPool->Spawn(CELL_TEMPLATE) : nullptr;
    const Handle<UILeaderboardCell> cell = object ? object->Get<UILeaderboardCell>() : nullptr;
    if (!cell) {
        Log::Error("Error : UILeaderboardCell missing on spawned object");
        if (object)
            cellPool->Despawn(object);
        return nullptr;
    }
    // Entries come in rank order, so the end is each one's place.
    object->SetParent(&scrollZone->Owner(), Keep::Local);
    object->SetAsLastSibling();
    object->SetLocalRotation({});
    cell->PingPingColor(false, 0);
    return cell;
}

void UILeaderboard::addTextCell() {
    topCell = spawnCell();
    if (!topCell)
        return;
    hasTextCell = true;
    firstCells.push_back(topCell);
    topCell->SetIsScoreCell(false);
    topCell->SetIsPlayer(false);
}

void UILeaderboard::addScoreCell(const Row& row) {
    const Handle<UILeaderboardCell> cell = spawnCell();
    if (!cell)
        return;
    if (!hasTextCell && cellCount == 0)
        topCell = cell;
    if (!hasTextCell && cellCount < PODIUM_SIZE)
        firstCells.push_back(cell);
    if (row.isPlayer && !playerCell)
        playerCell = cell;
    // Holds only while each row is the player's and the ranks run 1, 2, 3 without a gap: a first
    // row at rank 5 fails, as 5 is not 0 + 1.
    isPlayerAlone &= row.isPlayer && row.rank == cellCount + 1;
    cell->SetIsScoreCell(true);
    cell->SetFlagCountry(row.countryCode);
    cell->SetScore(row.rank, row.username, row.score, scoreKey);
    cell->SetBackgroundAlpha(cellCount % 2 == 0 ? 1 : 0.5f);
    cell->SetIsPlayer(cell == playerCell);
}

void UILeaderboard::addEmptyPlaces() {
    // Only a board that shows every place from the first on has nobody after its last row.
    if (hasTextCell || firstRank != 1 || (fillsOnlyAmongOthers && IsPlayerAlone()))
        return;
    // With four rows ranked 1 to 4 and emptyPlacesTo at 10, this adds ranks 5 to 10; a board that
    // already reaches rank 10 gets none.
    for (int rank = lastRank + 1; rank <= emptyPlacesTo; ++rank) {
        const Handle<UILeaderboardCell> cell = spawnCell();
        if (!cell)
            return;
        cell->SetIsScoreCell(true);
        cell->SetEmptyPlace(rank, emptyPlaceKey);
        cell->SetIsPlayer(false);
        cell->SetBackgroundAlpha((cellCount + emptyPlaceCount) % 2 == 0 ? 1 : 0.5f);
        ++emptyPlaceCount;
    }
}

void UILeaderboard::extendRanksTo(int rank) {
    if (cellCount == 0)
        firstRank = rank;
    lastRank = rank;
    // The label stays hidden, as ClearCells left it, until the ranks span more than one; it then
    // follows each new row.
    if (lastRank == firstRank || !leagueParams)
        return;
    leagueParams->Owner().SetActive(true);
    leagueParams->SetParameter("FIRST_RANK", std::to_string(firstRank));
    leagueParams->SetParameter("LAST_RANK", std::to_string(lastRank));
}

void UILeaderboard::ScrollToFirstCell() {
    if (!topCell)
        return;
    for (const auto& cell : firstCells)
        cell->PingPingColor(true, PULSE_SECONDS);
    scrollToCell(0, 0);
}

void UILeaderboard::ScrollToPlayer(float delay) {
    if (!playerCell)
        return;
    playerCell->PingPingColor(true, PULSE_SECONDS);
    // The row's position is read next, so pending layout has to be applied first. Rows lie at
    // negative y: one at -400 needs the zone at 400.
    scrollZone->LayOutNow();
    scrollToCell(-playerCell->Owner().Get<UiRect>()->AnchoredPosition().y, delay);
}

void UILeaderboard::scrollToCell(float y, float delay) {
    // One scroll at a time: an older routine would otherwise release touches in the middle of this
    // one.
    scrollRoutine.Stop();
    scrollRoutine = StartRoutine(scroll(y, delay));
}

Routine UILeaderboard::scroll(float y, float delay) {
    co_await Seconds{delay};
    // Read after the delay, so the movement starts where the zone stands by then and not where it
    // stood at the call.
    scrollInterpolator.setTarget(scrollZone->AnchoredPosition().y);
    scrollInterpolator.setTarget(y, SCROLL_SECONDS, AnimatedInterpolationMode::EaseInOut);
    leaderboardRaycaster->SetTakesTouches(false);
    co_await Seconds{SCROLL_SECONDS};
    leaderboardRaycaster->SetTakesTouches(true);
}

void UILeaderboard::onFrame() {
    if (scrollInterpolator.isAnimated())
        scrollZone->SetAnchoredPosition({scrollZone->AnchoredPosition().x, scrollInterpolator.value()});
}

} // namespace Tarvo
