#pragma once

#include "engine/canvas/UiRect.h"

namespace Tarvo {

class MeshEffect;

/// Which clock a fade follows.
enum class FadeClock { Scaled, Real };

/// Something that is drawn in a rectangle and takes the touches on it; an object has at most one.
/// It is drawn in its colour, times its fade, times the alpha of the groups above it.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// The alpha of the colour.
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// The multiplier that cross-fades animate; white and opaque at first.
    Color Fade() const;
    float FadeAlpha() const { return Fade().a; }
    void SetFadeAlpha(float alpha) { CrossFadeAlpha(alpha, 0); }
    /// Replaces the fade of alpha before it. Immediate for no duration or on an inactive object.
    void CrossFadeAlpha(float alpha, float seconds, FadeClock clock = FadeClock::Scaled);
    /// The same for red, green and blue. The fade's alpha is left alone.
    void CrossFadeColor(Color tint, float seconds, FadeClock clock = FadeClock::Scaled);

    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

    void Describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    Color color;
    bool takesTouches = true;
};

/// Takes touches and draws nothing.
class TouchArea final : public Graphic {};

} // namespace Tarvo
