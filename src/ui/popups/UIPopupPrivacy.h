#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class IPlayerStatsManager;
class Picture;
class WebPages;

/// The privacy terms. It stays until they are accepted.
class UIPopupPrivacy final : public UIPopupBase {
public:
    void Appear(bool animate) override;
    /// Does nothing unless `canDisappear` is set and the terms are accepted.
    void Disappear(bool animate) override;

    void OnTouchAccept();
    void OnTouchPrivacyLink();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    void onPopupDidAppear() override;

    Handle<Picture> frameEffect;
    Handle<WebPages> webPages;
    Handle<IPlayerStatsManager> playerStatsManager;
};

} // namespace Tarvo
