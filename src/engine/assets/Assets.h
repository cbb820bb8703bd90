#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Data.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Tarvo {

/// Finds, loads and owns the assets. Paths lead from the asset root, use '/' and leave out the extension.
class Assets {
public:
    /// The roots are searched in order.
    explicit Assets(std::vector<std::filesystem::path> roots);
    ~Assets();

    /// Empty when there is no such file. A damaged file, or a path that leaves the root, is also logged, once.
    template <std::derived_from<Asset> T>
    Handle<T> Load(std::string_view path) {
        return dynamic_cast<T*>(load(path, formatOf<T>()));
    }

    /// The assets of that kind in a folder and below it, in the order of their paths.
    template <std::derived_from<Asset> T>
    std::vector<Handle<T>> LoadFolder(std::string_view folder) {
        std::vector<Handle<T>> assets;
        for (const std::string& file : ListFiles(folder, T::EXTENSION))
            if (auto asset = Load<T>(file))
                assets.push_back(std::move(asset));
        return assets;
    }

    /// The asset that a field names, or holds as a record. One that is missing or damaged is logged and left empty.
    template <std::derived_from<Asset> T>
    Handle<T> LoadField(const Data& field) {
        Asset* asset = loadField(field, formatOf<T>(), typeid(T));
        T* wanted = dynamic_cast<T*>(asset);
        if (asset && !wanted)
            field.Fail("expected a " + TypeName(typeid(T)) + ", found a " + TypeName(typeid(*asset)));
        return wanted;
    }

    /// Takes over an asset that was made at run time.
    template <std::derived_from<Asset> T>
    Handle<T> Adopt(std::unique_ptr<T> asset) {
        const Handle<T> handle = asset.get();
        owned.push_back(std::move(asset));
        return handle;
    }

    /// Destroys the asset at once. It can be loaded again.
    void Unload(const Asset* asset);

    /// Lets settings files name the class in their "type".
    template <std::derived_from<SettingsAsset> T>
    void RegisterSettings() {
        settingsTypes[TypeName(typeid(T))] = [] { return std::unique_ptr<SettingsAsset>(std::make_unique<T>()); };
    }

    // Plain files, named with their extension.

    /// Nothing when there is no such file or the path leaves the root.
    std::optional<std::filesystem::path> Locate(std::string_view file) const;
    /// Throws a ContentError, as does ReadJson.
    std::string ReadFile(std::string_view file) const;
    Data ReadJson(std::string_view file) const;
    /// The files in a folder and below it, sorted.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

    static bool StaysInsideRoot(std::string_view path);

private:
    struct Format {
        std::string_view extension;
        /// Null for settings, whose class the file names.
        std::unique_ptr<Asset> (*load)(Assets&, const std::string&);
    };

    template <class T>
    static Format formatOf() {
        if constexpr (std::derived_from<T, SettingsAsset>)
            return {T::EXTENSION, nullptr};
        else
            return {T::EXTENSION, &T::LoadAsset};
    }

    Asset* load(std::string_view path, Format format);
    Asset* loadField(const Data& field, Format format, const std::type_info& type);
    std::unique_ptr<SettingsAsset> createSettings(const Data& record, const std::string& defaultType) const;
    void readSettings(SettingsAsset& settings, const Data& record);

    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::unique_ptr<SettingsAsset> (*)()> settingsTypes;
    std::vector<std::unique_ptr<Asset>> owned;
    /// By file and loader. Null for a damaged file.
    std::map<std::pair<std::string, std::uintptr_t>, Asset*> loaded;
    /// Settings written inside another file, by the identity of their record, which is kept so that it stays unique.
    std::map<const void*, std::pair<Data, Asset*>> inlined;
};

} // namespace Tarvo
