#include "presentation/input/InputManager.h"

#include "core/config/CoreGameConfig.h"
#include "presentation/api/SwipeSettings.h"

namespace Tarvo {

namespace {

constexpr float DRAG_MINIMUM_DURATION = 0.01f;
/// Twice the screen's height, so that no drag is too fast to begin.
constexpr float DRAG_MOVEMENT_THRESHOLD = 10;

} // namespace

void InputManager::InitGameActor() {
    if (isInit)
        return;
    const CoreGameConfig& config = *CoreGameConfig::Instance();
    if (config.isSwipeActive) {
        const SwipeSettings settings = config.swipeSettings ? *config.swipeSettings : SwipeSettings();
        swipe.emplace();
        swipe->directionThreshold = settings.directionThreshold;
        swipe->endMode = settings.endMode;
        swipe->minimumDistance = settings.minimumDistanceUnits;
        swipe->minimumSpeed = settings.minimumSpeedUnits;
        swipe->stateChanged.Add({this, &InputManager::onSwipe});
    }
    if (config.isDragActive) {
        dragAndDrop.emplace();
        dragAndDrop->minimumDuration = DRAG_MINIMUM_DURATION;
        dragAndDrop->movementThreshold = DRAG_MOVEMENT_THRESHOLD;
        dragAndDrop->stateChanged.Add({this, &InputManager::onDrag});
    }
    stopGameInputs();
    setReadyForGameInit();
    isInit = true;
}

void InputManager::Reset() {
    stopGameInputs();
    BasicComponentGameActor::Reset();
}

void InputManager::Dispose() {
    Reset();
    BasicComponentGameActor::Dispose();
}

void InputManager::StartGameInputs() {
    auto& gestures = The<Gestures>();
    gestures.SetActive(true);
    gestures.ResetState();
    if (swipe)
        gestures.Add(*swipe);
    if (dragAndDrop)
        gestures.Add(*dragAndDrop);
}

void InputManager::stopGameInputs() {
    auto& gestures = The<Gestures>();
    if (swipe)
        gestures.Remove(*swipe);
    if (dragAndDrop)
        gestures.Remove(*dragAndDrop);
    gestures.SetActive(false);
}

void InputManager::onFrame() {
    readTouches();
}

void InputManager::readTouches() {
    if (dragAndDrop)
        drag = dragAndDrop->Distance();
    if (const auto touches = The<Gestures>().Touches(); !touches.empty())
        touchPosition = touches.back().position;
}

void InputManager::onSwipe(Gesture& gesture) {
    if (gesture.State() != GestureState::Ended)
        return;
    // Sideways swipes are announced as taps on purpose: that is what their listeners wait for.
    switch (swipe->EndDirection()) {
    case SwipeDirection::Up:
        return DispatchEvent(InputEvent::EVT_INPUT_SWIPE_UP);
    case SwipeDirection::Down:
        return DispatchEvent(InputEvent::EVT_INPUT_SWIPE_DOWN);
    case SwipeDirection::Left:
        return DispatchEvent(InputEvent::EVT_INPUT_TAP_LEFT);
    case SwipeDirection::Right:
        return DispatchEvent(InputEvent::EVT_INPUT_TAP_RIGHT);
    case SwipeDirection::None:
        return;
    }
}

void InputManager::onDrag(Gesture& gesture) {
    readTouches();
    if (gesture.State() == GestureState::Began)
        DispatchEvent(InputEvent::EVT_INPUT_DRAG_BEGAN);
    else if (gesture.State() == GestureState::Ended)
        DispatchEvent(InputEvent::EVT_INPUT_DRAG_ENDED);
}

} // namespace Tarvo
