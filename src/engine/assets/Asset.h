#pragma once

#include "engine/base/Handle.h"

#include <string>

namespace Tarvo {

class Fields;

/// Something loaded from the asset folders. It is shared, may be changed, and belongs to Assets until the game ends.
/// A kind of asset tells how it is loaded with two static members:
///     static constexpr std::string_view EXTENSION = ".png";
///     static std::unique_ptr<Asset> LoadAsset(Assets&, const std::string& file);   // throws when the file is damaged
class Asset : public virtual Object {
public:
    /// From the asset root, without the extension. Empty for an asset made at run time.
    const std::string& Path() const { return path; }
    /// The last step of the path.
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

    std::string LogName() const override { return path.empty() ? Object::LogName() : path; }

private:
    friend class Assets;

    std::string path;
};

/// An asset that is a JSON record of a registered class: {"type": "LevelSetting", ...its fields}.
/// A field that refers to one holds its path, or else the record itself.
class SettingsAsset : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".json";

    virtual void Describe(Fields&) {}
    /// Runs once, after the fields are read.
    virtual void onEnable() {}
};

} // namespace Tarvo
