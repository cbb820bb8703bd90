/*
 * Keeps each file's entries in memory, where `open` puts them on first use, and both lookups and
 * writes start from there. `Commit` merges its batch with the kept entries and passes the result
 * to `Replace`, which checks the tags, writes through `DataFolder` and updates the memory last.
 */
#include "platform/storage/SaveFiles.h"

#include "engine/base/Log.h"
#include "platform/storage/DataFolder.h"

namespace Tarvo {
namespace {

constexpr std::string_view TagSeparator = "?tag=";
constexpr std::string_view DefaultFile = "default.kesh";

} // namespace

bool SaveFiles::FileExists(std::string_view file) {
    return open(file).exists;
}

const SaveEntries& SaveFiles::LoadAll(std::string_view file) {
    return open(file).entries;
}

bool SaveFiles::Exists(std::string_view address) {
    const Address parts = split(address);
    return LoadAll(parts.file).contains(parts.tag);
}

bool SaveFiles::Commit(std::string_view file, const SaveEntries& batch) {
    SaveEntries merged = batch;
    const SaveEntries& kept = LoadAll(file);
    // `insert` skips tags already present, so the batch wins: {a: 2} over kept {a: 1, b: 3} gives
    // {a: 2, b: 3}.
    merged.insert(kept.begin(), kept.end());
    return Replace(file, std::move(merged));
}

bool SaveFiles::Replace(std::string_view name, SaveEntries entries) {
    for (const auto& [tag, value] : entries) {
        // One bad tag refuses the whole set, before anything is opened or written.
        if (!SaveFormat::IsValidTag(tag)) {
            Log::Error("Cannot save \"{}\" in {}: a tag may hold neither '~' nor '{{'", tag, name);
            return false;
        }
    }
    File& file = open(name);
    if (file.isUnreadable) {
        folder.ReportWriteFailure(name, "it could not be read, so it is left as it is", "ERROR_CANNOT_SAVE_FAULT");
        return false;
    }
    // A missing file is written even when there are no entries, which is how an empty batch
    // creates it. An existing one with equal entries succeeds without a write.
    const bool isUnchanged = file.exists && entries == file.entries;
    if (!isUnchanged && !folder.Write(name, SaveFormat::Encode(entries)))
        return false;
    file.entries = std::move(entries);
    file.exists = true;
    return true;
}

SaveFiles::Address SaveFiles::split(std::string_view address) {
    const std::size_t separator = address.find(TagSeparator);
    if (separator == std::string_view::npos)
        return {DefaultFile, address};
    // "a.kesh?tag=b" splits into "a.kesh" and "b". Both are views into `address`, which must
    // outlive them.
    return {address.substr(0, separator), address.substr(separator + TagSeparator.size())};
}

// The reference stays good while other files are opened, since a `std::map` does not move its
// elements.
SaveFiles::File& SaveFiles::open(std::string_view name) {
    if (const auto known = files.find(name); known != files.end())
        return known->second;

    const DataFolder::Content content = folder.Read(name);
    SaveFormat::Decoded decoded = SaveFormat::Decode(content.bytes);
    File& file = files[std::string(name)];
    file.entries = std::move(decoded.entries);
    // A failed read still counts as existing; only a missing file does not.
    file.exists = content.status != DataFolder::ReadStatus::Missing;
    file.isUnreadable = content.status == DataFolder::ReadStatus::Failed;

    if (file.isUnreadable) {
        Log::Warning("Cannot read the save file {}: it counts as empty, and is left as it is", name);
    } else if (decoded.isDamaged) {
        const std::string copy = folder.NameForDamagedCopy(name);
        const bool isCopied = folder.Write(copy, content.bytes);
        Log::Warning("The save file {} is damaged. Its {} readable entries are kept, and the original {} {}", name,
                     file.entries.size(), isCopied ? "is copied to" : "could not be copied to", copy);
        // The damaged original is replaced by its readable entries only once the copy is written;
        // otherwise its bytes stay where they are.
        if (isCopied)
            folder.Write(name, SaveFormat::Encode(file.entries));
    }
    return file;
}

} // namespace Tarvo
