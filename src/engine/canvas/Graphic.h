#pragma once

#include "engine/canvas/UiRect.h"

namespace Tarvo {

class Texture;

/// Which clock a fade follows.
enum class FadeClock { Scaled, Real };

/// Something that is drawn in a rectangle and takes the touches on it; an object has at most one.
/// It is drawn in its colour, times its fade, times the alpha of the groups above it.
class Graphic : public UiComponent, public AlphaTarget {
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
    /// Whether it goes on past the canvas's edges, over the sides of a window wider than the canvas. Others are cut at
    /// the edges.
    bool Bleeds() const { return bleeds; }
    void SetBleeds(bool value) { bleeds = value; }

    void SetAnimatedAlpha(float alpha) override;
    void Describe(Fields& fields) override;
    void onWake() override { GetRect().companions.graphic = this; }
    void onDisable() override;

    // For the canvas.

    /// What is drawn, in the object's own frame.
    struct Drawing {
        UiMesh mesh;
        /// Null when the mesh is made of glyphs, or is plain.
        Texture* picture = nullptr;
        /// Its triangles have plain colours and share no pixel. It reads no picture, and is drawn in a batch of its
        /// own.
        bool isPlain = false;
    };

    /// Rebuilt when it is out of date.
    const Drawing& GetDrawing();
    void InvalidateDrawing() { isStale = true; }
    float AnimatedAlpha() const { return animatedAlpha; }
    /// The size of the content, where the sides that are not `fitted` are as in `size`.
    virtual Vec2 NaturalSize(Vec2 size, glm::bvec2 /*fitted*/) { return size; }

protected:
    /// Runs before each draw: the place to invalidate the drawing when something outside has changed.
    virtual void checkDrawing() {}
    /// Fills the empty drawing.
    virtual void build(Drawing&, const Rect& /*area*/) {}

    /// Assigns something that the drawing depends on.
    template <class T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            isStale = true;
        }
    }

    Color color;

private:
    /// Read off the clock, so it costs nothing while nobody looks.
    struct CrossFade {
        Color from;
        Color to;
        double start = 0;
        float seconds = 0;
        FadeClock clock = FadeClock::Scaled;

        Color Value() const;
    };

    void startFade(CrossFade& fade, Color target, float seconds, FadeClock clock);

    CrossFade alphaFade;
    CrossFade tintFade;
    float animatedAlpha = 1;
    bool takesTouches = true;
    bool bleeds = false;

    Drawing drawing;
    Rect drawnArea;
    float drawnPixelsPerUnit = 0;
    bool isStale = true;
};

/// Takes touches and draws nothing.
class TouchArea final : public Graphic {};

} // namespace Tarvo
