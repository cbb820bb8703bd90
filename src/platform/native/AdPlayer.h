#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

class FrameQueue;

enum class AdResult { Failed, Skipped, Finished };

/// The ad on screen.
struct ShowingAd {
    std::string placement;
    float duration = 0; ///< Seconds.
    float secondsLeft = 0;
    bool isSkippable = false;
};

/// Video ads: a few seconds of the game's own full-screen picture, which the user interface draws from
/// `Showing()`. The placement "video" is the default and can be skipped; "rewardedVideoHub" cannot.
class AdPlayer {
public:
    explicit AdPlayer(FrameQueue& nextFrame) : nextFrame(nextFrame) {}

    bool IsSupported() const { return true; }
    bool IsInitialized() const { return isInitialized; }

    /// The placements are ready from the next frame. Our own ads need neither argument.
    void Initialize(std::string_view gameId, bool testMode);

    /// An empty placement is the default one. None is ready while an ad shows.
    bool IsReady(std::string_view placement = {}) const;
    bool IsShowing() const { return showing.has_value(); }

    /// A placement that is not ready gives `Failed`.
    void Show(std::string_view placement, Callback<AdResult> onResult);

    const std::optional<ShowingAd>& Showing() const { return showing; }

    /// The player's skip button. Does nothing unless a skippable ad shows.
    void Skip();

    /// The picture could not be shown: ends the ad with `Failed`.
    void Fail();

    void Pump(float unscaledDeltaSeconds);

    /// An ad has started (true) or ended (false, just before its result is given).
    Signal<bool> showingChanged;

private:
    void end(AdResult result);

    FrameQueue& nextFrame;
    bool isInitialized = false;
    bool isLoaded = false;
    std::optional<ShowingAd> showing;
    bool isEnding = false; ///< The result is settled, and will be given in the next frame.
    Callback<AdResult> resultCallback;
};

} // namespace Tarvo
