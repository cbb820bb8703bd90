#pragma once

#include "core/game/CoreGameScript.h"
#include "presentation/interpolation/Interpolators.h"

#include <vector>

namespace Tarvo {

class Renderer;
class SlingshotCloudsComponent;

/// The farm's moods: it tints the sky for the mothership, veils the distance for the boss, makes the grass breathe and
/// keeps the clouds drifting. Times and delays are scaled seconds; a fade goes on from the colour that is showing.
class SlingshotDecorRootComponent final : public CoreGameScript {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

    void GoToFPMothershipColor(float time, float delay) { farPlane.FadeTo(farPlaneColorMothership, time, delay); }
    void GoToFPNormalColor(float time, float delay) { farPlane.FadeTo(farPlaneColorNormal, time, delay); }
    void EnableBossAmbient(float time, float delay);
    void DisableBossAmbient(float time, float delay) { bossAmbient.FadeTo(bossAmbientHidden(), time, delay); }

private:
    /// A renderer whose colour fades, and others that take its colour.
    struct Tint {
        Color Current() const;
        void Set(const Color& color) const;
        void FadeTo(const Color& color, float time, float delay);
        void Update() const;

        Handle<Renderer> renderer;
        std::vector<Handle<Renderer>> alike;
        ColorInterpolator interpolator;
    };

    Color bossAmbientHidden() const { return {farPlaneColorBoss.r, farPlaneColorBoss.g, farPlaneColorBoss.b, 0}; }
    Routine animateGrass();

    Color farPlaneColorNormal = Colors::WHITE;
    Color farPlaneColorMothership = Colors::WHITE;
    Color farPlaneColorBoss = Colors::WHITE;
    Tint farPlane;
    Tint bossAmbient;
    /// Its X scale must be 1.
    Handle<SceneObject> forefrontGrass;
    Handle<SceneObject> forefrontBackGrass;
    float grassMaxSize = 1.2f;
    float grassMaxgrowFactor = 0.5f;
    Handle<SlingshotCloudsComponent> clouds;
};

} // namespace Tarvo
