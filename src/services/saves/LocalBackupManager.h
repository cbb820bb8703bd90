#pragma once

#include "core/commands/CoreGameCommand.h"
#include "core/lifecycle/ILifeCycleAware.h"
#include "services/Service.h"
#include "services/api/IBackupProvider.h"

namespace Tarvo {

class CoreGameConfig;
class ISceneFlowProvider;
class Platform;

/// Buffers what is saved and writes it in batches, so that play never waits for the disk. What could not be written
/// stays buffered for the next try.
class LocalBackupManager final : public ComponentService, public IBackupManager, public ILifeCycleAware {
public:
    /// Writes what is still buffered, which includes whatever others saved while they were being destroyed.
    ~LocalBackupManager() override;

    void InitGameActor(ILifeCycleEventsProvider* lifeCycle);
    int OnGameInitHandlingRank() const override { return 1; }

    void SaveDataToBackup(SaveValue value, std::string_view tag, std::string_view file, bool saveNow = false) override;
    int LoadIntFromBackup(std::string_view tag, std::string_view file, int fallback) const override;
    bool LoadBoolFromBackup(std::string_view tag, std::string_view file, bool fallback) const override;
    float LoadFloatFromBackup(std::string_view tag, std::string_view file, float fallback) const override;
    std::string LoadStringFromBackup(std::string_view tag, std::string_view file, std::string fallback) const override;
    std::vector<std::string> LoadStringArrayFromBackup(std::string_view tag, std::string_view file,
                                                       std::vector<std::string> fallback) const override;

    void SaveToPrefs(int value, std::string_view key) override;
    void SaveToPrefs(bool value, std::string_view key) override { SaveToPrefs(value ? 1 : 0, key); }
    void SaveToPrefs(float value, std::string_view key) override;
    void SaveToPrefs(std::string_view value, std::string_view key) override;
    int LoadIntFromPrefs(std::string_view key, int fallback) const override;
    bool LoadBoolFromPrefs(std::string_view key, bool fallback) const override {
        return LoadIntFromPrefs(key, fallback) != 0;
    }
    float LoadFloatFromPrefs(std::string_view key, float fallback) const override;
    std::string LoadStringFromPrefs(std::string_view key, std::string_view fallback) const override;

    void SaveBackupNow() override;
    void TrySaveBackup() override;
    void SavePrefs() override;
    void ClearPreloadedData() override { preloadedData.clear(); }

    int DidBecomActiveCycleRank() const override { return DEFAULT_RANK; }
    void OnAppDidBecomeActive() override {}
    int WillResignActiveCycleRank() const override { return DEFAULT_RANK; }
    void OnAppWillResignActive() override;

    void onWake() override;

private:
    using Files = std::map<std::string, SaveEntries, std::less<>>;

    const SaveEntries* preloadedEntries(std::string_view file) const override;
    template <class T>
    T load(std::string_view tag, std::string_view file, T fallback) const;
    /// Answers whether any was written.
    bool writeBuffers(int withAtLeast);

    Handle<Platform> platform;
    Handle<CoreGameConfig> config;
    Files saveBuffer;
    Files preloadedData;
    double lastSaveDate = 0; ///< Game time of the last batch, in seconds.
};

/// Answers the two save requests. Only a forced save writes during play.
class CmdUpdateUserBackup final : public CoreGameCommand {
public:
    CmdUpdateUserBackup(Handle<IBackupManager> backup, Handle<ISceneFlowProvider> sceneFlow)
        : backup(backup), sceneFlow(sceneFlow) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IBackupManager> backup;
    Handle<ISceneFlowProvider> sceneFlow;
};

} // namespace Tarvo
