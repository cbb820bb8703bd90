#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class UILoading;
class UIPopupBase;

/// Answers the loading-screen requests of PreloadEvent, with at most one loading screen and one full-screen loader.
class CmdUpdateLoadingScreen final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    void showLoadingScreen();
    void showFullScreenLoader();
    template <class Screen>
    void hide(Handle<Screen>& screen, bool animate);

    Handle<UILoading> loadingScreen;
    Handle<UIPopupBase> fullScreenLoader;
};

} // namespace Tarvo
