#pragma once

#include "engine/base/Signal.h"
#include "platform/storage/FileDescriptor.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvo {

class FrameQueue;

/// Another running game holds the data folder. `what()` is meant for the player.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder that holds all of a player's files, locked against other games for as long as this lives.
/// Names are relative to it; one that would leave it is refused. Files are private to the user (mode 0600).
class DataFolder {
public:
    enum class ReadStatus { Read, Missing, Failed };
    struct Content {
        ReadStatus status;
        std::string bytes;
    };

    /// A folder that cannot be made or written is not fatal: writes fail, and the notice is raised.
    DataFolder(std::filesystem::path root, FrameQueue& nextFrame);

    /// "$XDG_DATA_HOME/tarvo", or "~/.local/share/tarvo".
    static std::filesystem::path DefaultLocation();

    const std::filesystem::path& Root() const { return root; }

    Content Read(std::string_view name) const;

    /// Writes a temporary file, reads it back, syncs it and renames it. On failure the old file is whole.
    bool Write(std::string_view name, std::string_view bytes);

    /// A name beside a damaged file's that no earlier copy has taken.
    std::string NameForDamagedCopy(std::string_view name) const;

    /// The random secret kept in the file `name`, made on first use. Nothing when it cannot be kept.
    std::optional<std::string> Secret(std::string_view name);

    /// Logs the failure and raises the notice, both only for the first failure of a run.
    void ReportWriteFailure(std::string_view name, std::string_view reason,
                            std::string_view textKey = "ERROR_CANNOT_SAVE");

    /// Tells the player of a fault in their files: `textKey` names the text. A notice waits here until it
    /// is taken, since it may be raised before there is a screen to show it on.
    void RaiseNotice(std::string_view textKey);
    /// The oldest notice's text key.
    std::optional<std::string> TakeNotice();

    /// There is a notice to take.
    Signal<> noticeRaised;

private:
    std::filesystem::path root;
    FrameQueue& nextFrame;
    FileDescriptor lock;
    bool hasFailed = false;
    std::deque<std::string> notices;
};

} // namespace Tarvo
