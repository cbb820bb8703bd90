#pragma once

#include "content/api/ISegmentContentDbProvider.h"
#include "content/db/SegmentContentIndex.h"
#include "core/commands/CoreGameCommand.h"
#include "core/text/Encrypter.h"
#include "services/Service.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {

/// The designers' segment records of the loaded modes, read from one file per level. Files are read on the main thread
/// and parsed and indexed on a worker; the finished index is put in place on the main thread, where every event is
/// sent. Requests look up on a worker, under the index's lock, and answer on the main thread.
class SegmentContentDbManager final : public ComponentService, public ISegmentContentDbManager {
public:
    static constexpr std::string_view CHALLENGE_PREFIX = "TEST_SEGMENTS_CHALLENGE_";
    static constexpr std::string_view LEVEL_PREFIX = "TEST_SEGMENTS_LEVEL_";
    static constexpr std::string_view BACKUP_FOLDER = "_BACKUP";

    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 100; }
    /// Loads the current mode when nothing has loaded it yet: the start-up's switch to it came before the command
    /// that answers switches was bound.
    void OnGameInit() override;
    void Dispose() override;

    // Lookups
    std::shared_ptr<JsonSegmentContentData> GetJsonSegmentContent(TarvoGameMode mode, int level,
                                                                  std::string_view id) const override;
    bool HasJsonSegmentContent(TarvoGameMode mode, int level, std::string_view id) const override;
    std::shared_ptr<JsonSegmentData> GetJsonSegment(TarvoGameMode mode, int level, std::string_view id) const override;
    std::shared_ptr<JsonSegmentContentData> GetJsonSegmentContent(TarvoGameMode mode, int level, float difficulty,
                                                                  float permissivity) const override;
    std::shared_ptr<JsonSegmentContentData> GetJsonRoadInitSegmentContent(TarvoGameMode mode, int level) const override;
    std::shared_ptr<JsonSegmentData> GetJsonSegment(TarvoGameMode mode, int level, float difficulty,
                                                    float permissivity) const override;
    std::shared_ptr<JsonSegmentData> GetRoadInitJsonSegment(TarvoGameMode mode, int level) const override;
    std::optional<SegmentContentRecords> GetAllJson(TarvoGameMode mode, int level) const override;
    std::optional<std::vector<std::string>> GetAllIds(TarvoGameMode mode, int level) const override;
    std::optional<std::vector<std::string>> GetAllIdsForType(TarvoGameMode mode, int level,
                                                             SegmentContentType type) const override;
    std::optional<std::vector<TarvoGameMode>> GameModesinRAM() const override;
    std::optional<std::vector<int>> GetLoadedLevels(TarvoGameMode mode) const override;
    bool IsLoading() const override { return isLoading; }
    /// The id's place among the level's ids; 0 when it is not there.
    int GetIdIndex(TarvoGameMode mode, int level, std::string_view id) const;
    std::optional<std::vector<std::string>> GetAllIdsArray(TarvoGameMode mode, int level) const {
        return GetAllIds(mode, level);
    }
    std::optional<std::vector<std::string>> GetAllIdsArrayForType(TarvoGameMode mode, int level,
                                                                  SegmentContentType type) const {
        return GetAllIdsForType(mode, level, type);
    }

    // Loading and requests
    void LoadCollection(TarvoGameMode mode, int level) override { LoadCollections(mode, {level}); }
    void LoadCollections(TarvoGameMode mode, std::vector<int> levels) override;
    void UnloadGameModeData(TarvoGameMode mode) override;
    void RequestSegmentDataAsync(TarvoGameMode mode, int level, float difficulty, float permissivity, bool force,
                                 SegmentDataCallback callback) override;
    void RequestSegmentDataAsync(TarvoGameMode mode, int level, std::string id, bool force,
                                 SegmentDataCallback callback) override;
    void RequestRoadInitSegmentDataAsync(TarvoGameMode mode, int level, SegmentDataCallback callback) override;

    // Editing, for the testers' tools
    void AddSegmentContent(TarvoGameMode mode, std::shared_ptr<JsonSegmentContentData> record, int level,
                           std::string_view id, bool saveNow) override;
    void RefreshSegmentContent(TarvoGameMode mode, std::shared_ptr<JsonSegmentContentData> record, int level,
                               std::string_view id, bool saveNow) override;
    void RenameSegmentContent(TarvoGameMode mode, int level, std::string_view oldId, std::string_view newId,
                              bool saveNow) override;
    void SaveCollection(TarvoGameMode mode, int level, bool encrypt) override;
    void DeleteData(TarvoGameMode mode, int level, std::string_view id, bool saveNow) override;
    /// Logs a file of the working folder as it is and deciphered.
    void ReadEncryptedFile(TarvoGameMode mode, int level);

    /// "TEST_SEGMENTS_LEVEL_1.kesg" under "1" for NORMAL, under the database's root.
    std::string LevelFilePath(TarvoGameMode mode, int level) const;
    static std::string_view Prefix(TarvoGameMode mode);

    /// The database's folder among the asset folders, set at init. Tests point it to a folder of their own.
    std::string dbPath;

private:
    struct ParsedLevel;
    struct ParsedLoad;

    Routine readRoutine(TarvoGameMode mode, std::vector<int> levels);
    static Routine parseTask(Handle<SegmentContentDbManager> self, std::shared_ptr<SegmentContentIndex> index,
                             TarvoGameMode mode, std::vector<std::pair<int, std::string>> texts,
                             std::optional<Encrypter> decipher);
    static ParsedLevel parseLevel(int level, const std::string& text, const std::optional<Encrypter>& decipher);
    void installLoad(TarvoGameMode mode, ParsedLoad& load);
    void finishLoad(std::string_view outcome);
    static Routine requestTask(std::shared_ptr<SegmentContentIndex> index,
                               std::function<std::shared_ptr<JsonSegmentData>(SegmentContentIndex&)> lookup,
                               bool callsBackWithout, std::string failure, bool force, SegmentDataCallback callback);
    static Routine saveTask(std::shared_ptr<SegmentContentIndex> index, TarvoGameMode mode, int level, std::string path,
                            std::string backupPath, std::optional<Encrypter> encrypt);

    /// Under the mode's id index and the index of its content type, or refused with its error line.
    bool indexRecord(TarvoGameMode mode, const SegmentContentRecord& record, int level, const std::string& id);
    bool removeFromTypeIndex(TarvoGameMode mode, int level, const JsonSegmentContentData* record, bool firstOnly);
    void saveOrWarn(TarvoGameMode mode, int level, bool saveNow, std::string_view warning);
    static void release(const SegmentContentRecord& record);
    void startTask(Routine routine);

    bool isLoading = false;
    std::shared_ptr<SegmentContentIndex> index;
};

/// Loads the new mode's database on every switch, with the runner on.
class CmdOnSwitchGameMode final : public CoreGameCommand {
public:
    CmdOnSwitchGameMode(Handle<IGameModeManager> gameModeManager, Handle<ISegmentContentDbManager> contentDbManager)
        : gameModeManager(std::move(gameModeManager)), contentDbManager(std::move(contentDbManager)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    void onLoadingDone();

    Handle<IGameModeManager> gameModeManager;
    Handle<ISegmentContentDbManager> contentDbManager;
};

} // namespace Tarvo
