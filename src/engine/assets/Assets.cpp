/*
 * Finds files under a list of root folders, loads them as assets and owns the results until they
 * are unloaded. Files are cached by name and loader, and records written inside a field by the
 * identity of that field. Failures are cached as null, so an error is logged once and not retried.
 * Settings assets are created by type name first and filled from their record afterwards.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

#include <fstream>
#include <set>

namespace Tarvo {
namespace {

// "ui/menu" and "ui/menu.json" give the same file and so share one cache entry. Applying this
// twice changes nothing, which lets loadField() pass its result to load().
std::string fileOf(std::string_view path, std::string_view extension) {
    return std::string(path).append(path.ends_with(extension) ? "" : extension);
}

std::string leavesRoot(std::string_view path) {
    return fmt::format("the path \"{}\" leaves the asset folder", path);
}

} // namespace

Assets::Assets(std::vector<std::filesystem::path> roots) : roots(std::move(roots)) {}

Assets::~Assets() {
    // An asset may rely on those that were there before it.
    while (!owned.empty())
        Unload(owned.back().get());
}

// Goes by the text alone: "a/../b" is refused although it would end up inside, while "a..b"
// passes. The view is given its length of 2 so that the null character is searched for too.
bool Assets::StaysInsideRoot(std::string_view path) {
    const std::filesystem::path steps(path);
    return !steps.has_root_path() && path.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
           std::ranges::none_of(steps, [](const auto& step) { return step == ".."; });
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view file) const {
    if (!StaysInsideRoot(file))
        return std::nullopt;
    // The first root that has the file wins, so earlier roots override later ones. A root that
    // cannot be read counts as not having it.
    for (const std::filesystem::path& root : roots)
        if (std::error_code ignored; is_regular_file(root / file, ignored))
            return root / file;
    return std::nullopt;
}

std::string Assets::ReadFile(std::string_view file) const {
    const std::optional<std::filesystem::path> location = Locate(file);
    if (!location)
        throw ContentError(StaysInsideRoot(file) ? fmt::format("{}: no such file", file) : leavesRoot(file));
    std::ifstream stream(*location, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so tellg() is the size. It is -1 if opening failed; the size
    // then becomes 0, and the read below fails and throws.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes)))
        throw ContentError(fmt::format("{}: the file cannot be read", file));
    return bytes;
}

Data Assets::ReadJson(std::string_view file) const {
    return Data::Parse(ReadFile(file), file);
}

std::vector<std::string> Assets::ListFiles(std::string_view folder, std::string_view extension) const {
    if (!StaysInsideRoot(folder)) {
        Log::Error("Cannot list assets: {}", leavesRoot(folder));
        return {};
    }
    // Sorts the result and merges a file that several roots have under the same relative path.
    std::set<std::string> files;
    for (const std::filesystem::path& root : roots) {
        // With an error code, a root without this folder gives an empty walk instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent))
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                files.insert(entry.path().lexically_relative(root).generic_string());
    }
    return {files.begin(), files.end()};
}

void Assets::Unload(const Asset* asset) {
    const auto found = std::ranges::find(owned, asset, &std::unique_ptr<Asset>::get);
    // Also the way out for null. Going on would erase the remembered failures, which are stored as
    // null.
    if (found == owned.end())
        return;
    // Held until the function ends, so the asset is destroyed only after the list and both caches
    // have let go of it.
    const std::unique_ptr<Asset> doomed = std::move(*found);
    owned.erase(found);
    std::erase_if(loaded, [&](const auto& entry) { return entry.second == asset; });
    std::erase_if(inlined, [&](const auto& entry) { return entry.second.second == asset; });
}

Asset* Assets::load(std::string_view path, Format format) {
    // The loader is part of the key, so one file loaded in two formats gives two assets.
    const std::pair key(fileOf(path, format.extension), reinterpret_cast<std::uintptr_t>(format.load));
    const std::string& file = key.first;
    if (const auto known = loaded.find(key); known != loaded.end())
        return known->second;
    // A missing file is not remembered here, so it can still be found later; the caller reports
    // it. A path that leaves the root goes on, to be logged and remembered below.
    if (StaysInsideRoot(file) && !Locate(file))
        return nullptr;

    // Listed before it is complete: settings may refer to each other in a ring.
    loaded[key] = nullptr;
    // Declared outside the try block, so that a failure after enlisting can still unload the
    // asset.
    Asset* asset = nullptr;
    const auto enlist = [&](std::unique_ptr<Asset> made) {
        made->path = file.substr(0, file.size() - format.extension.size());
        loaded[key] = asset = Adopt(std::move(made));
    };
    try {
        if (!StaysInsideRoot(file))
            throw ContentError(leavesRoot(file));
        if (format.load) {
            enlist(format.load(*this, file));
        } else {
            const Data record = ReadJson(file);
            // Enlisted before its fields are read, so that settings which refer back to this file
            // get this asset instead of loading it again.
            enlist(createSettings(record, ""));
            readSettings(dynamic_cast<SettingsAsset&>(*asset), record);
        }
        return asset;
    } catch (const std::exception& failure) {
        // Errors that already begin with the file's name are logged without repeating it.
        const std::string_view reason = failure.what();
        if (reason.starts_with(file))
            Log::Error("{}", reason);
        else
            Log::Error("{}: {}", file, reason);
        // Unload() erases the cache entry, so the null that marks the failure has to be stored
        // after it.
        Unload(asset);
        return loaded[key] = nullptr;
    }
}

Asset* Assets::loadField(const Data& field, Format format, const std::type_info& type) {
    // A field that is read again gets the same asset, or null if its file was found missing
    // before.
    if (const auto known = inlined.find(field.Identity()); known != inlined.end())
        return known->second.second;

    // A record in place of a path works only for formats without a loader. Its type may be left
    // out, as the field's own type is the default.
    if (field.IsRecord() && !format.load) {
        std::unique_ptr<SettingsAsset> settings = createSettings(field, TypeName(type));
        // Read before it is adopted or cached: an error passes to the caller, and the unfinished
        // settings are freed on the way.
        readSettings(*settings, field);
        Asset* asset = Adopt(std::move(settings));
        inlined[field.Identity()] = {field, asset};
        return asset;
    }

    const std::string file = fileOf(field.AsText(), format.extension);
    if (!StaysInsideRoot(file))
        field.Fail(leavesRoot(field.AsText()));
    Asset* asset = load(file, format);
    // Null has two causes. A damaged file was already logged by load(); a missing one is reported
    // here, where the place of the field is known.
    if (!asset && !Locate(file)) {
        Log::Error("{}: there is no file {}", field.Place(), file);
        // Remembered, so that further instances of a template do not repeat the error.
        inlined[field.Identity()] = {field, nullptr};
    }
    return asset;
}

std::unique_ptr<SettingsAsset> Assets::createSettings(const Data& record, const std::string& defaultType) const {
    // A file's record has no default type and must name its own. An error points at that name if
    // there is one, otherwise at the whole record.
    const bool isNamed = defaultType.empty() || record.Find("type");
    const std::string& name = isNamed ? record["type"].AsText() : defaultType;
    const auto type = settingsTypes.find(name);
    if (type == settingsTypes.end())
        (isNamed ? record["type"] : record).Fail(fmt::format("unknown kind of settings \"{}\"", name));
    return type->second();
}

void Assets::readSettings(SettingsAsset& settings, const Data& record) {
    Fields::Read(record, {*this}, [&](Fields& fields) {
        // createSettings() has already used the type, so the value read here is dropped.
        std::string type;
        fields("type", type);
        settings.Describe(fields);
    });
    settings.onEnable();
}

} // namespace Tarvo
