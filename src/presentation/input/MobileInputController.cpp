/*
 * Reads raw touches and the accelerometer every frame, and turns them into swipe and tap events
 * and a smoothed tilt. A single touch goes first to detectSwipe, then to detectTap. The tilt and
 * the switch that holds back inputs are shared by all instances, which is how the static functions
 * reach them.
 */
#include "presentation/input/MobileInputController.h"

#include "engine/base/Log.h"
#include "presentation/api/InputEvent.h"

namespace Tarvo {

namespace {

constexpr float MAX_SIDEWAYS_TILT = 0.1f;

struct MobileInputState {
    Vec3 deviceAcceleration;
    bool preventInputs = false;
};

struct Swipe {
    std::string_view name;
    std::string_view event;
};

} // namespace

Vec3 MobileInputController::DeviceAcceleration() {
    return The<MobileInputState>().deviceAcceleration;
}

void MobileInputController::SetPreventInputs(bool prevent) {
    The<MobileInputState>().preventInputs = prevent;
}

bool MobileInputController::PreventInputs() {
    return The<MobileInputState>().preventInputs;
}

void MobileInputController::Describe(Fields& fields) {
    fields("SwipeComfort", swipeComfort);
    fields("AccelerometerUpdateInterval", accelerometerUpdateInterval);
    fields("LowPassKernelWidthInSeconds", lowPassKernelWidthInSeconds);
    fields("Verbose", verbose);
}

void MobileInputController::InitGameActor() {
    BasicComponentGameActor::InitGameActor();
    // The share of each new reading that enters the tilt: an interval of 0.02 over a width of 0.5
    // gives 0.04 per frame. A width of 0 or less gives 1, which means no smoothing.
    lowPassFilterFactor =
        lowPassKernelWidthInSeconds > 0 ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1;
}

void MobileInputController::onFrame() {
    const Input& input = The<Input>();
    // A second finger pauses detection. The tilt below goes on even while inputs are prevented.
    if (input.Touches().size() == 1 && !PreventInputs()) {
        detectSwipe(input.Touches().front());
        detectTap(input.Touches().front());
    }
    Vec3& tilt = The<MobileInputState>().deviceAcceleration;
    tilt = Lerp(tilt, input.acceleration, lowPassFilterFactor);
    // The limited value is stored, so the next frame blends from it: after a long, steep tilt, x
    // starts back from 0.1 at once.
    tilt.x = Clamp(tilt.x, -MAX_SIDEWAYS_TILT, MAX_SIDEWAYS_TILT);
}

void MobileInputController::detectSwipe(const Touch& touch) {
    if (!swipeBegan && touch.phase == TouchPhase::Moved) {
        swipeBegan = true;
        // A swipe is measured from the first movement seen, not from where the finger came down.
        previousPosition = touch.position;
    } else if (swipeBegan && touch.IsOver()) {
        // A cancelled touch ends the swipe without an event.
        if (touch.phase == TouchPhase::Ended)
            classifySwipe(touch.position);
        swipeBegan = false;
    }
}

void MobileInputController::classifySwipe(Vec2 currentPosition) {
    // Compares distances from the screen's origin. From (100, 100) to (200, 120) they grow from
    // about 141 to 233, so the swipe goes outwards, and as x moved by 100 and y by 20, it is
    // RIGHT. The way back shrinks by the same 92, with x at -100 below y at -20, and is LEFT.
    const float touchDelta = Length(currentPosition) - Length(previousPosition);
    if (std::abs(touchDelta) <= swipeComfort)
        return;
    const Vec2 moved = currentPosition - previousPosition;
    const Swipe outwards = moved.x > moved.y ? Swipe{"RIGHT", InputEvent::EVT_INPUT_SWIPE_RIGHT}
                                             : Swipe{"UP", InputEvent::EVT_INPUT_SWIPE_UP};
    const Swipe inwards = moved.x > moved.y ? Swipe{"DOWN", InputEvent::EVT_INPUT_SWIPE_DOWN}
                                            : Swipe{"LEFT", InputEvent::EVT_INPUT_SWIPE_LEFT};
    const Swipe& swipe = touchDelta > 0 ? outwards : inwards;
    if (verbose)
        Log::Info("MobileInputController - swipe {}", swipe.name);
    DispatchEvent(swipe.event);
}

void MobileInputController::detectTap(const Touch& touch) {
    // Asked again because a listener to the swipe sent just before may have prevented inputs.
    if (touch.phase != TouchPhase::Ended || PreventInputs())
        return;
    // A touch exactly on the middle column sends nothing.
    const int middle = Engine::Current().screen.width / 2;
    if (touch.position.x < static_cast<float>(middle))
        DispatchEvent(InputEvent::EVT_INPUT_TAP_LEFT);
    else if (touch.position.x > static_cast<float>(middle))
        DispatchEvent(InputEvent::EVT_INPUT_TAP_RIGHT);
}

} // namespace Tarvo
