/*
 * Collects saved values per file in saveBuffer and commits each file's entries together. An
 * ordinary save only asks the controller for a write; CmdUpdateUserBackup answers that request and
 * calls TrySaveBackup, which applies the delay and size limits. Forced saves, loss of focus and
 * destruction write everything regardless of those limits. Loads look in the buffer first and then
 * in the save files. onWake must run before any of this, because it sets the platform handle they
 * use.
 */
#include "services/saves/LocalBackupManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "flow/api/ISceneFlowProvider.h"
#include "platform/Platform.h"

namespace Tarvo {

LocalBackupManager::~LocalBackupManager() {
    // The handle is empty if onWake never ran, and then there is nothing to write through. A
    // minimum of 0 lets every buffer qualify.
    if (platform)
        writeBuffers(0);
}

void LocalBackupManager::onWake() {
    ComponentService::onWake();
    platform = &The<Platform>();
}

void LocalBackupManager::InitGameActor(ILifeCycleEventsProvider* lifeCycle) {
    if (isInit)
        return;
    config = CoreGameConfig::Instance();
    // Files that exist are read ahead into preloadedData; missing ones are created with no
    // entries.
    for (const std::string_view file : UserBackupFiles::FILE_NAMES) {
        if (platform->saveFiles.FileExists(file))
            preloadedData.emplace(file, platform->saveFiles.LoadAll(file));
        else
            platform->saveFiles.Commit(file, {});
    }
    lifeCycle->RegisterLifeCycleAware(this);
    finishInit();
}

void LocalBackupManager::SaveDataToBackup(SaveValue value, std::string_view tag, std::string_view file, bool saveNow) {
    if (file.empty() || tag.empty()) {
        Log::Error("LocalBackupManager - Could not save data with null or empty {}",
                   file.empty() ? "file name" : "tag");
        return;
    }
    // Searching first means a file's buffer is created only on its first save. Within a buffer, a
    // later save of the same tag replaces the earlier value, so only the newest reaches the disk.
    auto buffer = saveBuffer.find(file);
    if (buffer == saveBuffer.end())
        buffer = saveBuffer.emplace(file, SaveEntries()).first;
    if (const auto entry = buffer->second.find(tag); entry != buffer->second.end())
        entry->second = std::move(value);
    else
        buffer->second.emplace(tag, std::move(value));

    // The request may lead to a write that erases this buffer, so the iterator must not be used
    // after it. With saveNow, the file's whole buffer is written, not just this tag, and it is
    // dropped only if the commit succeeds.
    if (!saveNow)
        DispatchEventToController(UserBackupEvent::EVT_CTR_TRY_SAVE_BACKUP);
    else if (platform->saveFiles.Commit(file, buffer->second))
        saveBuffer.erase(buffer);
}

bool LocalBackupManager::writeBuffers(int withAtLeast) {
    // The size test comes first, so smaller buffers are never committed: with a minimum of 10, a
    // file with 9 entries waits and one with 10 is written. A failed commit yields false and keeps
    // the buffer.
    return 0 < std::erase_if(saveBuffer, [&](const auto& buffer) {
               return std::ssize(buffer.second) >= withAtLeast &&
                      platform->saveFiles.Commit(buffer.first, buffer.second);
           });
}

void LocalBackupManager::SaveBackupNow() {
    writeBuffers(0);
    lastSaveDate = Time().now;
}

void LocalBackupManager::TrySaveBackup() {
    // The date moves only when something was written, so a try that finds no buffer large enough
    // does not start a new delay. The size limit applies to each file, not to the total. Before
    // init there is no config and nothing happens.
    if (config && Time().now - lastSaveDate >= config->LocalSaveCheckDelay() &&
        writeBuffers(config->SaveQueueMaxSize()))
        lastSaveDate = Time().now;
}

void LocalBackupManager::OnAppWillResignActive() {
    if (!isReadyForGameInit)
        return;
    SaveBackupNow();
    SavePrefs();
}

// The pointer leads into preloadedData and is no longer valid after ClearPreloadedData.
const SaveEntries* LocalBackupManager::preloadedEntries(std::string_view file) const {
    const auto entries = preloadedData.find(file);
    return entries == preloadedData.end() ? nullptr : &entries->second;
}

template <class T>
T LocalBackupManager::load(std::string_view tag, std::string_view file, T fallback) const {
    if (tag.empty())
        return fallback;
    // The buffer may be newer than the file, so a buffered tag settles the answer. If it yields no
    // value of type T, the fallback is returned without asking the file.
    if (const auto buffer = saveBuffer.find(file); buffer != saveBuffer.end() && buffer->second.contains(tag))
        return FindSaved<T>(buffer->second, tag).value_or(std::move(fallback));
    // Tag "coins" in file "user" becomes "user?tag=coins"; without a file, the tag itself is the
    // address.
    const std::string address = file.empty() ? std::string(tag) : fmt::format("{}?tag={}", file, tag);
    return platform->saveFiles.Load<T>(address).value_or(std::move(fallback));
}

int LocalBackupManager::LoadIntFromBackup(std::string_view tag, std::string_view file, int fallback) const {
    return load(tag, file, fallback);
}

bool LocalBackupManager::LoadBoolFromBackup(std::string_view tag, std::string_view file, bool fallback) const {
    return load(tag, file, fallback);
}

float LocalBackupManager::LoadFloatFromBackup(std::string_view tag, std::string_view file, float fallback) const {
    return load(tag, file, fallback);
}

std::string LocalBackupManager::LoadStringFromBackup(std::string_view tag, std::string_view file,
                                                     std::string fallback) const {
    return load(tag, file, std::move(fallback));
}

std::vector<std::string> LocalBackupManager::LoadStringArrayFromBackup(std::string_view tag, std::string_view file,
                                                                       std::vector<std::string> fallback) const {
    return load(tag, file, std::move(fallback));
}

void LocalBackupManager::SaveToPrefs(int value, std::string_view key) {
    platform->preferences.SetInt(key, value);
}

void LocalBackupManager::SaveToPrefs(float value, std::string_view key) {
    platform->preferences.SetFloat(key, value);
}

void LocalBackupManager::SaveToPrefs(std::string_view value, std::string_view key) {
    platform->preferences.SetString(key, value);
}

int LocalBackupManager::LoadIntFromPrefs(std::string_view key, int fallback) const {
    return platform->preferences.GetInt(key, fallback);
}

float LocalBackupManager::LoadFloatFromPrefs(std::string_view key, float fallback) const {
    return platform->preferences.GetFloat(key, fallback);
}

std::string LocalBackupManager::LoadStringFromPrefs(std::string_view key, std::string_view fallback) const {
    return platform->preferences.GetString(key, fallback);
}

void LocalBackupManager::SavePrefs() {
    platform->preferences.Save();
}

void CmdUpdateUserBackup::HandleEvent(std::string_view type, IEventData*) {
    // Without a scene flow the game counts as not playing. A request ignored during play loses
    // nothing, as the values stay buffered.
    const bool isPlaying = sceneFlow && sceneFlow->CurrentStep() == SceneFlowStep::WORLD;
    if (type == UserBackupEvent::EVT_CTR_FORCE_SAVE_BACKUP)
        backup->SaveBackupNow();
    else if (type == UserBackupEvent::EVT_CTR_TRY_SAVE_BACKUP && !isPlaying)
        backup->TrySaveBackup();
}

} // namespace Tarvo
