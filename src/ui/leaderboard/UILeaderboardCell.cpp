/*
 * Shows one pooled row in one of two forms, a score or a text, and paints its background.
 * originalColor is the base colour that the setters write; onFrame repaints the background from
 * it, plain or blended with the pulse colour, so a colour set straight on the picture does not
 * last. Cells are reused, so SetScore restores the alpha that SetEmptyPlace lowers.
 */
#include "ui/leaderboard/UILeaderboardCell.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "presentation/countries/CountriesFlags.h"
#include "presentation/localization/Localizer.h"

namespace Tarvo {

void UILeaderboardCell::Describe(Fields& fields) {
    UIAbstractBehaviour::Describe(fields);
    fields("username", username);
    fields("rank", rank);
    fields("score", score);
    fields("backgroundImage", backgroundImage);
    fields("normalColor", normalColor);
    fields("isPlayerColor", isPlayerColor);
    fields("flagImage", flagImage);
    fields("scoreCell", scoreCell);
    fields("textCell", textCell);
    fields("rankMedals", rankMedals);
    fields("playerOutline", playerOutline);
    fields("colorPingPong", colorPingPong);
    fields("pingPongSpeed", pingPongSpeed);
    fields("emptyPlaceAlpha", emptyPlaceAlpha);
}

void UILeaderboardCell::SetIsScoreCell(bool isScoreCell) {
    scoreCell->SetActive(isScoreCell);
    textCell->SetActive(!isScoreCell);
}

void UILeaderboardCell::SetScore(int rankNumber, std::string_view name, std::string_view scoreText,
                                 std::string_view scoreKey) {
    username->SetText(Localizer::Instance()->LocalizePlayerName(name));
    username->SetAlpha(1);
    if (scoreKey.empty()) {
        score->SetText(scoreText);
    } else {
        score->SetKey(scoreKey);
        score->SetParameter("SCORE", scoreText);
    }
    showRank(rankNumber, 1);
}

void UILeaderboardCell::SetEmptyPlace(int rankNumber, std::string_view nameKey) {
    constexpr std::string_view DASH = "\u2014";
    if (nameKey.empty())
        username->SetText(DASH);
    else
        username->SetKey(nameKey);
    username->SetAlpha(emptyPlaceAlpha);
    score->SetText("");
    flagImage->Owner().SetActive(false);
    showRank(rankNumber, emptyPlaceAlpha);
}

void UILeaderboardCell::showRank(int rankNumber, float alpha) {
    rank->SetText(std::to_string(rankNumber));
    rank->SetAlpha(alpha);
    // With three medals, rank 2 switches on the second medal and hides the number, while rank 4
    // hides the medals and shows the number. Without medals each rank from 1 shows its number.
    rank->Owner().SetActive(rankNumber > std::ssize(rankMedals));
    for (int i = 0; i < std::ssize(rankMedals); ++i) {
        rankMedals[i]->SetActive(rankNumber == i + 1);
        if (const Handle<Picture> medal = rankMedals[i]->Get<Picture>())
            medal->SetAlpha(alpha);
    }
}

void UILeaderboardCell::SetIsPlayer(bool isPlayer) {
    // Replaces the whole base colour, alpha included.
    originalColor = isPlayer ? isPlayerColor : normalColor;
    backgroundImage->SetColor(originalColor);
    if (playerOutline)
        playerOutline->SetActive(isPlayer);
}

void UILeaderboardCell::SetBackgroundAlpha(float alpha) {
    if (!backgroundImage)
        return;
    // Kept in the base colour too, or the next onFrame would paint over it.
    originalColor.a = Clamp01(alpha);
    backgroundImage->SetFadeAlpha(originalColor.a);
}

void UILeaderboardCell::SetFlagCountry(std::string_view countryCode) {
    const Handle<Sprite> flag = CountriesFlags::LoadFlag(countryCode);
    // A null flag hides the picture, so the flag of the cell's earlier use does not linger.
    flagImage->Owner().SetActive(flag != nullptr);
    flagImage->SetSprite(flag);
}

void UILeaderboardCell::PingPingColor(bool on, float seconds) {
    pingPongColor = on;
    pingPongTimeLimit = seconds;
    // Starts each pulse from the base colour, even when one is already running.
    pingPongTime = 0;
    pingPongAmount = 0;
}

void UILeaderboardCell::onFrame() {
    if (!pingPongColor) {
        backgroundImage->SetColor(originalColor);
        return;
    }
    // PingPong runs from 0 up to 1 and back, so the blend swings between the two colours. At a
    // speed of 4 a full swing takes 0.5 seconds, and a pulse of 1.5 seconds makes three.
    backgroundImage->SetColor(Lerp(originalColor, colorPingPong, PingPong(pingPongAmount, 1)));
    backgroundImage->SetFadeAlpha(1);
    pingPongAmount += Time().delta * pingPongSpeed;
    pingPongTime += Time().delta;
    if (pingPongTime > pingPongTimeLimit)
        PingPingColor(false, 0);
}

} // namespace Tarvo
