/*
 * Gathers facts about the application and the machine from the options, the environment, the
 * kernel's files and the host's graphics callback, and lays them out as two ordered lists of text.
 * A source that cannot be read gives a placeholder such as "Unknown" instead of an error. Values
 * that differ between machines or runs pass through one filter, which blanks them in deterministic
 * runs. The locale is settled at construction and serves both the country and the language.
 */
#include "platform/native/DeviceInfo.h"

#include "backend/Protocol.h"
#include "engine/scene/Engine.h"
#include "platform/PlatformOptions.h"
#include "platform/storage/DataFolder.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace Tarvo {
namespace {

constexpr const char* True = "True";
constexpr const char* False = "False";
constexpr const char* Unknown = "Unknown";

std::string environmentLocale() {
    // The first variable that is set and not empty wins, in the usual POSIX precedence: with
    // LC_ALL empty and LANG "fr_FR.UTF-8", the result is the latter.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return "C";
}

std::string languageName(std::string_view locale) {
    // Cuts "fr_FR.UTF-8" to "fr". A locale with none of these separators, such as "C", is kept
    // whole, because substr accepts npos as a length.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code == "en" || code == "C" || code == "POSIX")
        return "English";
    return code == "fr" ? "French" : code == "ar" ? "Arabic" : Unknown;
}

/// The first line of one of the kernel's files, or the value on its line "label : value".
std::string systemValue(const char* file, std::string_view label = {}) {
    // A file that does not open yields no lines, so the loop is passed over and the answer is
    // "Unknown".
    std::ifstream lines(file);
    // An empty label matches the first line, which is returned whole. Otherwise the value begins
    // two characters after the colon: "cpu MHz : 2400.000" gives "2400.000". The minimum keeps the
    // start within the line, so a line that ends at its colon, or has none, gives an empty value.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(label))
            return label.empty() ? line : line.substr(std::min(line.find(':'), line.size() - 2) + 2);
    return Unknown;
}

/// -1 without a battery.
std::string batteryLevel() {
    // The file holds a whole percentage, so 87 is reported as "0.87". A missing file fails the
    // read and takes the other branch.
    int percent = 0;
    return std::ifstream("/sys/class/power_supply/BAT0/capacity") >> percent ? fmt::format("{}", percent / 100.0)
                                                                             : "-1";
}

std::string reachability() {
    ifaddrs* interfaces = nullptr;
    // On failure there is no list to free, so this early return skips freeifaddrs.
    if (getifaddrs(&interfaces) != 0)
        return Unknown;
    bool isConnected = false;
    // One running interface other than loopback is enough. This tells that a link is up, not that
    // the internet answers.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isConnected = isConnected || ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK));
    freeifaddrs(interfaces);
    return isConnected ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

} // namespace

DeviceInfo::DeviceInfo(const PlatformOptions& options, DataFolder& folder)
    : options(options), folder(folder), locale(options.locale.empty() ? environmentLocale() : options.locale) {}

const std::string& DeviceInfo::ApplicationId() const {
    return options.applicationId;
}

const std::string& DeviceInfo::ApplicationVersion() const {
    return options.version;
}

std::string DeviceInfo::Country() const {
    // "fr_FR.UTF-8" gives "FR". Without an underscore, as in "C", or when the protocol's check
    // refuses the two characters, the country is empty.
    const std::size_t underscore = locale.find('_');
    const std::string code = underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
    return Protocol::IsCountryCode(code) ? code : "";
}

std::string DeviceInfo::DeviceId() const {
    // The secret is asked for in deterministic runs too, since the argument is evaluated before
    // the filter replaces it.
    return unlessDeterministic(folder.Secret("device.id").value_or(Unknown));
}

std::string DeviceInfo::unlessDeterministic(std::string value) const {
    // The property stays in its list with a fixed text, so the names and their order are the same
    // in both kinds of run.
    return options.deterministic ? "Withheld" : std::move(value);
}

std::vector<DeviceInfo::Property> DeviceInfo::ApplicationProperties() const {
    const std::string assets = unlessDeterministic(options.assetFolder.string());
    // With an error code to fill, a missing temporary folder gives an empty path where the other
    // overload would throw.
    std::error_code ignored;
    return {
        {"absoluteURL", options.launchLink},
        {"backgroundLoadingPriority", "High"},
        {"buildGUID", ""},
        {"cloudProjectId", ""},
        {"companyName", "Tarvo"},
        {"dataPath", assets},
        {"identifier", options.applicationId},
        {"installerName", ""},
        {"installMode", "DeveloperBuild"},
        {"internetReachability", unlessDeterministic(reachability())},
        {"isConsolePlatform", False},
        {"isEditor", False},
        {"isFocused", Engine::Current().HasFocus() ? True : False},
        {"isMobilePlatform", False},
        {"isPlaying", True},
        {"persistentDataPath", unlessDeterministic(folder.Root().string())},
        {"platform", "Linux"},
        {"productName", "Tarvo"},
        {"runInBackground", False},
        {"sandboxType", "NotSandboxed"},
        {"streamingAssetsPath", assets},
        {"systemLanguage", languageName(locale)},
        {"targetFrameRate", std::to_string(Time().targetFrameRate)},
        {"temporaryCachePath", unlessDeterministic(std::filesystem::temp_directory_path(ignored).string())},
        {"engineVersion", options.version},
        {"version", options.version},
    };
}

std::vector<DeviceInfo::Property> DeviceInfo::SystemProperties() const {
    // Memory is pages times page size, divided last: 4194304 pages of 4096 bytes make 16384
    // megabytes.
    constexpr long bytesPerMegabyte = 1024 * 1024;
    // Zeroed first, so that the names read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    // The host may leave this function empty; the defaults then have a texture size of 0.
    const GraphicsDeviceInfo graphics = options.describeGraphics ? options.describeGraphics() : GraphicsDeviceInfo();
    // A positive texture size is the sign of a working graphics device. It decides the device
    // type, the shader level and the flags below that depend on drawing.
    const bool draws = graphics.maxTextureSize > 0;
    // What OpenGL ES 3.0 guarantees. It has no way to ask for the device's ids or its memory.
    const char* guaranteed = draws ? True : False;
    // Reported below without its fraction: "2400.000" becomes "2400". "Unknown" has no point and
    // stays whole.
    const std::string megahertz = systemValue("/proc/cpuinfo", "cpu MHz");
    return {
        {"batteryLevel", unlessDeterministic(batteryLevel())},
        {"batteryStatus", unlessDeterministic(systemValue("/sys/class/power_supply/BAT0/status"))},
        {"copyTextureSupport", "None"},
        {"deviceModel", unlessDeterministic(systemValue("/sys/class/dmi/id/product_name"))},
        {"deviceName", unlessDeterministic(system.nodename)},
        {"deviceType", "Desktop"},
        {"deviceUniqueIdentifier", DeviceId()},
        {"graphicsDeviceID", "0"},
        {"graphicsDeviceName", graphics.name},
        {"graphicsDeviceType", draws ? "OpenGLES3" : "None"},
        {"graphicsDeviceVendor", graphics.vendor},
        {"graphicsDeviceVendorID", "0"},
        {"graphicsDeviceVersion", graphics.version},
        {"graphicsMemorySize", "0"},
        {"graphicsMultiThreaded", False},
        {"graphicsShaderLevel", draws ? "30" : "0"},
        {"graphicsUVStartsAtTop", False},
        {"maxCubemapSize", std::to_string(graphics.maxCubemapSize)},
        {"maxTextureSize", std::to_string(graphics.maxTextureSize)},
        {"npotSupport", draws ? "Full" : "None"},
        {"operatingSystem",
         unlessDeterministic(fmt::format("{} {} {}", system.sysname, system.release, system.machine))},
        {"operatingSystemFamily", "Linux"},
        {"processorCount", unlessDeterministic(std::to_string(std::thread::hardware_concurrency()))},
        {"processorFrequency", unlessDeterministic(megahertz.substr(0, megahertz.find('.')))},
        {"processorType", unlessDeterministic(systemValue("/proc/cpuinfo", "model name"))},
        {"supportedRenderTargetCount", std::to_string(graphics.renderTargetCount)},
        {"supports2DArrayTextures", guaranteed},
        {"supports3DRenderTextures", guaranteed},
        {"supports3DTextures", guaranteed},
        {"supportsAccelerometer", False},
        {"supportsAudio", True},
        {"supportsComputeShaders", False},
        {"supportsCubemapArrayTextures", False},
        {"supportsGyroscope", False},
        {"supportsImageEffects", guaranteed},
        {"supportsInstancing", guaranteed},
        {"supportsLocationService", False},
        {"supportsMotionVectors", False},
        {"supportsRawShadowDepthSampling", guaranteed},
        {"supportsRenderToCubemap", guaranteed},
        {"supportsShadows", guaranteed},
        {"supportsSparseTextures", False},
        {"supportsVibration", False},
        {"systemMemorySize",
         unlessDeterministic(std::to_string(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / bytesPerMegabyte))},
        {"usesReversedZBuffer", False},
    };
}

} // namespace Tarvo
