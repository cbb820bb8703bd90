/*
 * Reads and writes whole files inside one folder, which it tries to lock against a second running
 * game. Write goes through a temporary file that is read back, synced and then renamed, so a
 * reader meets either the old bytes or the new ones. Secret builds on Read and Write, and replaces
 * a damaged token only once that has been copied. Notices wait in a queue until TakeNotice hands
 * them out, oldest first.
 */
#include "platform/storage/DataFolder.h"

#include "backend/Secrets.h"
#include "engine/base/Log.h"
#include "platform/FrameQueue.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace Tarvo {
namespace fs = std::filesystem;
namespace {

/// Far beyond anything that the game writes, and not so much that a file in the folder could take all memory.
constexpr off_t MaxFileBytes = 64 * 1024 * 1024;

// Goes by the text of the name alone: "saves/a.dat" passes, while "/a.dat", "saves/" and
// "saves/../a.dat" do not. A zero byte would cut the path short in the system calls, which would
// then open another file than the one checked.
bool staysInside(const fs::path& name) {
    return name.has_filename() && name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

DataFolder::Content readFile(const fs::path& path) {
    using enum DataFolder::ReadStatus;
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // ENOTDIR means that a parent in the path is a file, so the name cannot exist. Secret relies
    // on Missing and Failed being told apart.
    if (!file)
        return {errno == ENOENT || errno == ENOTDIR ? Missing : Failed, {}};
    struct stat status{};
    if (::fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxFileBytes)
        return {Failed, {}};

    std::string bytes(std::size_t(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.Number(), bytes.data() + done, bytes.size() - done));
        // A count of 0 means that the file shrank since fstat, and cut-off contents must not pass
        // for the whole.
        if (count <= 0)
            return {Failed, {}};
        done += std::size_t(count);
    }
    return {Read, std::move(bytes)};
}

/// Leaves the reason for a failure in errno.
bool writeCheckAndSync(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file)
        return false;
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(file.Number(), rest.data(), rest.size()));
        if (count <= 0)
            return false;
        rest.remove_prefix(std::size_t(count));
    }
    // readFile refuses files this large, so without this test the next one would report EIO
    // instead of the real reason.
    if (bytes.size() > std::size_t(MaxFileBytes)) {
        errno = EFBIG;
        return false;
    }
    if (readFile(path).bytes != bytes) {
        errno = EIO;
        return false;
    }
    // Syncing before the rename keeps a power cut from leaving the final name on a file without
    // its contents.
    return ::fsync(file.Number()) == 0;
}

FileDescriptor openFolder(const fs::path& path) {
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

DataFolder::DataFolder(fs::path folder, FrameQueue& nextFrame) : root(std::move(folder)), nextFrame(nextFrame) {
    if (root.empty())
        throw std::invalid_argument("The platform was given no data folder");
    std::error_code ignored;
    fs::create_directories(root, ignored);
    // Locking the folder itself works when it is read-only, and leaves nothing stale behind a killed game.
    lock = openFolder(root);
    // Only a lock held elsewhere stops the game; a folder that cannot be opened or locked is used
    // without one.
    if (lock && ::flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw DataFolderInUse(fmt::format(
            "Tarvo is already running with the data folder {}. Close that game, or give this one another folder.",
            root.string()));
}

fs::path DataFolder::DefaultLocation() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "tarvo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/tarvo";
}

DataFolder::Content DataFolder::Read(std::string_view name) const {
    return staysInside(name) ? readFile(root / name) : Content{ReadStatus::Missing, {}};
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    if (!staysInside(name)) {
        Log::Error("\"{}\" is not the name of a file inside the data folder", name);
        return false;
    }
    const fs::path path = root / name;
    const fs::path temporary = path.string() + ".tmp";
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    ::unlink(temporary.c_str());

    if (!writeCheckAndSync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The error is copied at once, since logging and unlink may change errno.
        const int error = errno;
        const bool isFullOrReadOnly =
            error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM;
        ReportWriteFailure(name, std::generic_category().message(error),
                           isFullOrReadOnly ? "ERROR_CANNOT_SAVE" : "ERROR_CANNOT_SAVE_FAULT");
        ::unlink(temporary.c_str());
        return false;
    }
    // The new file is in place by now. This only makes the rename outlast a power cut.
    if (const FileDescriptor parent = openFolder(path.parent_path()))
        ::fsync(parent.Number());
    return true;
}

std::string DataFolder::NameForDamagedCopy(std::string_view name) const {
    std::string copy = fmt::format("{}.damaged", name);
    std::error_code ignored;
    // For "a.db" the names tried are "a.db.damaged", "a.db.damaged2", "a.db.damaged3" and so on.
    // The result is free, but not reserved.
    for (int number = 2; fs::exists(root / copy, ignored); ++number)
        copy = fmt::format("{}.damaged{}", name, number);
    return copy;
}

std::optional<std::string> DataFolder::Secret(std::string_view name) {
    const Content stored = Read(name);
    if (Secrets::IsToken(stored.bytes))
        return stored.bytes;
    // An unreadable file may still hold a good token, so it is not replaced.
    if (stored.status == ReadStatus::Failed) {
        Log::Warning("Cannot read {}", (root / name).string());
        return std::nullopt;
    }
    if (stored.status == ReadStatus::Read) {
        const std::string copy = NameForDamagedCopy(name);
        // Without a copy on disk the damaged file stays as it is, because the new token would
        // overwrite it.
        if (!Write(copy, stored.bytes))
            return std::nullopt;
        Log::Warning("{} is damaged: it is kept as {}, and a new one is made", name, copy);
    }
    std::string secret = Secrets::NewToken();
    // A token that was not stored is not handed out, since the next start could not find it again.
    return Write(name, secret) ? std::optional(std::move(secret)) : std::nullopt;
}

void DataFolder::ReportWriteFailure(std::string_view name, std::string_view reason, std::string_view textKey) {
    // After the first failure, later ones are neither logged nor shown, whichever file they
    // concern.
    if (std::exchange(hasFailed, true))
        return;
    Log::Warning("Cannot write {}: {}. The game goes on, but progress may not be saved.", (root / name).string(),
                 reason);
    RaiseNotice(textKey);
}

void DataFolder::RaiseNotice(std::string_view textKey) {
    notices.emplace_back(textKey);
    // The notice is queued before the call is posted, so that TakeNotice can already return it
    // when noticeRaised is called. The call uses this object, which must still exist when the
    // queue runs it.
    nextFrame.Post([this] { noticeRaised.CallGuarded(); });
}

std::optional<std::string> DataFolder::TakeNotice() {
    if (notices.empty())
        return std::nullopt;
    std::string oldest = std::move(notices.front());
    notices.pop_front();
    return oldest;
}

} // namespace Tarvo
