/*
 * Connects gesture recognisers and the keyboard to the game's input events. InitGameActor builds
 * the recognisers that the config allows but leaves them off; StartGameInputs registers them with
 * the shared Gestures, and Reset takes them out again. From then on, gestures report through
 * onSwipe and onDrag, while onFrame polls the keys and refreshes the positions that listeners can
 * read.
 */
#include "presentation/input/InputManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/input/Input.h"
#include "presentation/api/SwipeSettings.h"

namespace Tarvo {

namespace {

constexpr float DRAG_MINIMUM_DURATION = 0.01f;
/// Twice the screen's height, so that no drag is too fast to begin.
constexpr float DRAG_MOVEMENT_THRESHOLD = 10;

/// The keys that stand for swipes. Sideways ones are the swipe events themselves, which a runner takes for a change
/// of lane as it does the taps, and which are the only ones that take a turn at an open intersection.
constexpr std::pair<Key, std::string_view> SWIPE_KEYS[]{
    {Key::Up, InputEvent::EVT_INPUT_SWIPE_UP},       {Key::W, InputEvent::EVT_INPUT_SWIPE_UP},
    {Key::Down, InputEvent::EVT_INPUT_SWIPE_DOWN},   {Key::S, InputEvent::EVT_INPUT_SWIPE_DOWN},
    {Key::Left, InputEvent::EVT_INPUT_SWIPE_LEFT},   {Key::A, InputEvent::EVT_INPUT_SWIPE_LEFT},
    {Key::Right, InputEvent::EVT_INPUT_SWIPE_RIGHT}, {Key::D, InputEvent::EVT_INPUT_SWIPE_RIGHT},
};

} // namespace

void InputManager::InitGameActor() {
    // A second run would build the recognisers anew while Gestures might still hold the old ones.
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
    // Game inputs stay off until StartGameInputs is called.
    stopGameInputs();
    setReadyForGameInit();
    isInit = true;
}

void InputManager::Reset() {
    stopGameInputs();
    BasicComponentGameActor::Reset();
}

void InputManager::Dispose() {
    // Takes the recognisers out of Gestures, which outlives this object's use of them, before the
    // base class is disposed of.
    Reset();
    BasicComponentGameActor::Dispose();
}

void InputManager::StartGameInputs() {
    auto& gestures = The<Gestures>();
    gestures.SetActive(true);
    gestures.ResetState();
    areGameInputsOn = true;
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
    // Switches off the shared Gestures as a whole, not just the two recognisers from here.
    gestures.SetActive(false);
    areGameInputsOn = false;
}

void InputManager::onFrame() {
    readTouches();
    readKeys();
}

void InputManager::readKeys() {
    const Input& input = The<Input>();
    // The keys follow the swipe setting: with swipes off in the config there is no recogniser, and
    // the keys send nothing either. They also rest while text is being typed.
    if (!areGameInputsOn || !swipe || input.wantsText)
        return;
    for (const auto& [key, event] : SWIPE_KEYS)
        if (input.WasPressed(key))
            DispatchEvent(event);
}

void InputManager::readTouches() {
    if (dragAndDrop)
        drag = dragAndDrop->Distance();
    // With no touch left, the last position stays readable. With several, the last in the list
    // counts.
    if (const auto touches = The<Gestures>().Touches(); !touches.empty())
        touchPosition = touches.back().position;
}

void InputManager::onSwipe(Gesture& gesture) {
    // The recogniser reports other states as well; waiting for the end gives one event per swipe,
    // with its final direction.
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
    // Refreshed before the events go out, so that listeners who read the drag or touch position
    // get the current values, not those of the last frame.
    readTouches();
    if (gesture.State() == GestureState::Began)
        DispatchEvent(InputEvent::EVT_INPUT_DRAG_BEGAN);
    else if (gesture.State() == GestureState::Ended)
        DispatchEvent(InputEvent::EVT_INPUT_DRAG_ENDED);
}

} // namespace Tarvo
