/*
 * Plays one ad at a time as a countdown. Show fills the state that the user interface draws, Pump
 * runs the time down, and Skip, Fail or the timeout settle the result, which the frame queue
 * delivers a frame later.
 */
#include "platform/native/AdPlayer.h"

#include "platform/FrameQueue.h"

#include <algorithm>
#include <array>

namespace Tarvo {
namespace {

struct Placement {
    std::string_view name;
    float seconds;
    bool isSkippable;
};

/// The first is the default.
constexpr std::array Placements{Placement{"video", 4, true}, Placement{"rewardedVideoHub", 5, false}};

const Placement* findPlacement(std::string_view name) {
    const auto found = name.empty() ? Placements.begin() : std::ranges::find(Placements, name, &Placement::name);
    return found == Placements.end() ? nullptr : &*found;
}

} // namespace

void AdPlayer::Initialize(std::string_view /*gameId*/, bool /*testMode*/) {
    isInitialized = true;
    nextFrame.Post([this] { isLoaded = true; });
}

bool AdPlayer::IsReady(std::string_view placement) const {
    return isLoaded && !showing && findPlacement(placement);
}

void AdPlayer::Show(std::string_view name, Callback<AdResult> onResult) {
    // A second request while an ad shows also lands here, and leaves the running ad and its
    // callback untouched.
    if (!IsReady(name)) {
        nextFrame.Post([onResult] { CallGame(onResult, AdResult::Failed); });
        return;
    }
    const Placement& placement = *findPlacement(name);
    showing = ShowingAd{std::string(placement.name), placement.seconds, placement.seconds, placement.isSkippable};
    resultCallback = std::move(onResult);
    showingChanged.CallGuarded(true);
}

void AdPlayer::Skip() {
    if (showing && showing->isSkippable)
        end(AdResult::Skipped);
}

void AdPlayer::Fail() {
    if (showing)
        end(AdResult::Failed);
}

void AdPlayer::Pump(float unscaledDeltaSeconds) {
    if (!showing)
        return;
    // The clamp makes the test for exactly 0 reliable: 0.01 left less a step of 0.016 gives 0, not
    // -0.006.
    showing->secondsLeft = std::max(0.f, showing->secondsLeft - unscaledDeltaSeconds);
    if (showing->secondsLeft == 0)
        end(AdResult::Finished);
}

void AdPlayer::end(AdResult result) {
    // The ad stays in place until the queue runs, so Pump, Skip or Fail can come here again. The
    // first result wins.
    if (std::exchange(isEnding, true))
        return;
    nextFrame.Post([this, result, onResult = resultCallback] {
        // State is cleared before the game is called, so its callback may show the next ad at
        // once.
        isEnding = false;
        showing.reset();
        showingChanged.CallGuarded(false);
        CallGame(onResult, result);
    });
}

} // namespace Tarvo
