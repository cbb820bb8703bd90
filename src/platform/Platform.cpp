/*
 * Builds the services in the order their fields are declared, so that the backend can take the
 * country from a finished device, then hooks one pump into the input phase. Each frame that pump
 * passes real elapsed seconds to the timed services and runs the callbacks queued in earlier
 * frames.
 */
#include "platform/Platform.h"

#include "engine/scene/Engine.h"
#include "platform/native/PartnerLaunch.h"

namespace Tarvo {

Platform::Platform(PlatformOptions given)
    : options(std::move(given)), dataFolder(options.dataFolder, nextFrame), saveFiles(dataFolder),
      preferences(saveFiles), device(options, dataFolder), backend(options, dataFolder, saveFiles, device.Country()),
      gameServices(dataFolder, saveFiles, nextFrame), ads(nextFrame), remoteSettings(dataFolder, nextFrame),
      notifications(options, saveFiles), journal(options, dataFolder), reviewPrompt(options, saveFiles),
      links(options, nextFrame) {
    if (!options.launchLink.empty() && !PartnerLaunch::Store(options.launchLink, preferences))
        dataFolder.RaiseNotice("ERROR_BAD_BET");
    Engine::Current().On(Phase::Input).Add({this, &Platform::pump});
}

void Platform::pump() {
    const float seconds = Time().realDelta;
    ads.Pump(seconds);
    nextFrame.Run();
    backend.Pump(seconds);
    remoteSettings.Pump(seconds);
    notifications.Pump(seconds);
}

} // namespace Tarvo
