#pragma once

#include "platform/storage/SaveFormat.h"

namespace Tarvo {

class DataFolder;

/// Files of tagged values in the data folder. A file is read once and then served from memory.
/// A damaged one keeps its readable entries, is copied aside and gets one log line.
///
/// An entry's address is its file's name, "?tag=" and its tag; a tag alone addresses the default file.
class SaveFiles {
public:
    explicit SaveFiles(DataFolder& folder) : folder(folder) {}

    bool FileExists(std::string_view file);

    /// Empty for a file that is missing or cannot be read.
    const SaveEntries& LoadAll(std::string_view file);

    bool Exists(std::string_view address);

    /// Nothing when the file or the tag is missing, or the entry is of another kind.
    template <class T>
    std::optional<T> Load(std::string_view address) {
        const Address parts = split(address);
        return FindSaved<T>(LoadAll(parts.file), parts.tag);
    }

    /// Writes `batch` over the entries of the same tags and keeps the others; an empty batch creates the
    /// file. When it fails, the file and what is loaded from it stay as they were.
    bool Commit(std::string_view file, const SaveEntries& batch);

    /// As `Commit`, but keeps no other entry.
    bool Replace(std::string_view file, SaveEntries entries);

private:
    struct Address {
        std::string_view file;
        std::string_view tag;
    };
    struct File {
        SaveEntries entries;
        bool exists = false;
        bool isUnreadable = false; ///< Never written over: it may hold entries that we have not seen.
    };

    static Address split(std::string_view address);
    File& open(std::string_view name);

    DataFolder& folder;
    std::map<std::string, File, std::less<>> files;
};

} // namespace Tarvo
