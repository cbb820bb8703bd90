#pragma once

#include "content/api/SegmentContentEvent.h"
#include "content/objects/RoadObjectGenericManager.h"
#include "content/objects/SpeedEvent.h"
#include "core/commands/CoreGameCommand.h"
#include "engine/math/Random.h"

#include <set>

namespace Tarvo {

class FallFromTheSky;
class IGameModeProvider;
class IRunnersManager;
class IScoreManager;
class Rotation;
class ScaleDown;
class SegmentCoinsManager;

/// The template names of the coin pool, one per coin type.
struct RoadObjectStringTypes {
    /// None for a value outside the table.
    static std::optional<std::string_view> GetCoinType(CoinType type);
};

/// The coin names and notices.
struct SegmentCoinEvent {
    /// Travels under another name than its constant's.
    static constexpr std::string_view EVT_CTR_HANDLE_COIN_COLLISION = "EVT_CTR_ON_COIN_COLLISION";
    static constexpr std::string_view EVT_COIN_RUNNING_VALUE_CHANGED = "EVT_COIN_RUNNING_VALUE_CHANGED";
};

/// What the main runner catches by running through it: coins and speeders. Its props spin; on contact each touched
/// prop flies to the runner and shrinks, the catch is reported, and once every prop has arrived the object asks to be
/// released. A prop that was caught already is not caught again.
class CatchableRoadObjectComponent : public RoadObjectComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;
    void Reset() override;

    /// Raises its props into the sky, where they wait for the fall.
    virtual void InitFallFromTheSky();
    /// Drops them back and spins them up.
    void StartFallFromtheSky();
    int CollidedCount() const { return collidedObjCount; }

protected:
    void refinePlacement() override;
    void onCollisionEnter(RunnerCollider& collider) override;
    /// Moves the blobs back down from the added height, from where the template put them.
    virtual void placeBlobs(const Vec3& addedHeight);
    virtual void dispatchHandleCollision(const Vec3& /*position*/, std::int64_t /*runnerUID*/) {}
    virtual void dispatchReleaseComponent() {}
    void randomizeRotation();

    std::optional<SegmentContentEvent> evt;

private:
    static Routine bringObjectToPlayer(Handle<CatchableRoadObjectComponent> self, Handle<SegmentContentProps> prop,
                                       Handle<SceneObject> runner, Handle<ScaleDown> shrink, std::int64_t runnerUID);
    bool onObjectDidReachPlayer(SegmentContentProps* prop, std::int64_t runnerUID);
    void cleanCombinedMesh(SegmentContentProps* prop);
    /// True when it asked for its release.
    bool checkAllObjectsCollided();

    std::vector<Handle<Rotation>> rotationComponents;
    std::vector<Handle<FallFromTheSky>> fallFromTheSkyComponents;
    std::vector<Handle<ScaleDown>> scaleComponents;
    float baseRotationSpeed = 3;
    float catchInitialLerpSpeed = 15;
    float catchLerpStep = 5;
    float collisionScaleDownTime = 0.1f;
    float arrivalScaleDownTime = 0.1f;
    float collisionScaleTarget = 0.5f;
    float rotationMaxRand = 4;
    std::optional<GraphicsEvent> graphicsEvent;
    int collidedObjCount = 0;
    std::optional<Random> rand;
    /// The props touched since the last reset.
    std::set<int> caughtProps;
    /// The template's blob positions.
    std::vector<Vec3> blobLocalPositions;
};

/// A group of coins.
class SegmentCoinComponent final : public CatchableRoadObjectComponent {
public:
    /// Falls at once when its segment was entered already.
    void InitFallFromTheSky() override;
    void SetCoinsManager(const Handle<SegmentCoinsManager>& manager) { coinsManager = manager; }

protected:
    void refinePlacement() override;
    void dispatchHandleCollision(const Vec3& position, std::int64_t runnerUID) override;
    void dispatchReleaseComponent() override;

private:
    Handle<SegmentCoinsManager> coinsManager;
};

/// A speeder: its catch changes the runner's speed.
class SegmentSpeederComponent final : public CatchableRoadObjectComponent {
protected:
    void refinePlacement() override;
    void dispatchHandleCollision(const Vec3& position, std::int64_t runnerUID) override;
    void dispatchReleaseComponent() override;

private:
    SegmentSpeedEvent speedEvent;
};

class ISegmentCoinsProvider : public virtual IGameActor {
public:
    virtual int RunningCoinsCount() const = 0;
};

class ISegmentCoinsManager : public virtual ISegmentCoinsProvider,
                             public virtual IRoadObjectGenericManager,
                             public virtual IRoadObjectGenericProvider<SegmentCoinComponent> {
public:
    virtual Handle<SegmentCoinComponent> GetPooledCoin(std::int64_t segmentUID, SegmentType segmentType, CoinType type,
                                                       std::int64_t fragmentUID) = 0;
    virtual void IncrementRunningCoins(int amount) = 0;
    virtual void ResetRunningCoins() = 0;
    /// Drops the coins of that segment from the sky, and those placed there from now on.
    virtual void StartFallFromTheSky(std::int64_t segmentUID) = 0;
};

/// The coin family, and the coins caught in the run.
class SegmentCoinsManager final : public RoadObjectGenericManager<SegmentCoinComponent>, public ISegmentCoinsManager {
public:
    void InitGameActor() override;
    void LoadObjects(int levelId, bool force) override;
    Handle<SegmentCoinComponent> GetPooledCoin(std::int64_t segmentUID, SegmentType segmentType, CoinType type,
                                               std::int64_t fragmentUID) override;
    void IncrementRunningCoins(int amount) override;
    void ResetRunningCoins() override;
    int RunningCoinsCount() const override { return runningCoins; }
    void StartFallFromTheSky(std::int64_t segmentUID) override;
    bool HasFallStarted(std::int64_t segmentUID) const { return fallenSegments.contains(segmentUID); }
    std::optional<std::vector<Handle<RoadObjectComponent>>> TakeRegisteredObjects(std::int64_t segmentUID) override;

    static const SegmentContentCoinsSettings& CurrentSettings() { return currentSettings(); }

protected:
    void setPreloadPaths() override { setPaths(currentSettings()); }

private:
    int runningCoins = 0;
    SegmentContentCoinsSettings defaultSettings;
    static SegmentContentCoinsSettings& currentSettings() {
        return The<FamilySettings<SegmentContentCoinsSettings>>().value;
    }
    std::set<std::int64_t> fallenSegments;
};

class ISegmentSpeedManager : public virtual IRoadObjectGenericManager,
                             public virtual IRoadObjectGenericProvider<SegmentSpeederComponent> {
public:
    virtual Handle<SegmentSpeederComponent> GetPooledSpeeder(std::int64_t segmentUID, SegmentType segmentType,
                                                             SegmentSpeederType type, std::int64_t fragmentUID) = 0;
};

/// The speeder family: every speeder type wears the family's default template.
class SegmentSpeedManager final : public RoadObjectGenericManager<SegmentSpeederComponent>,
                                  public ISegmentSpeedManager {
public:
    void InitGameActor() override;
    void LoadObjects(int levelId, bool force) override;
    Handle<SegmentSpeederComponent> GetPooledSpeeder(std::int64_t segmentUID, SegmentType segmentType,
                                                     SegmentSpeederType type, std::int64_t fragmentUID) override;

    static const SegmentContentSpeedSettings& CurrentSettings() { return currentSettings(); }

protected:
    void setPreloadPaths() override { setPaths(currentSettings()); }

private:
    SegmentContentSpeedSettings defaultSettings;
    static SegmentContentSpeedSettings& currentSettings() {
        return The<FamilySettings<SegmentContentSpeedSettings>>().value;
    }
};

/// Counts a caught coin prop: one, or the challenge's coin multiplier.
class CmdHandleCoinCollision final : public CoreGameCommand {
public:
    CmdHandleCoinCollision(Handle<ISegmentCoinsManager> coinsManager, Handle<IRunnersManager> runnersManager,
                           Handle<IGameModeProvider> gameModeManager, Handle<IScoreManager> scoreManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ISegmentCoinsManager> coinsManager;
    Handle<IRunnersManager> runnersManager;
    Handle<IGameModeProvider> gameModeManager;
    Handle<IScoreManager> scoreManager;
};

} // namespace Tarvo
