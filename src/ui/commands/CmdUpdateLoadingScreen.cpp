/*
 * Turns the PreloadEvent requests into calls on two screens that it makes on demand. A show
 * request instantiates a template at a path from CoreGameConfig and keeps the handle, and while
 * that handle is set, further show requests do nothing. A hide request empties the handle, makes
 * the screen disappear and asks for a memory clean-up. Progress, text and phase go to the loading
 * screen alone, and are dropped while there is none.
 */
#include "ui/commands/CmdUpdateLoadingScreen.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "flow/api/MemoryEvent.h"
#include "flow/api/PreloadEvent.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

/// Shows the template's Screen on the root canvas. `title` and `lacksComponent` go into the error lines.
template <class Screen>
Handle<Screen> show(const std::string& path, bool animate, std::string_view title, std::string_view lacksComponent) {
    const Handle<SceneObject> instance = InstantiateTemplate(path);
    if (!instance) {
        Log::Error("{} could not be found at path {}. Please check CoreGameConfig", title, path);
        return nullptr;
    }
    // An instance without the component gives an empty handle, so the caller's member stays empty
    // and the next show request tries again.
    const Handle<Screen> screen = instance->Get<Screen>();
    if (!screen)
        Log::Error("{} {}", title, lacksComponent);
    else if (AddToMainCanvas(*screen))
        screen->Appear(animate);
    return screen;
}

} // namespace

template <class Screen>
void CmdUpdateLoadingScreen::hide(Handle<Screen>& screen, bool animate) {
    if (!screen)
        return;
    // The member is emptied before Disappear runs, so code that gets back here during that call
    // finds no screen to hide a second time.
    std::exchange(screen, nullptr)->Disappear(animate);
    // Comes after the early return: a hide request with nothing shown asks for no clean-up.
    coreGameCommandDispatcher->DispatchEvent(MemoryEvent::EVT_CTR_CLEAN_MEMORY);
}

void CmdUpdateLoadingScreen::HandleEvent(std::string_view type, IEventData* data) {
    if (type == PreloadEvent::EVT_CTR_SHOW_LOADING_SCREEN) {
        showLoadingScreen();
    } else if (type == PreloadEvent::EVT_CTR_HIDE_LOADING_SCREEN) {
        hide(loadingScreen, false);
    } else if (type == PreloadEvent::EVT_CTR_SHOW_FULLSCREEN_LOADER) {
        showFullScreenLoader();
    } else if (type == PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER) {
        hide(fullScreenLoader, true);
    } else if (const auto* event = As<PreloadEvent>(data); event && loadingScreen) {
        // A full-screen loader on its own receives none of these, since the branch needs
        // loadingScreen. Types that match nothing here are ignored.
        if (type == PreloadEvent::EVT_CTR_SET_PROGRESS)
            loadingScreen->SetProgress(event->Progress);
        else if (type == PreloadEvent::EVT_CTR_SET_PRELOAD_LOCALISED_STRING)
            loadingScreen->SetProgressText(event->PreloadLocalisedString);
        else if (type == PreloadEvent::EVT_CTR_SET_LOADING_PHASE)
            loadingScreen->SetLoadingPhaseText(NameOf(event->Phase));
    }
}

void CmdUpdateLoadingScreen::showLoadingScreen() {
    if (const Handle<CoreGameConfig> config = CoreGameConfig::Instance(); config && !loadingScreen)
        loadingScreen = show<UILoading>(config->UILoadingScreenPath(), false, "Loading screen",
                                        "was loaded but it doesn't include component UILoading. ");
}

void CmdUpdateLoadingScreen::showFullScreenLoader() {
    if (const Handle<CoreGameConfig> config = CoreGameConfig::Instance(); config && !fullScreenLoader)
        fullScreenLoader = show<UIPopupBase>(config->UIFullScreenLoaderPath(), true, "Full screen loader",
                                             "was loaded but it doesn't include component UILoading.");
}

void CmdUpdateLoadingScreen::Dispose() {
    CoreGameCommand::Dispose();
    // The exchange leaves the member empty, so a second Dispose has no screen left to dispose.
    if (const Handle<UILoading> screen = std::exchange(loadingScreen, nullptr))
        screen->Dispose();
}

} // namespace Tarvo
