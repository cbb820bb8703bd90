/*
 * Finds or builds the behaviour that a runner asks for by type. Initialisation fills one list per
 * kind from the asset folders; the getters of those kinds search their list and, when nothing
 * matches, build an instance from the default tables. Custom behaviours take a separate path: they
 * are kept by index and start with the numbers of a source behaviour. The run logic is read only
 * for the road's width, so InitGameActor has to come before switchers are asked for, or they get a
 * width of 0. What is built here is held in shared pointers; callers receive plain handles.
 */
#include "runner/behaviours/GameplayBehaviourFactory.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "runner/api/IRunLogicProvider.h"

namespace Tarvo {

namespace {

// The built-in tuning, for types that no asset gives.

struct JumpDefaults {
    JumpBehaviourType type;
    // The table rows fill these by position, so a new or moved field needs the same change in each
    // row. In the CHARACTER row 11 is allowedJump, 27 jumpSpeed and 30 fallSpeed.
    float allowedJump, jumpSpeed, fallSpeed, deltaJumpSpeed, deltaTimeJump, deltaTimeFall, acceleratedFallSpeed;
};

constexpr JumpDefaults JUMP_DEFAULTS[]{
    {JumpBehaviourType::CHARACTER, 11, 27, 30, 8, 1, 0.2f, 40},
    {JumpBehaviourType::TAXI, 5, 15, 40, 1, 1, 0.5f, 40},
    {JumpBehaviourType::FLYING_TARBOUCHE, 8, 20, 40, 15, 1, 0.5f, 40},
};

struct SpeedDefaults {
    SpeedBehaviourType type;
    // Only these numbers have a column per type; the constants after the table supply the rest.
    float defaultSpeed, tinySpeederIncrease, tinySpeederTime, mediumSpeederIncrease;
};

constexpr SpeedDefaults SPEED_DEFAULTS[]{
    {SpeedBehaviourType::CHARACTER, 10, 7, 0.7f, 5},
    {SpeedBehaviourType::ASSAILANTS, 12, 3, 0.5f, 3},
    {SpeedBehaviourType::ASSAILANTS_CHALLENGE, 10, 7, 0.7f, 5},
};

// Shared by every built-in speed.
constexpr float MIN_SPEED = 10;
constexpr float MAX_SPEED = 20;
constexpr float MEDIUM_SPEEDER_TIME = 1.5f;
constexpr float HIGH_SPEEDER_INCREASE = 6;
constexpr float HIGH_SPEEDER_TIME = 3;
constexpr float SPEEDDOWN_DECREASE = 5;
constexpr float SPEEDDOWN_TIME = 0.75f;
constexpr float FIXED_SPEED = 10;
constexpr float HIGH_FOV = 90;
constexpr float MEDIUM_FOV = 85;
constexpr float TINY_FOV = 82;
constexpr float SPEEDDOWN_FOV = 75;

struct SwitchDefaults {
    SwitchCorridorBehaviourType type;
    int corridorCount;
    float switchSpeed, slowModeDivider;
};

// The blocked types share their numbers and differ only by the lane that blockedLaneOf gives them.
constexpr SwitchDefaults SWITCH_DEFAULTS[]{
    {SwitchCorridorBehaviourType::CHARACTER, 3, 20, 2},     {SwitchCorridorBehaviourType::TAXI, 2, 5, 1},
    {SwitchCorridorBehaviourType::BLOCKED_LEFT, 2, 5, 1},   {SwitchCorridorBehaviourType::BLOCKED_RIGHT, 2, 5, 1},
    {SwitchCorridorBehaviourType::BLOCKED_CENTER, 2, 5, 1},
};

struct RollDefaults {
    RollBehaviourType type;
    float rollTime, rollCameraVectorLength;
};

constexpr RollDefaults ROLL_DEFAULTS[]{{RollBehaviourType::CHARACTER, 0.8f, 1}};

template <class Row, size_t N, class Type>
const Row* defaultsOf(const Row (&rows)[N], Type type) {
    // Compares the row's type member only. The pointer leads into a static table and needs no
    // release; null means that the type has no row.
    const auto row = std::ranges::find(rows, type, &Row::type);
    return row == std::end(rows) ? nullptr : &*row;
}

/// The lane that a switcher of that type is held on.
RunCorridor blockedLaneOf(SwitchCorridorBehaviourType type) {
    switch (type) {
    case SwitchCorridorBehaviourType::BLOCKED_LEFT:
        return RunCorridor::LEFT;
    case SwitchCorridorBehaviourType::BLOCKED_RIGHT:
        return RunCorridor::RIGHT;
    case SwitchCorridorBehaviourType::BLOCKED_CENTER:
        return RunCorridor::CENTER;
    default:
        // NONE stands for a switcher that is not held; GetSwitchCorridorBehaviourMutable tests for
        // it before it blocks one.
        return RunCorridor::NONE;
    }
}

// Initialising from an asset's own tuning, or a custom behaviour from its source's.

void initialiseAs(JumpBehaviour& jump, JumpBehaviourType type, const JumpBehaviour& tuning) {
    // Loading passes the same asset as target and as tuning. That works because the numbers travel
    // by value, so each is read before any is overwritten. Curves are not among the arguments: an
    // asset keeps its own, and a custom behaviour gets them from its getter.
    jump.InitGameElement(type, tuning.allowedJump, tuning.jumpSpeed, tuning.fallSpeed, tuning.deltaJumpSpeed,
                         tuning.deltaTimeJump, tuning.deltaTimeFall, tuning.acceleratedFallSpeed);
}

void initialiseAs(SpeedBehaviour& speed, SpeedBehaviourType type, const SpeedBehaviour& tuning) {
    // The arguments after the type are neighbouring floats, so a swapped pair would still compile;
    // the order has to match the parameters of InitGameElement.
    speed.InitGameElement(type, tuning.defaultSpeed, tuning.minSpeed, tuning.maxSpeed, tuning.tinySpeederIncrease,
                          tuning.tinySpeederTime, tuning.mediumSpeederIncrease, tuning.mediumSpeederTime,
                          tuning.highSpeederIncrease, tuning.highSpeederTime, tuning.speeddownDecrease,
                          tuning.speeddownTime, tuning.fixedSpeed, tuning.highFOV, tuning.mediumFOV, tuning.tinyFOV,
                          tuning.speeddownFOV);
}

void initialiseAs(SwitchCorridorBehaviour& switcher, SwitchCorridorBehaviourType type, float width, RunCorridor blocked,
                  const SwitchCorridorBehaviour& tuning) {
    switcher.InitGameElement(type, width, tuning.corridorCount, tuning.switchSpeed, tuning.slowModeDivider, blocked);
}

void initialiseAs(RollBehaviour& roll, RollBehaviourType type, const RollBehaviour& tuning) {
    roll.InitGameElement(type, tuning.rollTime, tuning.rollCameraVectorLength);
}

} // namespace

void GameplayBehaviourFactory::InitGameActor(Handle<IRunLogicProvider> provider) {
    // A later call returns here, so the first run logic stays in place even if another is passed.
    if (isInit)
        return;
    runLogic = provider;
    load("JumpBehaviour", jumpBehaviours);
    load("SpeedBehaviour", speedBehaviours);
    load("SwitchCorridorBehaviour", switchCorridorBehaviours);
    load("RollBehaviour", rollBeheviours);
    setReadyForGameInit();
    isInit = true;
}

template <class T>
void GameplayBehaviourFactory::load(std::string_view folder, Loaded<T>& assets) {
    // The folder name is appended without a separator, so the base path must end in its slash:
    // DATA/BEHAVIOURS/ and JumpBehaviour give DATA/BEHAVIOURS/JumpBehaviour.
    for (const Handle<T>& asset : The<Assets>().LoadFolder<T>(std::string(behavioursDataPath) + std::string(folder))) {
        const auto type = asset->BehaviourType();
        // serve turns both types away before it searches, so an asset of either could not be
        // reached.
        if (type == decltype(type)::NONE || type == decltype(type)::CUSTOM)
            continue;
        // Keeps the types in a list unique. Which of two assets wins depends on the order in which
        // LoadFolder returns them.
        if (std::ranges::any_of(assets, [&](const Handle<T>& other) { return other->BehaviourType() == type; }))
            continue;
        // InitGameElement returns at once on a jump that is already initialised, so an asset set
        // up before has to be taken back first.
        asset->DeInit();
        // A switcher also needs a width and a lane. The width is 0 for now, since
        // GetSwitchCorridorBehaviourMutable sets the road's on each request.
        if constexpr (std::same_as<T, SwitchCorridorBehaviour>)
            initialiseAs(*asset, type, 0, blockedLaneOf(type), *asset);
        else
            initialiseAs(*asset, type, *asset);
        assets.push_back(asset);
    }
}

void GameplayBehaviourFactory::Reset() {
    // These loops cover the loaded assets only; custom behaviours and runtime instances are not
    // touched by them.
    const auto idle = [](const auto& assets) {
        for (const auto& asset : assets) {
            asset->ResetInternals();
            asset->RemoveAllListeners();
        }
    };
    idle(jumpBehaviours);
    idle(speedBehaviours);
    idle(switchCorridorBehaviours);
    idle(rollBeheviours);
    BasicGameActor::Reset();
}

void GameplayBehaviourFactory::Dispose() {
    Reset();
    // From here on roadWidth returns 0. The custom behaviours and the runtime instances stay owned
    // by their lists.
    runLogic = nullptr;
    BasicGameActor::Dispose();
}

float GameplayBehaviourFactory::roadWidth() const {
    return runLogic ? runLogic->RoadWidthLarge() : 0;
}

template <class T>
Handle<T> GameplayBehaviourFactory::make() {
    auto instance = std::make_shared<T>();
    // Taken before the move, which leaves `instance` empty. The vector may reallocate later, but
    // that moves the pointers and not the objects, so the handle stays good.
    const Handle<T> handle = instance.get();
    runtimeInstances.push_back(std::move(instance));
    return handle;
}

// The common path of the getters that load assets: refuse, search, then build. Null comes back
// only for NONE and CUSTOM.
template <class T, class Type>
Handle<T> GameplayBehaviourFactory::serve(Type type, const Loaded<T>& assets, std::string_view kind) {
    if (type == Type::NONE)
        return nullptr;
    if (type == Type::CUSTOM) {
        Log::Warning("Please use the dedicated API for custom behaviours");
        return nullptr;
    }
    const auto asset = std::ranges::find(assets, type, [](const Handle<T>& each) { return each->BehaviourType(); });
    if (asset != assets.end())
        return *asset;
    Log::Warning("Couldn't load {} of type {}. Creating runtime instance.", kind, NameOf(type));
    // The new instance is not added to `assets`, so asking twice for a missing type gives two
    // objects with separate state, both kept in runtimeInstances.
    const Handle<T> instance = make<T>();
    // The overload follows from T. For a type without a default row it does nothing, and the
    // instance is returned uninitialised.
    initialise(*instance, type);
    return instance;
}

void GameplayBehaviourFactory::initialise(JumpBehaviour& jump, JumpBehaviourType type) const {
    // A TAXI without an asset, for example, starts its rise at 15, turns at a height of 5 and
    // falls towards 40.
    if (const JumpDefaults* row = defaultsOf(JUMP_DEFAULTS, type))
        jump.InitGameElement(type, row->allowedJump, row->jumpSpeed, row->fallSpeed, row->deltaJumpSpeed,
                             row->deltaTimeJump, row->deltaTimeFall, row->acceleratedFallSpeed);
}

void GameplayBehaviourFactory::initialise(SpeedBehaviour& speed, SpeedBehaviourType type) const {
    // ASSAILANTS, for example, takes its defaultSpeed of 12 from the row, and its minSpeed of 10
    // and maxSpeed of 20 from the constants.
    if (const SpeedDefaults* row = defaultsOf(SPEED_DEFAULTS, type))
        speed.InitGameElement(type, row->defaultSpeed, MIN_SPEED, MAX_SPEED, row->tinySpeederIncrease,
                              row->tinySpeederTime, row->mediumSpeederIncrease, MEDIUM_SPEEDER_TIME,
                              HIGH_SPEEDER_INCREASE, HIGH_SPEEDER_TIME, SPEEDDOWN_DECREASE, SPEEDDOWN_TIME, FIXED_SPEED,
                              HIGH_FOV, MEDIUM_FOV, TINY_FOV, SPEEDDOWN_FOV);
}

void GameplayBehaviourFactory::initialise(SwitchCorridorBehaviour& switcher, SwitchCorridorBehaviourType type) const {
    if (const SwitchDefaults* row = defaultsOf(SWITCH_DEFAULTS, type))
        switcher.InitGameElement(type, roadWidth(), row->corridorCount, row->switchSpeed, row->slowModeDivider,
                                 blockedLaneOf(type));
}

void GameplayBehaviourFactory::initialise(RollBehaviour& roll, RollBehaviourType type) const {
    if (const RollDefaults* row = defaultsOf(ROLL_DEFAULTS, type))
        roll.InitGameElement(type, row->rollTime, row->rollCameraVectorLength);
}

Handle<JumpBehaviour> GameplayBehaviourFactory::GetJumpBehaviourMutable(JumpBehaviourType type) {
    return serve(type, jumpBehaviours, "JumpBehaviour");
}

Handle<SpeedBehaviour> GameplayBehaviourFactory::GetSpeedBehaviourMutable(SpeedBehaviourType type) {
    return serve(type, speedBehaviours, "SpeedBehaviour");
}

Handle<SwitchCorridorBehaviour>
GameplayBehaviourFactory::GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType type) {
    const Handle<SwitchCorridorBehaviour> switcher = serve(type, switchCorridorBehaviours, "SwitchCorridorBehaviour");
    if (!switcher)
        return nullptr;
    // A reset frees a held asset: hold it again, as its type says.
    if (const RunCorridor lane = blockedLaneOf(type); lane != RunCorridor::NONE && switcher->BlockedCorridor() != lane)
        switcher->BlockToCorridor(lane);
    // Done on each request, because loading left a width of 0 and the road's is known only through
    // the run logic.
    switcher->SetReferenceWidth(roadWidth());
    // Follows the lane and the width. A loaded switcher is shared, so this also acts on a runner
    // that already holds it.
    switcher->SetInitialValues();
    return switcher;
}

Handle<RollBehaviour> GameplayBehaviourFactory::GetRollBehaviourMutable(RollBehaviourType type) {
    return serve(type, rollBeheviours, "RollBehaviour");
}

Handle<IIntersectionTurner> GameplayBehaviourFactory::GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType type) {
    if (type != IntersectionTurnBehaviourType::CHARACTER)
        return nullptr;
    // Not built through make, which passes no arguments to the constructor.
    auto turner = std::make_shared<IntersectionTurnBehaviour>(type);
    const Handle<IIntersectionTurner> handle = turner.get();
    runtimeInstances.push_back(std::move(turner));
    return handle;
}

template <class T>
Handle<T> GameplayBehaviourFactory::custom(CustomList<T>& list, int index) {
    // A negative index is the way to ask for a new behaviour even when the list has entries.
    if (index < 0 || list.empty())
        return nullptr;
    // With three entries, index 7 gives the last one, entry 2. An empty list must not get this
    // far, since size() - 1 would wrap around to a huge number.
    return list[std::clamp<size_t>(static_cast<size_t>(index), 0, list.size() - 1)].get();
}

Handle<CustomJumpBehaviour> GameplayBehaviourFactory::GetCustomJumpBehaviour(int index, Handle<JumpBehaviour> copy) {
    // An entry that is found wins over `copy`, which is then ignored. A new one goes to the end of
    // the list, whatever the index.
    if (const auto existing = custom(customJumpBehaviours, index))
        return existing;
    // The fallback cannot be null: serve accepts CHARACTER, and a default row covers the case
    // without an asset. So `source` is used without a check.
    const Handle<JumpBehaviour> source =
        copy && copy->IsInit() ? copy : GetJumpBehaviourMutable(JumpBehaviourType::CHARACTER);
    auto made = std::make_shared<CustomJumpBehaviour>();
    initialiseAs(*made, JumpBehaviourType::CUSTOM, *source);
    made->jumpSpeedCurve = source->jumpSpeedCurve;
    made->fallSpeedCurve = source->fallSpeedCurve;
    // The list shares ownership, so the object outlives the local pointer and the returned handle
    // stays usable.
    customJumpBehaviours.push_back(made);
    return made.get();
}

Handle<CustomSpeedBehaviour> GameplayBehaviourFactory::GetCustomSpeedBehaviour(int index, Handle<SpeedBehaviour> copy) {
    if (const auto existing = custom(customSpeedBehaviours, index))
        return existing;
    const Handle<SpeedBehaviour> source =
        copy && copy->IsInit() ? copy : GetSpeedBehaviourMutable(SpeedBehaviourType::CHARACTER);
    auto made = std::make_shared<CustomSpeedBehaviour>();
    initialiseAs(*made, SpeedBehaviourType::CUSTOM, *source);
    // InitGameElement took only numbers, so each curve is copied by name.
    made->tinySpeederCurve = source->tinySpeederCurve;
    made->mediumSpeederCurve = source->mediumSpeederCurve;
    made->highSpeederCurve = source->highSpeederCurve;
    made->highSpeederFOVCurve = source->highSpeederFOVCurve;
    made->speeddownCurve = source->speeddownCurve;
    made->speeddownFOVCurve = source->speeddownFOVCurve;
    customSpeedBehaviours.push_back(made);
    return made.get();
}

Handle<CustomSwitchCorridorBehaviour>
GameplayBehaviourFactory::GetCustomSwitchCorridorBehaviour(int index, Handle<SwitchCorridorBehaviour> copy) {
    if (const auto existing = custom(customSwitchCorridorBehaviours, index))
        return existing;
    // The fallback getter also puts the character's switcher back to its initial values; an
    // initialised `copy` avoids that call.
    const Handle<SwitchCorridorBehaviour> source =
        copy && copy->IsInit() ? copy : GetSwitchCorridorBehaviourMutable(SwitchCorridorBehaviourType::CHARACTER);
    auto made = std::make_shared<CustomSwitchCorridorBehaviour>();
    // The lane comes from the source, since blockedLaneOf gives NONE for CUSTOM: a copy of a
    // switcher held on LEFT starts held on LEFT.
    initialiseAs(*made, SwitchCorridorBehaviourType::CUSTOM, roadWidth(), source->BlockedCorridor(), *source);
    made->switchCurve = source->switchCurve;
    customSwitchCorridorBehaviours.push_back(made);
    made->SetReferenceWidth(roadWidth());
    return made.get();
}

Handle<CustomRollBehaviour> GameplayBehaviourFactory::GetCustomRollBehaviour(int index, Handle<RollBehaviour> copy) {
    if (const auto existing = custom(customRollBehaviours, index))
        return existing;
    const Handle<RollBehaviour> source =
        copy && copy->IsInit() ? copy : GetRollBehaviourMutable(RollBehaviourType::CHARACTER);
    auto made = std::make_shared<CustomRollBehaviour>();
    // The numbers are copied, so later tuning of the custom roll leaves the source as it was.
    initialiseAs(*made, RollBehaviourType::CUSTOM, *source);
    customRollBehaviours.push_back(made);
    return made.get();
}

} // namespace Tarvo
