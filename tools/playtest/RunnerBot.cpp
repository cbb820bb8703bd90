#include "playtest/RunnerBot.h"

#include "content/api/ISegmentContentData.h"
#include "content/api/ISegmentContentProvider.h"
#include "core/elements/GameElement.h"
#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "flow/api/ISceneFlowProvider.h"
#include "playtest/Playtest.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/road/IRoad.h"
#include "roads/road/ISegment.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/IRunLogicProvider.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "runner/segments/RunZoneData.h"

#include <array>
#include <limits>

namespace Tarvo {
namespace {

constexpr int LANES = 3;

using Fragments = std::vector<Handle<ISegmentContentFragment>>;
using Traps = std::vector<Handle<ISegmentTrapData>>;

/// From the lowest skill to the highest: from first seeing something to knowing what to do about it (drawn between the
/// two), the spread of a move's timing, and the pause after a swipe before the next.
constexpr float SLOWEST_REACTION_SECONDS[]{0.8f, 1.2f};
constexpr float FASTEST_REACTION_SECONDS[]{0.25f, 0.4f};
constexpr float WORST_TIMING_SECONDS = 0.14f;
constexpr float BEST_TIMING_SECONDS = 0.03f;
constexpr float SLOWEST_SWIPE_GAP_SECONDS = 0.4f;
constexpr float FASTEST_SWIPE_GAP_SECONDS = 0.15f;
/// The chance of misreading a trap for another kind.
constexpr float WORST_MISREADING = 0.12f;

/// What a player expects of the game's moves, having played a while: how long a jump keeps the citizen up, when a
/// roll is best begun, and how far ahead a change of lane is decided.
constexpr float AIRBORNE_SECONDS = 0.74f;
constexpr float ROLL_LEAD_SECONDS = 0.22f;
constexpr float SWITCH_LEAD_SECONDS = 0.9f;
/// Each lane further: one more swipe, and the move it makes.
constexpr float EXTRA_LANE_SECONDS = 0.4f;
/// How long a roll, or the rising part of a jump, keeps the citizen to its lane: the game takes no change of lane
/// meanwhile.
constexpr float ROLL_SECONDS = 0.8f;
constexpr float KEPT_TO_LANE_JUMP_RATIO = 0.7f;
/// A change of lane takes about this long: nothing to jump or roll under meanwhile.
constexpr float SETTLE_SECONDS = 0.3f;
/// From the lowest skill to the highest: how far ahead a player looks to choose a lane. And how much clearer another
/// must be to be worth moving to.
constexpr float PLAN_AHEAD_SECONDS[]{0.5f, 3};
constexpr float DRIFT_MARGIN = 8;
/// Too close to change lanes any more.
constexpr float LAST_CHANCE_SECONDS = 0.4f;
/// A change of lane that has not happened by then was refused.
constexpr float SWITCH_PATIENCE_SECONDS = 0.5f;
/// Metres kept clear before and after a trap in the lane one moves to.
constexpr float CLEARANCE = 2;
/// Coins are worth a change of lane only this far ahead, as a share of the planning horizon: further off, a trap may
/// yet come into view in their lane.
constexpr float COIN_REACH = 0.6f;

/// Above this share of the screen's height the HUD is in the way.
constexpr float OPEN_VIEW_TOP = 0.9f;
/// Half sunk into the fog is as far off as a player makes a thing out.
constexpr float THICKEST_FOG_SEEN_THROUGH = 0.5f;
/// A swipe: where it starts, how far it goes each frame, in fractions of the screen, and in how many frames.
constexpr Vec2 SWIPE_START{0.5f, 0.35f};
constexpr float SWIPE_STEP = 0.05f;
constexpr int SWIPE_FRAMES = 4;

/// A gap or a trap in view, in metres ahead of the runner along its way.
struct Hazard {
    const void* key = nullptr;
    float near = 0;
    float far = 0;
    /// Left to right as the player sees the road.
    std::array<bool, LANES> lanes{};
    /// NONE for a gap.
    SegmentTrapType kind = SegmentTrapType::NONE;
    /// Ends the run when hit, as a gap does; the others only slow the runner down, as a player soon learns.
    bool isLethal = true;
    std::string id;
};

/// Coins on the road ahead, in metres along the way, in one lane.
struct Coins {
    float ahead = 0;
    int lane = 0;
};

/// What the player makes of a hazard once seen: when they will have understood it, what they take it for, and how
/// early or late their move will be.
struct Reading {
    const void* key = nullptr;
    double understoodAt = 0;
    SegmentTrapType kind = SegmentTrapType::NONE;
    float timingSeconds = 0;
    bool isFaced = false;
    bool isDealtWith = false;
};

class RunnerBot {
public:
    RunnerBot(Playtest& playtest, float skill) : playtest(playtest), skill(skill) {}

    /// Once the run that it played is over, as the runner falls, crashes or arrives, so that what the script does
    /// next sees the game over as it comes. A retry starts the next run from the game-over step.
    bool IsDone() const {
        const Handle<CoreGame> game = CoreGame::Instance();
        const Handle<ISceneFlowProvider> flow = game ? game->GetGameActor<ISceneFlowProvider>() : nullptr;
        const bool isOver = hasRun || (flow && flow->CurrentStep() == SceneFlowStep::GAME_OVER);
        return playtest.HasQuit() || (isOver && !isRunning());
    }

    void Act() {
        hasRun = hasRun || isRunning();
        look();
        if (skill > 0 && playtest.SecondsPassed() >= nextSwipe)
            if (const std::optional<Vec2> direction = decide())
                return swipe(*direction);
        playtest.Tick();
    }

private:
    bool isRunning() const {
        const Handle<CoreGame> game = CoreGame::Instance();
        const Handle<IRunnersProvider> runners = game ? game->GetGameActor<IRunnersProvider>() : nullptr;
        return runners && runners->MainRunnerIsRunning();
    }

    /// The main runner while it runs.
    Handle<IRunnerGameplayProvider> runner() const {
        const Handle<CoreGame> game = CoreGame::Instance();
        const Handle<IRunnersProvider> runners = game ? game->GetGameActor<IRunnersProvider>() : nullptr;
        const Handle<IRunnerGameplayProvider> main = runners ? runners->MainRunnerGameplay() : nullptr;
        return main && runners->MainRunnerIsRunning() && Time().scale > 0 ? main : nullptr;
    }

    /// The road's own frame at the runner: its way ahead, the side to the player's right, and the lanes' width.
    struct Frame {
        Vec3 origin, ahead, right;
        float laneWidth = 0;

        float Ahead(const Vec3& point) const { return Dot(point - origin, ahead); }
        int LaneAt(const Vec3& point, const Vec3& centre) const {
            return Clamp(static_cast<int>(std::round(Dot(point - centre, right) / laneWidth)), -1, 1) + 1;
        }
    };

    void look() {
        hazards.clear();
        coins.clear();
        const Handle<IRunnerGameplayProvider> main = runner();
        const Handle<CoreGame> game = CoreGame::Instance();
        const Handle<IRunLogicProvider> run = game ? game->GetGameActor<IRunLogicProvider>() : nullptr;
        const Handle<ISegmentContentProvider> contents = game ? game->GetGameActor<ISegmentContentProvider>() : nullptr;
        const Camera* camera = Camera::Main();
        if (!main || !run || !run->Road() || !camera)
            return;
        frame.origin = main->PositionOnCurve();
        frame.ahead = Normalized(main->CurrentForward() - Axis::UP * Dot(main->CurrentForward(), Axis::UP));
        // The player's right is where the camera puts it.
        frame.right = Normalized(Cross(frame.ahead, Axis::UP));
        if (camera->WorldToViewport(frame.origin + frame.right).x < camera->WorldToViewport(frame.origin).x)
            frame.right = -frame.right;
        frame.laneWidth = run->RoadWidthLarge() / LANES;
        myLane = frame.LaneAt(main->CurrentPosition(), frame.origin);
        if (targetLane && (myLane == *targetLane || playtest.SecondsPassed() > targetUntil))
            targetLane.reset();
        speed = main->Speed();

        const Handle<IRoad> road = run->Road();
        const int current = run->GetCurrentSegmentIndex(main->RunnerUID());
        for (int index = std::max(0, current - 1); index < road->SegmentsCount(); ++index) {
            const Handle<ISegment> segment = road->GetSegment(index);
            if (!segment)
                continue;
            if (frame.Ahead(segment->FirstPoint()) > camera->farPlane)
                break;
            if (segment->SegmentType() == SegmentType::GAP) {
                // A gap has no mesh to place it: where the road stops ahead.
                Hazard gap{segment.Get(), frame.Ahead(segment->FirstPoint()), frame.Ahead(segment->LastPoint())};
                if (!isInView(*camera, frame.origin + frame.ahead * gap.near) && !isKnown(segment.Get()))
                    continue;
                gap.lanes.fill(true);
                note(std::move(gap));
                continue;
            }
            const auto* element = dynamic_cast<const IGameElement*>(segment.Get());
            const Handle<ISegmentContentData> content =
                element && contents ? contents->GetContentData(element->UniqueId()) : nullptr;
            if (content)
                lookAt(*camera, *content);
        }
        std::erase_if(readings, [&](const Reading& reading) {
            return std::ranges::none_of(hazards, [&](const Hazard& hazard) { return hazard.key == reading.key; });
        });
    }

    void lookAt(const Camera& camera, const ISegmentContentData& content) {
        const auto fragments = content.Fragments();
        for (const Handle<ISegmentContentFragment>& fragment : fragments.value_or(Fragments{})) {
            const auto traps = fragment ? fragment->GetTraps() : std::nullopt;
            if (fragment)
                lookForCoins(camera, *fragment);
            for (const Handle<ISegmentTrapData>& trap : traps.value_or(Traps{})) {
                if (!trap || !trap->IsPlaced() || (!isInView(camera, trap->TrapPosition()) && !isKnown(trap.Get())))
                    continue;
                const Vec3 centre = fragment->CentralPosition();
                const float middle = frame.Ahead(centre);
                const float half = fragment->FragmentLength() / 2;
                Hazard hazard{trap.Get(), middle - half, middle + half};
                hazard.kind = trap->Type();
                hazard.isLethal = trap->Collision() == SegmentTrapCollisionType::GAMEOVER;
                hazard.id = trap->FullId();
                const std::pair<SubdivisionCorridor, Vec3> lanes[]{{SubdivisionCorridor::LEFT, trap->LeftAnchor()},
                                                                   {SubdivisionCorridor::CENTER, trap->CenterAnchor()},
                                                                   {SubdivisionCorridor::RIGHT, trap->RightAnchor()}};
                for (const auto& [corridor, anchor] : lanes)
                    if (trap->HasCorridor(corridor))
                        hazard.lanes[frame.LaneAt(anchor, centre)] = true;
                note(std::move(hazard));
            }
        }
    }

    void lookForCoins(const Camera& camera, const ISegmentContentFragment& fragment) {
        // Coins are laid on the lanes outside the paths.
        for (const SubdivisionCorridor corridor :
             {SubdivisionCorridor::LEFT, SubdivisionCorridor::CENTER, SubdivisionCorridor::RIGHT}) {
            const Handle<IFragmentSubdivision> lane = fragment.GetSubdivision(corridor, SubdivisionPath::NONE);
            if (!lane || lane->CoinType() == CoinType::NONE || !isInView(camera, lane->CentralPosition()))
                continue;
            const float ahead = frame.Ahead(lane->CentralPosition());
            if (ahead > 0)
                coins.push_back({ahead, frame.LaneAt(lane->CentralPosition(), fragment.CentralPosition())});
        }
    }

    /// Where the world's bend draws it, out of the fog, and on screen below the HUD.
    bool isInView(const Camera& camera, const Vec3& point) const {
        if (GlobalEffectsManager::FogAt(point) > THICKEST_FOG_SEEN_THROUGH)
            return false;
        const Vec3 onScreen = camera.WorldToViewport(GlobalEffectsManager::DrawnPosition(point));
        return onScreen.z > 0 && onScreen.z < camera.farPlane && onScreen.x >= 0 && onScreen.x <= 1 &&
               onScreen.y >= 0 && onScreen.y <= OPEN_VIEW_TOP;
    }

    /// Once seen, a hazard is kept in mind until it is behind.
    bool isKnown(const void* key) const { return std::ranges::find(readings, key, &Reading::key) != readings.end(); }

    /// A wide trap comes once for each of its lanes.
    void note(Hazard hazard) {
        if (hazard.far < 0)
            return;
        if (const auto same = std::ranges::find(hazards, hazard.key, &Hazard::key); same != hazards.end()) {
            for (int lane = 0; lane < LANES; ++lane)
                same->lanes[lane] = same->lanes[lane] || hazard.lanes[lane];
            return;
        }
        if (std::ranges::find(readings, hazard.key, &Reading::key) == readings.end())
            readings.push_back(read(hazard));
        hazards.push_back(std::move(hazard));
    }

    Reading read(const Hazard& hazard) {
        Random& random = playtest.PlayerRandom();
        const float reaction = random.Range(Lerp(SLOWEST_REACTION_SECONDS[0], FASTEST_REACTION_SECONDS[0], skill),
                                            Lerp(SLOWEST_REACTION_SECONDS[1], FASTEST_REACTION_SECONDS[1], skill));
        Reading reading{hazard.key, playtest.SecondsPassed() + reaction, hazard.kind};
        const float spread = Lerp(WORST_TIMING_SECONDS, BEST_TIMING_SECONDS, skill);
        reading.timingSeconds = (random.Range(-1.0f, 1.0f) + random.Range(-1.0f, 1.0f)) * spread;
        if (hazard.kind != SegmentTrapType::NONE && random.Value() < Lerp(WORST_MISREADING, 0.0f, skill))
            reading.kind = static_cast<SegmentTrapType>(random.Range(1, 4));
        return reading;
    }

    Reading& readingOf(const Hazard& hazard) { return *std::ranges::find(readings, hazard.key, &Reading::key); }

    bool isUnderstood(const Hazard& hazard) { return playtest.SecondsPassed() >= readingOf(hazard).understoodAt; }

    /// No blocker understood in that lane from a little before to a little after, or none that ends the run: what can
    /// be jumped or rolled under is dealt with once there.
    bool isOpen(int lane, float from, float to, bool onlyLethal) {
        return std::ranges::none_of(hazards, [&](const Hazard& hazard) {
            return hazard.lanes[lane] && isUnderstood(hazard) && readingOf(hazard).kind == SegmentTrapType::BLOCKER &&
                   (hazard.isLethal || !onlyLethal) && hazard.far > from - CLEARANCE && hazard.near < to + CLEARANCE;
        });
    }

    /// Nothing understood there that ends the run.
    bool isSafe(int lane, float from, float to) {
        return std::ranges::none_of(hazards, [&](const Hazard& hazard) {
            return hazard.lanes[lane] && hazard.isLethal && hazard.kind != SegmentTrapType::NONE &&
                   isUnderstood(hazard) && hazard.far > from - CLEARANCE && hazard.near < to + CLEARANCE;
        });
    }

    /// No trap understood in that lane from a little before to a little after. A gap is the same in every lane.
    bool isEmpty(int lane, float from, float to) {
        return std::ranges::none_of(hazards, [&](const Hazard& hazard) {
            return hazard.lanes[lane] && hazard.kind != SegmentTrapType::NONE && isUnderstood(hazard) &&
                   hazard.far > from - CLEARANCE && hazard.near < to + CLEARANCE;
        });
    }

    /// The nearest lane open from here to past the blocker, through lanes open until then, and with nothing to jump or
    /// roll under while the move is made; of two as near, the one clear the longest, or else the emptier. Failing that,
    /// one where a blocker only slows.
    std::optional<int> laneRound(int lane, const Hazard& blocker) {
        if (const std::optional<int> open = laneRound(lane, blocker, false))
            return open;
        return blocker.isLethal ? laneRound(lane, blocker, true) : std::nullopt;
    }

    std::optional<int> laneRound(int lane, const Hazard& blocker, bool onlyLethal) {
        const float settling = speed * SETTLE_SECONDS;
        std::optional<int> best;
        int bestMoves = LANES;
        float bestRunway = 0;
        bool bestIsEmpty = false;
        for (int next = 0; next < LANES; ++next) {
            const int moves = std::abs(next - lane);
            // Round a trap to jump or roll under only into a lane where nothing there would end the run.
            if (moves == 0 || moves > bestMoves || !isOpen(next, 0, blocker.far, onlyLethal) ||
                !isEmpty(next, 0, settling) ||
                (readingOf(blocker).kind != SegmentTrapType::BLOCKER && !isSafe(next, blocker.near, blocker.far)))
                continue;
            bool isReachable = true;
            for (int between = std::min(lane, next) + 1; between < std::max(lane, next); ++between)
                isReachable = isReachable && isOpen(between, 0, blocker.near - 2 * CLEARANCE, onlyLethal) &&
                              isEmpty(between, 0, settling);
            const bool isEmptyPast = isEmpty(next, blocker.near, blocker.far);
            const float clear = runway(next);
            const bool isAsNear = moves == bestMoves;
            if (isReachable && (moves < bestMoves || (isAsNear && clear > bestRunway) ||
                                (isAsNear && clear == bestRunway && isEmptyPast && !bestIsEmpty))) {
                best = next;
                bestMoves = moves;
                bestRunway = clear;
                bestIsEmpty = isEmptyPast;
            }
        }
        return best;
    }

    std::optional<Vec2> decide() {
        const Handle<IRunnerGameplayProvider> main = runner();
        if (!main)
            return std::nullopt;
        if (const std::optional<Vec2> move = meet(*main))
            return move;
        if (const std::optional<Vec2> move = drift(*main))
            return move;
        return gather(*main);
    }

    /// In a calm stretch a player goes for the nearest coins in view that can still be reached, one lane a swipe, when
    /// nothing is to be jumped or rolled under soon, and nothing understood would end the run within the planning
    /// horizon in the lanes crossed and in the coins' own.
    std::optional<Vec2> gather(const IRunnerGameplayProvider& main) {
        if (targetLane || isKeptToLane(main) || !main.IsGrounded() || isBusy())
            return std::nullopt;
        const float horizon = speed * Lerp(PLAN_AHEAD_SECONDS[0], PLAN_AHEAD_SECONDS[1], skill);
        const float soonest = speed * SETTLE_SECONDS;
        const Coins* nearest = nullptr;
        for (const Coins& row : coins)
            if (row.ahead >= soonest && row.ahead <= horizon * COIN_REACH && (!nearest || row.ahead < nearest->ahead))
                nearest = &row;
        if (!nearest || nearest->lane == myLane)
            return std::nullopt;
        const float crossing = speed * SETTLE_SECONDS;
        const int side = nearest->lane > myLane ? 1 : -1;
        for (int lane = myLane + side; lane != nearest->lane + side; lane += side)
            if (runway(lane) < horizon || !isOpen(lane, 0, crossing, false) || !isEmpty(lane, 0, crossing))
                return std::nullopt;
        targetLane = myLane + side;
        targetUntil = playtest.SecondsPassed() + SWITCH_PATIENCE_SECONDS;
        return Vec2(static_cast<float>(side), 0);
    }

    /// A jump or a roll coming up in the runner's lane.
    bool isBusy() {
        return std::ranges::any_of(hazards, [&](const Hazard& hazard) {
            return hazard.lanes[myLane] && hazard.far > 0 && hazard.near < speed * SWITCH_LEAD_SECONDS &&
                   isUnderstood(hazard) && !readingOf(hazard).isDealtWith;
        });
    }

    /// How far the lane runs before something understood in it would end the run.
    float runway(int lane) {
        float nearest = std::numeric_limits<float>::max();
        for (const Hazard& hazard : hazards)
            if (hazard.lanes[lane] && hazard.isLethal && hazard.kind != SegmentTrapType::NONE && hazard.far > 0 &&
                isUnderstood(hazard))
                nearest = std::min(nearest, std::max(hazard.near, 0.0f));
        return nearest;
    }

    /// With nothing to do just now, a player drifts to the lane that stays clear longest, so as not to be cornered
    /// further on: one lane a swipe, through lanes clear while crossing them.
    std::optional<Vec2> drift(const IRunnerGameplayProvider& main) {
        if (targetLane || isKeptToLane(main) || !main.IsGrounded())
            return std::nullopt;
        // Not with a jump or a roll coming up.
        if (isBusy())
            return std::nullopt;
        const float horizon = speed * Lerp(PLAN_AHEAD_SECONDS[0], PLAN_AHEAD_SECONDS[1], skill);
        const float here = runway(myLane);
        if (here > horizon)
            return std::nullopt;
        std::optional<int> best;
        float longest = here + DRIFT_MARGIN;
        for (int next = 0; next < LANES; ++next) {
            const int moves = std::abs(next - myLane);
            const float clear = std::min(runway(next), horizon);
            if (moves == 0 || clear <= longest)
                continue;
            const float crossing = speed * (SETTLE_SECONDS + EXTRA_LANE_SECONDS * static_cast<float>(moves - 1));
            bool isReachable = true;
            for (int passed = std::min(myLane, next); passed <= std::max(myLane, next); ++passed)
                isReachable = isReachable && (passed == myLane ||
                                              (isOpen(passed, 0, crossing, false) && isEmpty(passed, 0, crossing)));
            if (isReachable) {
                best = next;
                longest = clear;
            }
        }
        if (!best)
            return std::nullopt;
        const int side = *best > myLane ? 1 : -1;
        targetLane = myLane + side;
        targetUntil = playtest.SecondsPassed() + SWITCH_PATIENCE_SECONDS;
        return Vec2(static_cast<float>(side), 0);
    }

    /// The swipe for the nearest understood hazard in the runner's lane, when its moment has come.
    std::optional<Vec2> meet(const IRunnerGameplayProvider& runnerState) {
        const IRunnerGameplayProvider* main = &runnerState;
        const int lane = targetLane.value_or(myLane);
        const Hazard* threat = nullptr;
        for (const Hazard& hazard : hazards)
            if (hazard.lanes[lane] && hazard.far > 0 && isUnderstood(hazard) && !readingOf(hazard).isDealtWith &&
                (!threat || hazard.near < threat->near))
                threat = &hazard;
        if (!threat)
            return std::nullopt;
        Reading& reading = readingOf(*threat);
        if (!reading.isFaced) {
            // For the measures: what the runner had to get past.
            reading.isFaced = true;
            Log::Info("Runner bot faces {} {}", threat->kind == SegmentTrapType::NONE ? "GAP" : NameOf(threat->kind),
                      threat->id);
        }
        const float lead = speed * reading.timingSeconds;
        // Round what would end the run where the row leaves a lane free, as it is laid out to; and round a jump or a
        // roll with a blocker close behind, since the citizen could not leave the lane in time.
        const std::optional<int> round =
            reading.kind == SegmentTrapType::NONE ? std::nullopt : laneRound(lane, *threat);
        const bool goesRound = reading.kind == SegmentTrapType::BLOCKER ||
                               (round && threat->isLethal && isEmpty(*round, threat->near, threat->far)) ||
                               (round && std::ranges::any_of(hazards, [&](const Hazard& hazard) {
                                    return hazard.lanes[lane] && isUnderstood(hazard) && hazard.isLethal &&
                                           readingOf(hazard).kind == SegmentTrapType::BLOCKER &&
                                           hazard.near > threat->far &&
                                           hazard.near < threat->near + speed * ROLL_SECONDS;
                                }));
        switch (goesRound ? SegmentTrapType::BLOCKER : reading.kind) {
        case SegmentTrapType::NONE:
        case SegmentTrapType::JUMPABLE:
        case SegmentTrapType::BOTH:
            // Up when the middle of it is half a jump away.
            if ((threat->near + threat->far) / 2 > speed * AIRBORNE_SECONDS / 2 + lead || !main->CanJump() ||
                !main->IsGrounded())
                return std::nullopt;
            reading.isDealtWith = true;
            return Vec2(0, 1);
        case SegmentTrapType::GLIDABLE:
            if (threat->near > speed * ROLL_LEAD_SECONDS + lead || !main->CanRoll() || !main->IsGrounded() ||
                isRolling(*main))
                return std::nullopt;
            reading.isDealtWith = true;
            return Vec2(0, -1);
        case SegmentTrapType::BLOCKER:
            break;
        }
        const std::optional<int> next = laneRound(lane, *threat);
        const int moves = next ? std::abs(*next - lane) : 1;
        if (threat->near > speed * (SWITCH_LEAD_SECONDS + EXTRA_LANE_SECONDS * static_cast<float>(moves - 1)) + lead)
            return std::nullopt;
        if (isKeptToLane(*main))
            return std::nullopt;
        if (!next) {
            // Hemmed in: a lane may yet open, until it is too late, and then a jump is the last hope of getting past
            // what would end the run.
            if (threat->isLethal && threat->near <= speed * LAST_CHANCE_SECONDS)
                reading.kind = SegmentTrapType::JUMPABLE;
            return std::nullopt;
        }
        // One lane a swipe.
        const int side = *next > lane ? 1 : -1;
        targetLane = lane + side;
        targetUntil = playtest.SecondsPassed() + SWITCH_PATIENCE_SECONDS;
        return Vec2(static_cast<float>(side), 0);
    }

    /// A roll is begun only from a run, not from the end of another.
    static bool isRolling(const IRunnerGameplayProvider& main) {
        const Handle<IRoller> roller = main.RollBehaviour();
        return roller && roller->IsRolling();
    }

    static bool isKeptToLane(const IRunnerGameplayProvider& main) {
        const Handle<IJumper> jumper = main.JumpBehaviour();
        return isRolling(main) || (jumper && jumper->IsJumping() && jumper->JumpRatio() < KEPT_TO_LANE_JUMP_RATIO);
    }

    void swipe(Vec2 direction) {
        Random& random = playtest.PlayerRandom();
        nextSwipe =
            playtest.SecondsPassed() +
            random.Range(FASTEST_SWIPE_GAP_SECONDS, Lerp(SLOWEST_SWIPE_GAP_SECONDS, FASTEST_SWIPE_GAP_SECONDS, skill));
        Vec2 at = playtest.ToPixels(SWIPE_START);
        const Vec2 step = playtest.ToPixels(Vec2(SWIPE_STEP)) * direction;
        playtest.Press(at);
        for (int frame = 0; frame < SWIPE_FRAMES; ++frame) {
            look();
            at += step;
            playtest.Move(at);
        }
        playtest.Release();
    }

    Playtest& playtest;
    const float skill;
    /// The main runner has run since the command began.
    bool hasRun = false;
    std::vector<Hazard> hazards;
    std::vector<Coins> coins;
    std::vector<Reading> readings;
    Frame frame;
    int myLane = 1;
    /// The lane being moved to, until it is reached or the move has plainly not happened.
    std::optional<int> targetLane;
    double targetUntil = 0;
    float speed = 0;
    double nextSwipe = 0;
};

} // namespace

void PlayRunnerBot(Playtest& playtest, float skill, float seconds) {
    RunnerBot bot(playtest, skill);
    for (const double end = playtest.SecondsPassed() + seconds; playtest.SecondsPassed() < end && !bot.IsDone();)
        bot.Act();
}

} // namespace Tarvo
