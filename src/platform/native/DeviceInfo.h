#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class DataFolder;
struct PlatformOptions;

/// What the application and the machine can say about themselves.
class DeviceInfo {
public:
    struct Property {
        std::string_view name; ///< Such as "deviceModel".
        std::string value;     ///< Flags read "True" or "False".
    };

    DeviceInfo(const PlatformOptions& options, DataFolder& folder);

    const std::string& ApplicationId() const;
    const std::string& ApplicationVersion() const;

    /// The locale's two capital letters, or empty.
    std::string Country() const;

    /// Random, and the same for the life of the install. Unrelated to any sign-in secret.
    std::string DeviceId() const;

    /// Both in the order of the partner log's header, where each is a line "name: value".
    std::vector<Property> ApplicationProperties() const;
    std::vector<Property> SystemProperties() const;

private:
    std::string unlessDeterministic(std::string value) const;

    const PlatformOptions& options;
    DataFolder& folder;
    std::string locale;
};

} // namespace Tarvo
