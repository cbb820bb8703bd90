/*
 * Carries the decor up to space and back in stages, most of them started by the end callback of an
 * interpolator. Going up, goToSpace moves the decor, whose arrival raises the planet and starts
 * the slingshot rocking; in the cut scene, the planet reaching its place then ends the scene.
 * Coming down, backToEarth sinks the planet, travelDown moves the decor and land finishes the
 * trip. One direction may interrupt the other, so each clears or replaces the callbacks left by
 * the other. isOnEarth turns false as the trip up begins and true only on landing.
 */
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/api/SlingshotEvent.h"
#include "slingshot/zone/DecorSwitchAnimationComponent.h"

namespace Tarvo {

namespace {

using Self = DecorSwitchAnimationComponent;

// One voice for playCutScene to queue; `delay` counts seconds from that call.
struct Cue {
    std::string_view sound;
    float delay;
    float volume;
};

/// The herd and its captors, as the slingshot overtakes them.
constexpr std::array CUT_SCENE_VOICES{
    Cue{AudioGroups::COW_SCARED, 3.5f, 0.7f}, Cue{AudioGroups::COW_AGGRESSION, 4, 0.25f},
    Cue{AudioGroups::LAUGH_1, 3.8f, 0.8f},    Cue{AudioGroups::LAUGH_2, 4, 0.7f},
    Cue{AudioGroups::LAUGH_3, 4.5f, 0.6f},
};

// Seconds from the start of the cut scene.
constexpr float TAKE_OFF_DELAY = 0.3f;
// Later than the take-off, so the slingshot has climbed for 0.2 s when the decor starts to move.
constexpr float DECOR_DELAY = 0.5f;
// These two are fixed and do not stretch with cutSceneTravelTime; the air wall plays for 3.75 s.
constexpr float AIR_WALL_START = 0.75f;
constexpr float AIR_WALL_END = 4.5f;

constexpr float ROCKING_TIME = 4;
// Levelling outlasts the sinking of the planet by 0.3 s, so it is still going on when travelDown
// begins.
constexpr float LEVELLING_TIME = 0.5f;
constexpr float EARTH_SINKING_TIME = 0.2f;
/// The share of the trip down in which the slingshot comes in to land.
constexpr float LANDING_SHARE = 0.25f;

} // namespace

void DecorSwitchAnimationComponent::goToSpace() {
    isOnEarth = false;
    // A return that has only just begun must not go on to its trip down.
    earthPositionInterpolator.ResetAllCallbacks();
    spaceDecorRoot->SetActive(true);
    earthRoot->SetActive(false);
    slingshotRockets->SetActive(true);
    showTransition();
    // Starts from where the decor is now, which may be partway down if a return was interrupted.
    decorPositionInterpolator.setTarget(Owner().Position());
    decorPositionInterpolator.interpolationEndedCallbackBlank = {this, &Self::arriveInSpace};
    if (isInCutSceneMode) {
        playCutScene();
        return;
    }

    sendCameraEvent(GameCameraEventType::SHAKE_TREMLO);
    AudioManager::Instance()->PlaySound(AudioGroups::BASIC_SHOT);
    const float time = travelTimeTo(spaceDecorPosition);
    // The decor is already in place, so there is no trip to wait for and the arrival is run
    // directly.
    if (time == 0) {
        arriveInSpace();
        return;
    }
    decorPositionInterpolator.setTarget(spaceDecorPosition, time);
    // The climb ends earthPositioningTime before the decor arrives: 7.7 s of an 8 s trip with the
    // default 0.3 s.
    takeOff(time - earthPositioningTime, 0, 2.5f, slingshotToSpaceCurve);
}

// Queues the whole scene at once. With the default times the slingshot climbs from 0.3 s to 4.8 s,
// and the decor travels from 0.5 s to 5.5 s, when arriveInSpace takes over.
void DecorSwitchAnimationComponent::playCutScene() {
    const float time = cutSceneTravelTime;
    AudioManager& audio = *AudioManager::Instance();
    audio.FadeOutAll(AudioGroups::EARTHQUAKE, 1, time - 1);
    audio.PlaySound(AudioGroups::SLINGSHOT_FLYING_SOUND, 1);
    audio.FadeOutAll(AudioGroups::SLINGSHOT_FLYING_SOUND, 1, time - 1);
    for (const Cue& cue : CUT_SCENE_VOICES)
        audio.PlaySound(cue.sound, cue.delay, {}, cue.volume);
    audio.PlaySound(AudioGroups::ARRIVAL_SPACE, time - 0.5f);

    decorPositionInterpolator.setTarget(spaceDecorPosition, time, DECOR_DELAY, cutSceneTravelCurve);
    // The only check of this optional handle: playAirWall and stopAirWall use it unchecked.
    if (airWall) {
        CallAfter(AIR_WALL_START, {this, &Self::playAirWall});
        CallAfter(AIR_WALL_END, {this, &Self::stopAirWall});
    }
    takeOff(time - cutSceneEarthPositioningTime, TAKE_OFF_DELAY, 2, cutSceneSlingshotCurve);
    audio.PlaySound(AudioGroups::TAKEOFF_SLINGSHOT);
}

// Sends the slingshot straight up, keeping its Earth x and z. The height is stretched on wide
// screens: with a space height of 4, an overshoot of 2.5 and screenT 0.5, the factor is 1.75 and
// the goal 7. arriveInSpace later brings it to its real place.
void DecorSwitchAnimationComponent::takeOff(float time, float delay, float widestOvershoot, const Curve& curve) {
    const Vec3 goal{slingshotEarthPos.x, slingshotSpacePos.y * Lerp(1, widestOvershoot, screenT), slingshotEarthPos.z};
    slingshotPositionInterpolator.setTarget(slingshotEarthPos);
    slingshotPositionInterpolator.setTarget(goal, time, delay, curve);
}

void DecorSwitchAnimationComponent::arriveInSpace() {
    earthDecorRoot->SetActive(false);
    transitionRoot->SetActive(false);
    smokeParticles->Stop();
    earthRoot->SetLocalPosition(spaceEarthPositionInactive);
    earthRoot->SetActive(true);
    rock();

    if (isInCutSceneMode) {
        sendCameraEvent(GameCameraEventType::CONTINUOUS_SHAKE_STOP, GameCameraType::GAME_MAIN);
        earthPositionInterpolator.interpolationEndedCallbackBlank = {this, &Self::endCutScene};
    } else {
        AudioManager::Instance()->PlaySound(AudioGroups::ARRIVAL_SPACE);
    }
    const float time = isInCutSceneMode ? cutSceneEarthPositioningTime : earthPositioningTime;
    earthPositionInterpolator.setTarget(spaceEarthPositionInactive);
    earthPositionInterpolator.setTarget(spaceEarthPositionActive, time);
    // Starts from the slingshot's actual position, since the climb may have overshot or, on a trip
    // of no length, not taken place.
    slingshotPositionInterpolator.setTarget(slingshotRoot->LocalPosition());
    slingshotPositionInterpolator.setTarget(slingshotSpacePos, time);
}

// Renews itself through the end callback, so the rocking goes on until backToEarth clears that
// callback. Each round starts from the current angle to avoid a jump.
void DecorSwitchAnimationComponent::rock() {
    slingshotSpaceRotationInterpolator.setTarget(rockingAngle());
    slingshotSpaceRotationInterpolator.setTarget(slingshotRotationMaxAngle, ROCKING_TIME,
                                                 AnimatedInterpolationMode::Bounce);
    slingshotSpaceRotationInterpolator.interpolationEndedCallbackBlank = {this, &Self::rock};
}

void DecorSwitchAnimationComponent::endCutScene() {
    earthPositionInterpolator.ResetAllCallbacks();
    // The flag is cleared as it is tested, so the event goes out once for each armed scene.
    if (!std::exchange(isInCutSceneMode, false))
        return;
    AudioManager::Instance()->PlaySound(AudioGroups::RELOAD);
    DispatchEvent(SlingshotEvent::EVT_SPACE_CUT_SCENE_ENDED);
}

void DecorSwitchAnimationComponent::backToEarth() {
    // A trip up that is still under way must not arrive.
    decorPositionInterpolator.ResetAllCallbacks();
    // arriveInSpace switched this off, and it has to be visible again before the trip down.
    earthDecorRoot->SetActive(true);
    if (!isOnEarth)
        showTransition();

    slingshotSpaceRotationInterpolator.ResetAllCallbacks();
    slingshotSpaceRotationInterpolator.setTarget(rockingAngle());
    slingshotSpaceRotationInterpolator.setTarget(0, LEVELLING_TIME);

    // Taken from the planet's present position, because it may still be rising.
    earthPositionInterpolator.setTarget(earthRoot->LocalPosition());
    earthPositionInterpolator.setTarget(spaceEarthPositionInactive, EARTH_SINKING_TIME);
    earthPositionInterpolator.interpolationEndedCallbackBlank = {this, &Self::travelDown};
}

void DecorSwitchAnimationComponent::travelDown() {
    earthPositionInterpolator.ResetAllCallbacks();
    earthRoot->SetActive(false);
    // When already on the Earth there is no trip: the planet is hidden and nothing else moves.
    if (isOnEarth)
        return;
    smokeParticles->Play();

    const float time = travelTimeTo(earthDecorPosition);
    decorPositionInterpolator.setTarget(Owner().Position());
    decorPositionInterpolator.setTarget(earthDecorPosition, time);
    decorPositionInterpolator.interpolationEndedCallbackBlank = {this, &Self::land};
    slingshotPositionInterpolator.setTarget(slingshotSpacePos);
    // The slingshot waits for the first three quarters of the trip: of 8 s, it holds for 6 s and
    // descends for 2 s, touching down with the decor.
    slingshotPositionInterpolator.setTarget(slingshotEarthPos, time * LANDING_SHARE, time * (1 - LANDING_SHARE));
    if (time == 0)
        land();
}

void DecorSwitchAnimationComponent::land() {
    isOnEarth = true;
    // With a trip of no length, land is called directly while its callback is still set; clearing
    // it keeps the landing from being repeated.
    decorPositionInterpolator.ResetAllCallbacks();
    slingshotRoot->SetLocalPosition(slingshotEarthPos);
    for (const auto& hidden : {spaceDecorRoot, transitionRoot, slingshotRockets})
        hidden->SetActive(false);
    sendCameraEvent(GameCameraEventType::SHAKE_TREMLO);
    smokeParticles->Stop();
    AudioManager::Instance()->PlaySound(AudioGroups::EARTH_LANDING);
}

void DecorSwitchAnimationComponent::showTransition() {
    transitionRoot->SetActive(true);
    cutSceneCowsRoot->SetActive(isInCutSceneMode);
}

void DecorSwitchAnimationComponent::playAirWall() {
    airWall->Owner().SetActive(true);
    airWall->Play();
}

void DecorSwitchAnimationComponent::stopAirWall() {
    airWall->Stop();
}

// The time grows with the square of the distance: at a travelSpeed of 2, 4 units take 8 s and 8
// units take 32 s. It is 0 when the decor is already there.
float DecorSwitchAnimationComponent::travelTimeTo(const Vec3& position) const {
    return LengthSquared(position - Owner().Position()) / travelSpeed;
}

// Gives a signed angle, so that a tilt stored as 354 degrees reads as -6 and levelling takes the
// short way to 0.
float DecorSwitchAnimationComponent::rockingAngle() const {
    return DeltaAngle(0, slingshotRotationRoot->LocalEuler().x);
}

} // namespace Tarvo
