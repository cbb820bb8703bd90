#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/math/Color.h"

namespace Tarvo {

class Glow;
class Renderer;

/// One of the mothership's two lamps. Two hits in quick succession light it: red, yellow, green.
class MothershipBulbComponent final : public ComponentDispatcher {
public:
    void EnableBulb(bool enable);
    /// Whether it takes hits. This hides the component's own switch, which a bulb never uses.
    bool IsEnabled() const { return isBulbEnabled; }
    /// Also true while it is disabled.
    bool IsCollided() const { return collisionCount == HITS_TO_LIGHT; }

    void AnimateLightRange(bool animate);
    void SetLightRange(float range);
    void OnLeavePlayZone();

    void Describe(Fields& fields) override;

private:
    static constexpr int HITS_TO_LIGHT = 2;

    void onFrame() override;
    void onContact(const Contact& contact) override;
    Routine unlight();
    void refreshColor();

    Handle<Glow> bulbLight;
    /// Tinted like the light, and dark while the bulb is disabled.
    Handle<Renderer> glass;
    Color bulbColorNormal{1, 0, 0, 1};
    Color bulbColorCollision1{1, 0.9215686f, 0.0156863f, 1};
    Color bulbColorCollision2{0, 1, 0, 1};
    float leavePlayZoneLightFrequency = 0.1f;
    float normalLightFrequency = 0.4f;

    float lightFrequency = 0.4f;
    int collisionCount = 0;
    bool isBulbEnabled = false;
    bool animateRange = false;
    double nextCollisionDate = 0;
    RoutineHandle unlightRoutine;
};

} // namespace Tarvo
