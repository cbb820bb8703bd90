#pragma once

#include "core/events/IEventDispatcher.h"
#include "platform/storage/SaveFormat.h"
#include "services/api/UserBackupTags.h"

namespace Tarvo {

struct UserBackupEvent {
    static constexpr std::string_view EVT_CTR_TRY_SAVE_BACKUP = "EVT_CTR_TRY_SAVE_BACKUP";
    static constexpr std::string_view EVT_CTR_FORCE_SAVE_BACKUP = "EVT_CTR_FORCE_SAVE_BACKUP";
    static constexpr std::string_view EVT_DID_SAVE_BUFFERS = "EVT_CTR_DID_SAVE_BUFFERS";
    static constexpr std::string_view EVT_DID_SAVE_BACKUP = "EVT_CTR_DID_SAVE_BACKUP";
};

/// Reads and writes the save files and the preferences. A value that is missing, or of another kind than the one asked
/// for, gives the fallback; 32-bit and 64-bit integers are different kinds.
class IBackupProvider : public virtual IEventDispatcher {
public:
    /// Buffers the value. With `saveNow` its file is written at once.
    virtual void SaveDataToBackup(SaveValue value, std::string_view tag, std::string_view file,
                                  bool saveNow = false) = 0;

    virtual int LoadIntFromBackup(std::string_view tag, std::string_view file, int fallback = 0) const = 0;
    virtual bool LoadBoolFromBackup(std::string_view tag, std::string_view file, bool fallback = false) const = 0;
    virtual float LoadFloatFromBackup(std::string_view tag, std::string_view file, float fallback = 0) const = 0;
    virtual std::string LoadStringFromBackup(std::string_view tag, std::string_view file,
                                             std::string fallback = {}) const = 0;
    virtual std::vector<std::string> LoadStringArrayFromBackup(std::string_view tag, std::string_view file,
                                                               std::vector<std::string> fallback = {}) const = 0;

    /// The value as it was at start-up, whatever has been written since.
    template <class T>
    T GetBackupPreloadedData(std::string_view tag, std::string_view file, T fallback) const {
        return FindBackupPreloadedData<T>(tag, file).value_or(std::move(fallback));
    }

    template <class T>
    std::optional<T> FindBackupPreloadedData(std::string_view tag, std::string_view file) const {
        const SaveEntries* entries = preloadedEntries(file);
        return entries ? FindSaved<T>(*entries, tag) : std::nullopt;
    }

    virtual void SaveToPrefs(int value, std::string_view key) = 0;
    virtual void SaveToPrefs(bool value, std::string_view key) = 0;
    virtual void SaveToPrefs(float value, std::string_view key) = 0;
    virtual void SaveToPrefs(std::string_view value, std::string_view key) = 0;
    /// A literal would otherwise be taken for a flag.
    void SaveToPrefs(const char* value, std::string_view key) = delete;

    virtual int LoadIntFromPrefs(std::string_view key, int fallback = 0) const = 0;
    virtual bool LoadBoolFromPrefs(std::string_view key, bool fallback = false) const = 0;
    virtual float LoadFloatFromPrefs(std::string_view key, float fallback = 0) const = 0;
    virtual std::string LoadStringFromPrefs(std::string_view key, std::string_view fallback = {}) const = 0;

protected:
    virtual const SaveEntries* preloadedEntries(std::string_view file) const = 0;
};

class IBackupManager : public virtual IBackupProvider {
public:
    virtual void SaveBackupNow() = 0;
    /// Writes the files whose buffer is full, at most once per check delay.
    virtual void TrySaveBackup() = 0;
    virtual void SavePrefs() = 0;
    virtual void ClearPreloadedData() = 0;
};

} // namespace Tarvo
