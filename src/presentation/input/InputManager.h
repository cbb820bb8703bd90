#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "engine/input/Gestures.h"
#include "presentation/api/IInputManager.h"

namespace Tarvo {

/// Turns the touches that no control has taken into swipe and drag events. On the desktop the arrow keys and WASD send
/// the same events as the swipes.
class InputManager final : public BasicComponentGameActor, public IInputManager, public IInputProvider {
public:
    void InitGameActor() override;
    void Reset() override;
    void Dispose() override;

    void StartGameInputs() override;

    float DragScreenX() const override { return drag.x; }
    float DragScreenY() const override { return drag.y; }
    float TouchPosX() const override { return touchPosition.x; }
    float TouchPosY() const override { return touchPosition.y; }

private:
    void onFrame() override;
    void stopGameInputs();
    void readTouches();
    void readKeys();
    void onSwipe(Gesture& gesture);
    void onDrag(Gesture& gesture);

    std::optional<SwipeGesture> swipe;
    std::optional<LongPressGesture> dragAndDrop;
    Vec2 drag;
    Vec2 touchPosition;
    bool areGameInputsOn = false;
};

} // namespace Tarvo
