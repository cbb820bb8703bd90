/*
 * Turns defeated targets, motherships and bosses into points, texts, sounds and camera shakes. A
 * despawning target is sorted by type: crates open, bombs shake the camera, and the rest go to
 * scoreKill, which works out the points and stores the new total. Victories take a path of their
 * own through scoreVictory. Both paths share scoreMultiplier, and score events come back through
 * onScoreChanged to feed the achievements for long stretches.
 */
#include "engine/base/Log.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/spawner/CoreTargetSpawner.h"

namespace Tarvo {
namespace {

/// Each is multiplied by how many have been beaten in this game.
constexpr int MOTHERSHIP_POINTS = 200;
constexpr int BOSS_POINTS = 500;
constexpr Vec3 VICTORY_TEXT_OFFSET{0, -4, 0};

/// The combo at which the pitch and the shake of a kill stop rising.
constexpr float LOUDEST_COMBO = 6;

} // namespace

void SlingshotGameplayRoot::onTargetWillDespawn(IEventData* data) {
    const auto* event = As<SlingshotEvent>(data);
    if (!event || !event->Target)
        return;
    const Vec3 position = event->Target->Owner().Position();
    switch (event->Target->TargetType()) {
    case TargetType::SCORE_BONUS:
        // A crate opens only for a projectile; one that despawns for another reason gives nothing.
        if (event->Projectile)
            openScoreCrate(position);
        break;
    case TargetType::BONUS:
        if (event->Projectile)
            openGameplayCrate(position);
        break;
    // A bomb is counted as a kill but does not reach scoreKill, so it earns no points of its own.
    case TargetType::BOMB:
        shakeCamera();
        record.CountKill(TargetType::BOMB);
        break;
    default:
        scoreKill(*event);
    }
}

void SlingshotGameplayRoot::scoreKill(const SlingshotEvent& event) {
    const SlingshotTarget& target = *event.Target;
    record.CountKill(target.TargetType());
    // Such a kill is already in the statistics, but earns no points and gets no answering sound or
    // shake.
    if (target.DidTriggerAbducationRay() || event.OtherTarget) {
        Log::Info("evt.Target.DidTriggerAbducationRay {} evt.OtherTarget {}", target.DidTriggerAbducationRay(),
                  event.OtherTarget ? event.OtherTarget->LogName() : "");
        return;
    }

    const bool isFromShot = event.Projectile != nullptr;
    // A kill without a projectile counts as a single touch, which leaves its points unmultiplied
    // by a combo.
    const int touches = isFromShot ? event.Projectile->EnemyTouchCount : 1;
    const int increase = target.ScoreIncrease();
    if (isFromShot)
        answerKillingShot(touches, increase < 0);

    const bool isBet = services.wagerly->IsInBetMode();
    const int current = isBet ? services.wagerly->WagScore() : services.Score();
    // Only gains are multiplied: 10 points at 3 touches with the double bonus make 60, while a
    // penalty of -20 stays -20.
    const int points = increase < 0 ? increase : increase * touches * scoreMultiplier();
    int total = current + points;
    if (points != 0 && texts.pool) {
        total = std::max(total, 0);
        texts.ShowPoints(points, target.Owner().Position(), isFromShot);
    }
    if (total == current)
        return;
    // During a bet the points go to the wager's score, the same one that the current total was
    // read from.
    if (isBet)
        services.wagerly->SetWagScore(total, true);
    else
        services.score->SetLastScore(services.Mode(), total, false, false);
}

void SlingshotGameplayRoot::answerKillingShot(int touches, bool isPenalty) {
    record.CountCombo(touches);
    // One touch gives 0 and six give 1. Three touches give 0.4, so a pitch of 1.6 and a shake of
    // 0.76.
    const float combo = InverseLerp(1, LOUDEST_COMBO, static_cast<float>(touches));
    AudioManager::Instance()->PlaySound(AudioGroups::IMPACT_ALIEN, 0.1f, {}, 1, Lerp(1, 2.5f, combo));
    if (isPenalty)
        shakeCamera();
    else
        services.RequestCameraEvent(GameCameraEventType::MEASURED_SHAKE, Lerp(0.6f, 1, combo));
}

void SlingshotGameplayRoot::onMothershipRepelled() {
    record.CountMothership();
    scoreVictory(MOTHERSHIP_POINTS, targetSpawner->MothershipSuccessCount(), FloatingTexts::MOTHERSHIP);
}

void SlingshotGameplayRoot::onBossDestroyed() {
    AudioManager& audio = *AudioManager::Instance();
    // The music changes over: the boss playlist fades out while the gameplay playlist starts and
    // is faded to its usual volume.
    audio.FadeOutPlaylist(AudioPlaylistControllers::MUSIC_BOSS, 1.5f, 1.5f, true);
    audio.StartPlaylist(AudioPlaylistControllers::MUSIC, AudioPlaylists::GAMEPLAY, true);
    audio.FadePlaylistToVolume(AudioPlaylistControllers::MUSIC, AudioVolumes::MUSIC, 1.5f, 3.5f);
    record.CountBoss();
    scoreVictory(BOSS_POINTS, targetSpawner->BossKill(), FloatingTexts::BOSS);
}

void SlingshotGameplayRoot::scoreVictory(int basePoints, int count, std::string_view textName) {
    // The count raises the reward with each victory: the second boss under the triple bonus is
    // worth 500 * 2 * 3 = 3000.
    const int points = basePoints * count * scoreMultiplier();
    AudioManager::Instance()->PlaySound(AudioGroups::SUCCESS_MOTHERSHIP);
    texts.ShowVictory(textName, count, points, targetSpawner->MothershipPosition() + VICTORY_TEXT_OFFSET);
    services.score->SetLastScore(services.Mode(), services.Score() + points, false, true);
}

void SlingshotGameplayRoot::onScoreChanged(IEventData* data) {
    // The flag decides whether the increase also counts towards the last stand.
    if (const auto* event = As<ScoreEvent>(data))
        record.CountPoints(event->ScoreIncrease, didTriggerOneLife);
}

// Any other bonus, or none, leaves the points as they are.
int SlingshotGameplayRoot::scoreMultiplier() const {
    const ScoreBonusType bonus = slingshot->CurrentScoreBonus();
    return bonus == ScoreBonusType::SCORE_X3 ? 3 : bonus == ScoreBonusType::SCORE_X2 ? 2 : 1;
}

void SlingshotGameplayRoot::shakeCamera() const {
    services.RequestCameraEvent(GameCameraEventType::SHAKE_TREMLO);
}

} // namespace Tarvo
