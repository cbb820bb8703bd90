#include "playtest/Bot.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/api/ISceneFlowProvider.h"
#include "playtest/Playtest.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "targets/mothership/MothershipBulbComponent.h"
#include "targets/mothership/MothershipComponent.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/popups/UIPopupContinue.h"
#include "ui/toasts/UIToast.h"

namespace Tarvo {
namespace {

constexpr float FRAME_SECONDS = 1.0f / Playtest::FRAME_RATE;
constexpr int DRAW_FRAMES = 10;
constexpr float READING_SECONDS = 0.5f;

/// From the lowest skill to the highest: from first seeing something to drawing on it, from one shot to the next, and
/// the widest error of the aim.
constexpr float SLOWEST_REACTION_SECONDS = 0.7f;
constexpr float FASTEST_REACTION_SECONDS = 0.3f;
constexpr float SLOWEST_SHOT_SECONDS = 1.7f;
constexpr float FASTEST_SHOT_SECONDS = 0.5f;
constexpr float WORST_AIM_DEGREES = 26;
constexpr float BEST_AIM_DEGREES = 6;

/// Above this share of the screen's height the HUD is in the way.
constexpr float OPEN_SKY_TOP = 0.9f;
/// What is farther than this from the slingshot's plane cannot be hit.
constexpr float REACH_IN_DEPTH = 0.8f;
constexpr float TRAP_CLEARANCE = 0.9f;

/// An alien's urgency is minus its height above the slingshot; the others are ranked on the same scale.
constexpr float CRATE_URGENCY = -3.5f;
constexpr float BULB_URGENCY = -4;
constexpr float BOSS_URGENCY = -2.5f;
constexpr float ABDUCTION_URGENCY = 10;

/// Something in view, followed from frame to frame as an eye would.
struct Sighting {
    Handle<SceneObject> object;
    Motion motion;
    /// Nothing for a trap.
    std::optional<float> urgency;
    /// It is left alone until then: it has only just appeared, or a shot that should finish it is on its way.
    double sparedUntil = 0;
    bool takesOneHit = false;
};

class Bot {
public:
    Bot(Playtest& playtest, float skill) : playtest(playtest), skill(skill) {}

    bool IsDone() const {
        const Handle<CoreGame> game = CoreGame::Instance();
        const Handle<ISceneFlowProvider> flow = game ? game->GetGameActor<ISceneFlowProvider>() : nullptr;
        return playtest.HasQuit() || (flow && flow->CurrentStep() == SceneFlowStep::GAME_OVER) || isOfferedContinue();
    }

    void Act() {
        if (Time().scale == 0 && dismissToast())
            return;
        if (const Handle<SceneObject> victim = isReady() ? chooseVictim() : nullptr)
            return shootAt(*victim);
        playtest.Tick();
        look();
    }

private:
    /// Searching the scene is dear, and the popup stops the time.
    static bool isOfferedContinue() { return Time().scale == 0 && The<Scenes>().FindComponent<UIPopupContinue>(); }

    bool dismissToast() {
        for (const ReachableControl& reachable : The<CanvasSystem>().ReachableControls()) {
            if (reachable.control->Owner().GetInParents<UIToast>()) {
                playtest.TapAt(reachable.point);
                playtest.Wait(READING_SECONDS);
                return true;
            }
        }
        return false;
    }

    bool isPlaying() const { return root && root->IsGameOn() && Time().scale == 1; }
    bool isReady() const { return skill > 0 && isPlaying() && playtest.SecondsPassed() >= nextDraw; }

    void look() {
        if (!root && !playtest.HasQuit()) {
            root = The<Scenes>().FindComponent<SlingshotGameplayRoot>();
            bulbs = The<Scenes>().FindComponents<MothershipBulbComponent>();
            boss = The<Scenes>().FindComponent<MothershipBoss>();
        }
        const std::vector<Sighting> before = std::exchange(sightings, {});
        if (!isPlaying())
            return;
        // An alien is in sight only once it is clear of the HUD, in the play area.
        for (const Handle<SlingshotTarget>& target : root->Spawner().AliveTargets())
            if (target && isFighting(*target) && target->IsVisible())
                see(target->Owner(), urgencyOf(*target), target->CurrentLife() <= 1, before);
        for (const Handle<MothershipBulbComponent>& bulb : bulbs)
            if (bulb->IsEnabled() && !bulb->IsCollided())
                see(bulb->Owner(), BULB_URGENCY, false, before);
        if (boss && boss->IsBossEntered() && boss->IsEyeOpen())
            see(boss->Owner(), BOSS_URGENCY, false, before);
    }

    static bool isFighting(const SlingshotTarget& target) {
        return target.TargetType() != TargetType::BOSS && !target.IsBeingExpulsed() && !target.IsExploding() &&
               !target.IsLeaving() && !target.IsHoldingMagnet();
    }

    std::optional<float> urgencyOf(const SlingshotTarget& target) const {
        if (target.TargetType() == TargetType::TRAP)
            return std::nullopt;
        if (target.DidTriggerAbducationRay())
            return ABDUCTION_URGENCY;
        const float lowness = root->Slingshot().MidPointPosition().y - target.Owner().Position().y;
        return target.IsBonusType() || target.TargetType() == TargetType::BOMB ? CRATE_URGENCY : lowness;
    }

    void see(SceneObject& object, std::optional<float> urgency, bool takesOneHit, std::span<const Sighting> before) {
        const Vec3 position = object.Position();
        const Vec3 onScreen = Camera::Main()->WorldToViewport(position);
        if (onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > OPEN_SKY_TOP ||
            std::abs(position.z - root->Slingshot().MidPointPosition().z) > REACH_IN_DEPTH)
            return;
        Sighting sighting{&object, {Vec2(position), Vec2(0)}, urgency};
        sighting.takesOneHit = takesOneHit;
        sighting.sparedUntil = Time().now + Lerp(SLOWEST_REACTION_SECONDS, FASTEST_REACTION_SECONDS, skill);
        if (const auto last = std::ranges::find(before, sighting.object, &Sighting::object); last != before.end()) {
            sighting.motion.velocity = (Vec2(position) - last->motion.position) / FRAME_SECONDS;
            sighting.sparedUntil = last->sparedUntil;
        }
        sightings.push_back(sighting);
    }

    bool passesTrap(const Shot& shot) const {
        for (const Sighting& sighting : sightings)
            for (float time = 0; !sighting.urgency && time < shot.flightSeconds; time += FRAME_SECONDS)
                if (Distance(shot.At(time), sighting.motion.At(time)) < TRAP_CLEARANCE)
                    return true;
        return false;
    }

    Handle<SceneObject> chooseVictim() const {
        const Sighting* best = nullptr;
        for (const Sighting& sighting : sightings) {
            if (!sighting.urgency || Time().now < sighting.sparedUntil || (best && sighting.urgency <= best->urgency))
                continue;
            const std::optional<Shot> shot = AimAt(root->Slingshot(), sighting.motion);
            if (shot && (sighting.urgency == ABDUCTION_URGENCY || !passesTrap(*shot)))
                best = &sighting;
        }
        return best ? best->object : nullptr;
    }

    /// Roughly bell-shaped.
    float drawAimError() {
        Random& random = playtest.PlayerRandom();
        const float first = random.Range(-1.0f, 1.0f);
        return (first + random.Range(-1.0f, 1.0f)) * Lerp(WORST_AIM_DEGREES, BEST_AIM_DEGREES, skill);
    }

    /// Draws the pouch while following the victim, and lets go. The machine gun is held for as long as a shot takes.
    void shootAt(SceneObject& victim) {
        const float period = Lerp(SLOWEST_SHOT_SECONDS, FASTEST_SHOT_SECONDS, skill);
        nextDraw = playtest.SecondsPassed() + period;
        const bool isHeld = root->Slingshot().CurrentBonus() == BonusType::MACHINE_GUN;
        const int frames = isHeld ? static_cast<int>(period * Playtest::FRAME_RATE) - DRAW_FRAMES : DRAW_FRAMES;
        const Quat error = AngleAxis(drawAimError(), Axis::FORWARD);

        std::optional<Vec2> pressed;
        Vec2 travel(0);
        for (int frame = 0; frame <= frames; ++frame) {
            const auto sighting = std::ranges::find(sightings, &victim, [](auto& seen) { return seen.object.Get(); });
            if (sighting != sightings.end()) {
                // The pouch follows in the next frame, and is let go in the one after.
                const Motion atRelease{sighting->motion.At(FRAME_SECONDS), sighting->motion.velocity};
                if (const std::optional<Shot> shot = AimAt(root->Slingshot(), atRelease)) {
                    travel = FingerTravelFor(Vec2(error * Vec3(shot->pull, 0)));
                    sighting->sparedUntil = sighting->takesOneHit ? Time().now + shot->flightSeconds : 0;
                }
            }
            if (!pressed) {
                pressed = playtest.ToPixels(Vec2(0.5f)) - travel / 2.0f;
                playtest.Press(*pressed);
            } else {
                const float drawn = isHeld ? 1 : Clamp01(2 * static_cast<float>(frame) / DRAW_FRAMES);
                playtest.Move(*pressed + travel * drawn);
            }
            look();
        }
        playtest.Release();
        look();
    }

    Playtest& playtest;
    const float skill;
    Handle<SlingshotGameplayRoot> root;
    std::vector<Handle<MothershipBulbComponent>> bulbs;
    Handle<MothershipBoss> boss;
    std::vector<Sighting> sightings;
    double nextDraw = 0;
};

} // namespace

Vec2 FingerTravelFor(Vec2 pull) {
    // The game reads the finger on the plane z = 0.
    const Camera& camera = *Camera::Main();
    return Vec2(camera.WorldToScreen(Vec3(pull, 0)) - camera.WorldToScreen(Vec3(0)));
}

void PlayBot(Playtest& playtest, float skill, float seconds) {
    Bot bot(playtest, skill);
    for (const double end = playtest.SecondsPassed() + seconds; playtest.SecondsPassed() < end && !bot.IsDone();)
        bot.Act();
}

} // namespace Tarvo
