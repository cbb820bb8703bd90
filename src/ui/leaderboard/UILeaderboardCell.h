#pragma once

#include "engine/math/Color.h"
#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class Label;
class Picture;

/// One row of the leaderboard: a score, or the dots that stand for the ranks above the list.
class UILeaderboardCell final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    void SetIsScoreCell(bool isScoreCell);
    /// With a key, the score is written through its text, which takes it as its SCORE (with its unit, say).
    void SetScore(int rankNumber, std::string_view name, std::string_view scoreText, std::string_view scoreKey = {});
    /// A place that no one holds yet: its rank, fainter, and a dash for the name.
    /// A place that nobody holds yet: the text of the key in its name's place, or a dash without one.
    void SetEmptyPlace(int rankNumber, std::string_view nameKey = {});
    void SetIsPlayer(bool isPlayer);
    void SetBackgroundAlpha(float alpha);
    void SetFlagCountry(std::string_view countryCode);
    /// Starts or stops a pulse of the background.
    void PingPingColor(bool on, float seconds);

    void Describe(Fields& fields) override;
    void onFrame() override;

private:
    void showRank(int rankNumber, float alpha);

    Handle<Label> username;
    Handle<Label> rank;
    Handle<Label> score;
    Handle<Picture> backgroundImage;
    Color normalColor;
    Color isPlayerColor;
    Handle<Picture> flagImage;
    Handle<SceneObject> scoreCell;
    Handle<SceneObject> textCell;
    /// Shown in place of the first ranks' numbers.
    std::vector<Handle<SceneObject>> rankMedals;
    Handle<SceneObject> playerOutline;
    Color colorPingPong{1, 0.92156863f, 0.015686275f, 1};
    float pingPongSpeed = 4;
    /// Of the rank, its medal and the dash of a place that no one holds.
    float emptyPlaceAlpha = 0.45f;

    Color originalColor;
    bool pingPongColor = false;
    float pingPongTimeLimit = 0;
    float pingPongTime = 0;
    float pingPongAmount = 0;
};

} // namespace Tarvo
