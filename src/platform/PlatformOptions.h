#pragma once

#include "backend/UtcClock.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Tarvo {

enum class BackendKind {
    Embedded, ///< The backend library on a worker thread, with its database in the data folder.
    Offline,  ///< Never available; every request times out.
    Remote,   ///< A `tarvo-backend` at `PlatformOptions::backendUrl`.
};

/// What only the host can tell about the graphics device. The defaults describe a game with no window.
struct GraphicsDeviceInfo {
    std::string name = "None";
    std::string vendor = "None";
    std::string version = "None";
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    int renderTargetCount = 0;
};

/// Everything that the platform takes from outside. Its functions are called on the main thread only,
/// and all but the clock may be left empty.
struct PlatformOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder; ///< Only reported, among the device values.
    UtcClock clock = SystemUtcNow;

    BackendKind backend = BackendKind::Embedded;
    std::string backendUrl; ///< "http://host:port" or "https://host[:port][/prefix]".

    /// The link that the game was launched with; empty when none. See `PartnerLaunch::Store`.
    std::string launchLink;

    /// Each backend answer lands exactly one frame after its request left, however long the frame must
    /// wait for it, and values that vary between runs (device id, paths, battery) are fixed.
    bool deterministic = false;

    std::string applicationId = "org.tarvo.game";
    std::string version = "1.0.0";
    std::string storePageUrl = "https://tarvo.example/";
    std::string locale; ///< Such as "fr_FR.UTF-8"; empty: the environment's.

    /// Hands a link to the desktop and tells whether it was taken.
    std::function<bool(const std::string& url)> openUrl;
    std::function<void(const std::string& title, const std::string& body)> showNotification;
    std::function<GraphicsDeviceInfo()> describeGraphics;
};

} // namespace Tarvo
