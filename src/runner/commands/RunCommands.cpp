/*
 * Carries out the commands that start a run and move runners along the road. Starting a run
 * registers and equips the main runner and its follower once the road is initialised; later events
 * carry runners from section to section, settle turns at intersections, react to the content of a
 * newly entered segment and expire the segments passed. The handlers work through shared managers,
 * above all the run logic, which knows each runner's place, and the road logic, which owns the
 * road. A runner uid of -1 stands for no runner, and a handler that lacks what it needs returns
 * without acting.
 */
#include "runner/commands/RunCommands.h"

#include "content/api/ISegmentContentData.h"
#include "content/api/ISegmentContentProvider.h"
#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/api/IFogManager.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/RoadEvent.h"
#include "roads/road/ISegmentSection.h"
#include "roads/road/Road.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/Segment.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/ITensionManager.h"
#include "runner/api/RunEvent.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {
namespace {

bool HasRunner() {
    return CoreGameConfig::Instance()->IsKeshRunnerEnabled();
}

// Without a provider the mode is NONE, which CmdStartRun refuses and CmdGoToNextSegmentSection
// treats as not being a challenge.
TarvoGameMode ModeOf(const Handle<IGameModeProvider>& gameModes) {
    return gameModes ? gameModes->CurrentGameMode() : TarvoGameMode::NONE;
}

/// The runner's inputs, in the order they are bound: a downward swipe falls and rolls.
constexpr std::array<std::pair<InputType, GameplayAction>, 7> CHARACTER_INPUTS{{
    {InputType::SWIPE_UP, GameplayAction::JUMP},
    {InputType::SWIPE_DOWN, GameplayAction::FALL},
    {InputType::SWIPE_LEFT, GameplayAction::SWITCH_LEFT},
    {InputType::SWIPE_RIGHT, GameplayAction::SWITCH_RIGHT},
    {InputType::TAP_LEFT, GameplayAction::SWITCH_LEFT},
    {InputType::TAP_RIGHT, GameplayAction::SWITCH_RIGHT},
    {InputType::SWIPE_DOWN, GameplayAction::ROLL},
}};

} // namespace

// Works in two directions: all registered runners onto the one segment in the event, or the one
// runner in the event onto or off each segment of the road. The first case is handled before the
// uid check because it needs no uid.
void CmdAddRunnersToSegment::HandleEvent(std::string_view type, IEventData* data) {
    if (!HasRunner()) {
        Log::Error("Trying to add runners to a segment while KeshRunner is not enabled");
        return;
    }
    const auto* event = As<RunEvent>(data);
    if (!event || !runLogic)
        return;
    if (type == RunEvent::EVT_CTR_ADD_ALL_RUNNERS_TO_SEGMENT) {
        const Handle<Segment> segment = event->SegmentMutable;
        if (!segment)
            return;
        // value_or returns a vector of its own, which the loop keeps alive until it ends; without
        // registered runners the loop body does not run.
        for (const std::int64_t uid : runLogic->GetRegisteredRunnerUIDs().value_or(std::vector<std::int64_t>{}))
            segment->AddRunner(uid, runLogic->IsRunningForward(uid));
        return;
    }
    const Handle<Road> road = roadLogic ? roadLogic->RoadMutable() : nullptr;
    if (event->RunnerUID == -1 || !road)
        return;
    const std::int64_t uid = event->RunnerUID;
    for (int index = 0; index < road->SegmentsCount(); ++index) {
        const Handle<Segment> segment = road->GetSegmentMutable(index);
        if (!segment)
            continue;
        if (type == RunEvent::EVT_CTR_ADD_RUNNER_TO_ALL_SEGMENTS)
            segment->AddRunner(uid, runLogic->IsRunningForward(uid));
        else if (type == RunEvent::EVT_CTR_REMOVE_RUNNER_FROM_ALL_SEGMENTS)
            segment->RemoveRunner(uid);
    }
}

void CmdAddRunnersToSegment::Dispose() {
    runLogic = nullptr;
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

void CmdRegisterRunnerForRun::HandleEvent(std::string_view type, IEventData* data) {
    if (!HasRunner()) {
        Log::Error("Trying to register a runner while KeshRunner is not enabled");
        return;
    }
    const auto* event = As<RunEvent>(data);
    if (!event || event->RunnerUID == -1 || !runLogic) {
        Log::Error("Error : could not register runner for run");
        return;
    }
    if (type == RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN)
        runLogic->RegisterForRun(event->RunnerUID, event->RunDirection);
    else if (type == RunEvent::EVT_CTR_UNREGISTER_RUNNER_FROM_RUN)
        runLogic->UnregisterFromRun(event->RunnerUID);
    else
        return;
    // Runs after unregistering as well as registering, so an event that takes a runner out must
    // also carry the uid that is to be the main runner afterwards. Other event types return above
    // and leave the main runner alone.
    runLogic->SetMainRunner(event->MainRunnerUID);
}

void CmdRegisterRunnerForRun::Dispose() {
    runLogic = nullptr;
    CoreGameCommand::Dispose();
}

// Expires, for one forward runner, the segments from the road's first up to and including its
// current index. Backward runners are left out, since the low indexes lie ahead of them.
void CmdSetPastSegmentsExpired::HandleEvent(std::string_view, IEventData* data) {
    if (!HasRunner()) {
        Log::Error("Checking past segments for a runner while KeshRunner is not enabled");
        return;
    }
    const auto* event = As<RunnerEvent>(data);
    const Handle<Road> road = roadLogic && roadLogic->DidInitRoad() ? roadLogic->RoadMutable() : nullptr;
    if (!road || !event || event->RunnerUID == -1 || !runLogic || !runLogic->IsRunningForward(event->RunnerUID))
        return;
    const std::int64_t uid = event->RunnerUID;
    // Each expiry may remove the road's first segment: walk the indexes as they were.
    std::vector<Handle<Segment>> behind;
    // A current index of 2 gathers segments 0, 1 and 2; the second test ends the walk at the
    // road's end if the index lies beyond it.
    for (int index = 0; index <= runLogic->GetCurrentSegmentIndex(uid) && index < road->SegmentsCount(); ++index)
        behind.push_back(road->GetSegmentMutable(index));
    for (const Handle<Segment>& segment : behind)
        if (segment)
            segment->SetHasExpired(uid);
}

void CmdSetPastSegmentsExpired::Dispose() {
    runLogic = nullptr;
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

// Starts the run in one pass, or, while the road is not initialised, only registers for the road's
// event and returns. Behaviours and inputs are set on each runner before its StartRun, and the
// tension manager gets both runners last, when they are already placed.
void CmdStartRun::HandleEvent(std::string_view, IEventData*) {
    if (!HasRunner()) {
        Log::Error("Starting a run while KeshRunner is not enabled");
        return;
    }
    // Drops the registration of an earlier call first, so repeated start commands before the road
    // is ready do not pile up listeners.
    listenToRoadInit(false);
    if (!roadLogic)
        return;
    if (!roadLogic->DidInitRoad()) {
        listenToRoadInit(true);
        return;
    }
    // No runner game is made for another mode: its follower would never start, and the road would wait for it.
    const TarvoGameMode mode = ModeOf(gameModeProvider);
    if (mode != TarvoGameMode::NORMAL && mode != TarvoGameMode::CHALLENGE) {
        Log::Error("Error : attempting to start assailants game with unhandled game mode {}", NameOf(mode));
        return;
    }
    if (!runners)
        return;
    // Adds the road already built to the challenge's own length: 60 metres of road and a 220 metre
    // challenge make 280. InitCurrentChallengeQueue sets the length back to 0, so it has to have
    // run before this.
    if (mode == TarvoGameMode::CHALLENGE && challengeManager && roadLogic->Road())
        challengeManager->IncrementCurrentChallengeLength(roadLogic->Road()->RoadLength());

    // The -1 names no existing runner; from here on the uid is the one the returned object
    // reports.
    const Handle<IRunnerGameplayManager> main =
        runners->RegisterRunner(-1, RunnerPersistency::PERSISTENT, runners->MainRunnerType(), RunDirection::FORWARD);
    if (!main) {
        Log::Error("Error : could not init main runner.");
        // The world step waits for the main runner's start, which will not come: leave it, as a missing texture
        // bundle does.
        if (const Handle<CoreGame> game = CoreGame::Instance())
            if (const auto flow = game->GetGameActor<ISceneFlowManager>())
                flow->AbandonFlow();
        return;
    }
    if (behaviourFactory) {
        main->SetSpeedBehaviour(behaviourFactory->GetSpeedBehaviour(SpeedBehaviourType::CHARACTER));
        main->SetJumpBehaviour(behaviourFactory->GetJumpBehaviour(JumpBehaviourType::CHARACTER));
        main->SetCorridorSwitcher(behaviourFactory->GetCorridorSwitchBehaviour(SwitchCorridorBehaviourType::CHARACTER));
        main->SetIntersectionTurnBehaviour(
            behaviourFactory->GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType::CHARACTER));
        main->SetRollBehaviour(behaviourFactory->GetRollBehaviour(RollBehaviourType::CHARACTER));
    }
    for (const auto& [input, action] : CHARACTER_INPUTS)
        main->AddInputListener(input, action);

    // StartRun takes a segment, a section and a ratio, so the start distance is converted to a
    // road position first.
    const RoadPosition start = roadLogic->GetPositionFromDistance(RoadConfig::PLAYER_START_RUN_DISTANCE);
    runners->StartRun(main->RunnerUID(), start.SegmentIndex(), start.SectionIndex(), start.Ratio(), 0);
    // Read after StartRun, so the fog is tied to the runner once it has been given its place.
    if (fogManager)
        fogManager->SetFogReference(main->RunnerStaticPosition());

    // Unlike the main runner, the follower may fail to register: the run goes on without it and
    // the tension manager then receives null.
    mainFollower = runners->RegisterRunner(-1, RunnerPersistency::PERSISTENT, runners->MainFollowerRunnerType(),
                                           RunDirection::FORWARD);
    if (mainFollower) {
        if (behaviourFactory) {
            mainFollower->SetSpeedBehaviour(behaviourFactory->GetSpeedBehaviour(
                mode == TarvoGameMode::CHALLENGE ? SpeedBehaviourType::ASSAILANTS_CHALLENGE
                                                 : SpeedBehaviourType::ASSAILANTS));
            mainFollower->SetJumpBehaviour(behaviourFactory->GetJumpBehaviour(JumpBehaviourType::ASSAILANTS_GROUP));
        }
        // In NORMAL mode the follower starts at the road's very first point while the main runner
        // starts PLAYER_START_RUN_DISTANCE along it; in CHALLENGE mode both start from the same
        // position.
        if (mode == TarvoGameMode::NORMAL)
            runners->StartRun(mainFollower->RunnerUID(), 0, 0, 0, 0);
        else
            runners->StartRun(mainFollower->RunnerUID(), start.SegmentIndex(), start.SectionIndex(), start.Ratio(), 0);
    }
    if (tensionManager)
        tensionManager->SetGameplayBehaviours(main, mainFollower);
}

// Adding and removing name the same event, object and method, so that a removal matches its
// registration.
void CmdStartRun::listenToRoadInit(bool listen) {
    if (!roadLogic)
        return;
    if (listen)
        roadLogic->AddEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &CmdStartRun::onRoadDidInit);
    else
        roadLogic->RemoveEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &CmdStartRun::onRoadDidInit);
}

void CmdStartRun::Dispose() {
    // Has to precede the clearing of roadLogic, because listenToRoadInit does nothing once that
    // handle is null and the listener would stay registered.
    listenToRoadInit(false);
    roadLogic = nullptr;
    runners = nullptr;
    behaviourFactory = nullptr;
    fogManager = nullptr;
    tensionManager = nullptr;
    mainFollower = nullptr;
    gameModeProvider = nullptr;
    challengeManager = nullptr;
    CoreGameCommand::Dispose();
}

// Moves a runner to its next section and carries over the distance it ran past the end of the old
// one, so that its speed shows no jump at the border. The old length, distance, segment and
// section are all read before GoToNextSection, which changes what the run logic reports as
// current.
void CmdGoToNextSegmentSection::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = As<RunEvent>(data);
    if (!event || event->RunnerUID == -1) {
        Log::Error("Can't go to next section unless we know which runenr it is !");
        return;
    }
    if (!runLogic)
        return;
    const std::int64_t uid = event->RunnerUID;
    const bool backward = event->RunDirection != RunDirection::FORWARD;
    const float oldLength = runLogic->GetCurrentSegmentSectionLength(uid);
    const Handle<IRunnerGameplayManager> gameplay =
        runnersManager ? runnersManager->GetGameplayMutable(uid, true) : nullptr;
    // The distance run beyond the old section, as a positive number. On a section 20 long, a
    // forward runner at 20.5 and a backward runner at -0.5 both have an overrun of 0.5. It stays 0
    // when the old length is 0 or the gameplay object is missing.
    float overrun = 0;
    if (oldLength == 0)
        Log::Warning("CmdGoToNextSegmentSection : current segment section length is 0. Is the current linear segment "
                     "null in RoadLogicManager ?");
    else if (gameplay)
        overrun = backward ? std::abs(gameplay->CurrentDistanceOnSection())
                           : gameplay->CurrentDistanceOnSection() - oldLength;

    // Tested before the move, so a runner stopped at the arrival stays on its last section.
    if (ModeOf(gameModeProvider) == TarvoGameMode::CHALLENGE && !canMoveInChallenge(uid)) {
        if (gameplay)
            gameplay->StopRun();
        return;
    }
    // Segment and section index are compared together afterwards: a step within a segment changes
    // only the index, and a step into another segment may land on the same index but changes the
    // segment.
    const Handle<ISegment> segmentBefore = runLogic->GetCurrentSegment(uid);
    const Handle<ISegmentSection> sectionBefore = runLogic->GetCurrentSection(uid);
    const int sectionIndexBefore = sectionBefore ? sectionBefore->Index() : -1;
    runLogic->GoToNextSection(uid);
    // The move can end the runner's registration, and then there is no place left to set.
    if (!runLogic->IsRegisteredForRun(uid))
        return;

    // Held at the road's end, or after a failed turn: the runner waits at the end of its section rather than run it
    // again from its start.
    const Handle<ISegmentSection> sectionAfter = runLogic->GetCurrentSection(uid);
    if (runLogic->GetCurrentSegment(uid) == segmentBefore &&
        (sectionAfter ? sectionAfter->Index() : -1) == sectionIndexBefore) {
        // The overrun is dropped here: a forward runner held on a section 20 long gets ratio 1 and
        // distance 20, a backward one ratio 0 and distance 0.
        runLogic->SetRatioOnCurrentSegmentSection(backward ? 0.f : 1.f, uid);
        if (gameplay)
            gameplay->CurrentDistanceOnSection(backward ? 0 : oldLength);
        return;
    }

    const float newLength = runLogic->GetCurrentSegmentSectionLength(uid);
    float ratio = 0;
    // A section without length would divide by 0, so the runner is put at the edge where it
    // enters: 0 going forward, 1 going backward.
    if (newLength == 0)
        ratio = backward ? 1.f : 0.f;
    else
        ratio = backward ? 1 - overrun / newLength : overrun / newLength;
    runLogic->SetRatioOnCurrentSegmentSection(ratio, uid);
    // Has to describe the same point as the ratio. With an overrun of 0.5 on a new section 25
    // long, forward gives ratio 0.02 and distance 0.5, backward gives ratio 0.98 and distance
    // 24.5.
    if (gameplay)
        gameplay->CurrentDistanceOnSection(backward ? newLength - overrun : overrun);
}

// Holds back only the main runner, when it has no segment or stands on the last section of the
// arrival. Missing content lets it go on, so a gap in the content data does not end the run.
// Relies on the caller having checked runLogic.
bool CmdGoToNextSegmentSection::canMoveInChallenge(std::int64_t runnerUID) const {
    if (runnerUID != runLogic->MainRunnerUID())
        return true;
    const Handle<Segment> segment = runLogic->GetCurrentSegmentMutable(runnerUID);
    if (!segment) {
        Log::Error("Segment is null !");
        return false;
    }
    if (!segment->CanHoldContent())
        return true;
    const Handle<ISegmentContentData> content =
        segmentContentManager ? segmentContentManager->GetContentData(segment->UniqueId()) : nullptr;
    if (!content) {
        Log::Warning("Content data is null ! {}", segment->UniqueId());
        return true;
    }
    // Section indexes start at 0: of 3 sections, index 2 is the last.
    const bool onLastSection = segment->GetCurrentSectionIndex(runnerUID) == segment->SegmentSectionCount() - 1;
    return !(onLastSection && content->ContentType() == SegmentContentType::CHALLENGE_ARRIVAL);
}

void CmdGoToNextSegmentSection::Dispose() {
    runLogic = nullptr;
    runnersManager = nullptr;
    segmentContentManager = nullptr;
    gameModeProvider = nullptr;
    CoreGameCommand::Dispose();
}

// Settles the main runner's turn at an intersection: a wrong or absent choice ends the run, a
// valid one fixes the road's direction and then turns the camera. Events for other runners or
// ordinary segments are ignored.
void CmdCheckIntersection::HandleEvent(std::string_view, IEventData* data) {
    if (!HasRunner()) {
        Log::Error("Trying check intersection while KeshRunner is not enabled");
        return;
    }
    auto* event = As<RunEvent>(data);
    if (!event || !roadLogic || !runLogic)
        return;
    // Written into the event itself, so the sender finds the road's last segment there after the
    // call.
    if (!event->SegmentMutable)
        event->SegmentMutable = roadLogic->LastSegmentMutable();
    const Handle<Segment> segment = event->SegmentMutable;
    if (!segment || !segment->IsIntersection() || event->RunnerUID == -1 ||
        event->RunnerUID != runLogic->MainRunnerUID())
        return;
    const RoadRotationMode choice = event->RoadRotation;
    const IntersectionType offered = roadLogic->NextIntersectionType();
    // Making no choice fails at any intersection. Where only LEFT is offered, RIGHT fails and LEFT
    // passes, and the reverse holds for RIGHT; other intersection types accept either side.
    const bool fails = choice == RoadRotationMode::NONE ||
                       (offered == IntersectionType::LEFT && choice == RoadRotationMode::RIGHT) ||
                       (offered == IntersectionType::RIGHT && choice == RoadRotationMode::LEFT);
    if (fails) {
        runLogic->DispatchIntersectionFailure();
        // No runner leaves its segment after a failed turn: the run ends here rather than stand still for ever.
        GameOverEvent gameOver(GameOverReason::INTERSECTION);
        coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, gameOver);
        return;
    }
    roadLogic->ChooseIntersectionDirection(choice);
    // NONE has already returned above, so a choice that is not LEFT is taken as a right turn. The
    // event is a member reused between turns, and only its type is written here.
    camEvt.CameraEventType =
        choice == RoadRotationMode::LEFT ? GameCameraEventType::TURN_LEFT : GameCameraEventType::TURN_RIGHT;
    coreGameCommandDispatcher->DispatchEvent(CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT, camEvt);
}

void CmdCheckIntersection::Dispose() {
    roadLogic = nullptr;
    runLogic = nullptr;
    CoreGameCommand::Dispose();
}

// Adapts the lane hold and the camera to the content of the segment the main runner has just
// entered, then handles the contents that change the course of the run.
void CmdOnDidGoToSegment::HandleEvent(std::string_view, IEventData* data) {
    if (!HasRunner()) {
        Log::Error("Trying go to next segment while Kesh runner is not enabled");
        return;
    }
    const auto* event = As<RunEvent>(data);
    if (!event || event->RunnerUID == -1 || !event->SegmentMutable) {
        Log::Error("Can't have a next segment callback unless we know who the runner is and what is the segment !");
        return;
    }
    if (!runnersManager || event->RunnerUID != runnersManager->MainRunnerUID() || !segmentContentManager)
        return;
    const Handle<ISegmentContentData> content =
        segmentContentManager->GetContentData(event->SegmentMutable->UniqueId());
    // A segment without content data leaves the lane hold and the camera as they are, so a 2D
    // stretch lasts until a segment with other content is entered.
    if (!content)
        return;
    const SegmentContentType type = content->ContentType();
    const Handle<IRunnerGameplayManager> main = runnersManager->MainGameplayMutable();
    const Handle<ICorridorSwitcher> switcher = main ? main->CorridorSwitchBehaviour() : nullptr;
    if (type == SegmentContentType::PLATFORM_2D || type == SegmentContentType::GAP_2D) {
        if (switcher)
            switcher->BlockToCorridor(RunCorridor::CENTER);
        if (cameraManager)
            cameraManager->HandleCameraEvent(GameCameraEventType::CAMERA_2D, GameCameraType::NONE, 0);
    } else {
        // Frees the runner only if it is held: BlockToCorridor is declared to end a running move
        // at once, so calling it for a free runner could cut a lane switch short on entering a
        // segment.
        if (switcher && switcher->BlockedCorridor() != RunCorridor::NONE)
            switcher->BlockToCorridor(RunCorridor::NONE);
        // Sent for each segment with other content, not just the first after a 2D one, so the
        // camera manager has to accept it when no 2D view is on.
        if (cameraManager)
            cameraManager->HandleCameraEvent(GameCameraEventType::LEAVE_CAMERA_2D, GameCameraType::NONE, 0);
    }
    switch (type) {
    case SegmentContentType::CHALLENGE_ARRIVAL:
        // He cheers as he fades into the exit's light.
        if (main) {
            main->Cheer();
            main->LerpColor(Colors::WHITE, 1, 0.5f, true);
        }
        // The follower is turned round and stopped before the end of the challenge is announced.
        // The main runner keeps running until canMoveInChallenge stops it on the arrival's last
        // section.
        if (const Handle<IRunnerGameplayManager> follower = runnersManager->MainFollowerGameplayMutable()) {
            follower->GoBackwards();
            follower->StopRun();
        }
        coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_END_CHALLENGE);
        break;
    case SegmentContentType::ROAD_INIT:
        // Only a designers' challenge moves the tension on here; the built-in challenge holds no
        // data and stays in its phase.
        if (challengeManager && challengeManager->CurrentChallengeData() && tensionManager)
            tensionManager->MoveToNextPhase();
        break;
    default:
        break;
    }
}

void CmdOnDidGoToSegment::Dispose() {
    segmentContentManager = nullptr;
    runnersManager = nullptr;
    cameraManager = nullptr;
    tensionManager = nullptr;
    challengeManager = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
