#pragma once

#include "platform/FrameQueue.h"
#include "platform/PlatformOptions.h"
#include "platform/native/AdPlayer.h"
#include "platform/native/DeviceInfo.h"
#include "platform/native/EventJournal.h"
#include "platform/native/GameServices.h"
#include "platform/native/Links.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/RemoteSettings.h"
#include "platform/native/ReviewPrompt.h"
#include "platform/online/BackendClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFiles.h"

namespace Tarvo {

/// What a phone would supply to the game, reached as `Engine::Current().Get<Platform>()`.
///
/// Main thread only. A callback handed to any of these services is called exactly once, from a later
/// frame's input phase, never from inside the call that took it. Nothing here draws: the ad player, the achievements
/// view and the storage notice are state and signals for the user interface to present.
class Platform : public virtual Object {
    // First, because the services below keep references to both.
    const PlatformOptions options;
    FrameQueue nextFrame;

public:
    /// Joins the current engine's input phase.
    /// Throws `DataFolderInUse`, with a message for the player, when another game runs on the same folder,
    /// and `std::invalid_argument` for a malformed backend address.
    explicit Platform(PlatformOptions options);

    /// The device's clock, in UTC milliseconds.
    std::int64_t NowUtc() const { return options.clock(); }

    DataFolder dataFolder;
    SaveFiles saveFiles;
    Preferences preferences;
    DeviceInfo device;
    BackendClient backend;
    GameServices gameServices;
    AdPlayer ads;
    RemoteSettings remoteSettings;
    LocalNotifications notifications;
    EventJournal journal;
    ReviewPrompt reviewPrompt;
    Links links;

private:
    void pump();
};

} // namespace Tarvo
