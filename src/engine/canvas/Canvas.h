#pragma once

#include "engine/canvas/UiRect.h"

namespace Tarvo {

/// The root of a user interface. It covers the screen and scales what is under it from canvas units to pixels.
/// Sibling order is drawing order. What is under no canvas neither draws nor takes touches.
class Canvas final : public UiComponent {
public:
    static constexpr int EXECUTION_ORDER = UiRect::EXECUTION_ORDER - 1;
    /// The canvas is at least this large, and exactly so along one axis.
    static constexpr Vec2 REFERENCE_SIZE{450, 800};

    static float PixelsPerUnit();
    /// In canvas units.
    static Vec2 Size();
    /// How far the window reaches beyond the canvas on either side, in canvas units: 0 on a phone.
    static Vec2 Beside();

    /// A canvas of a higher order lies on top.
    int order = 0;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class CanvasSystem;

    /// A canvas under another is only a part of that one.
    bool isRoot() const;
    void coverScreen();
};

/// Fades all that is on and under its object, and can shut it off from touches.
class AlphaGroup final : public UiComponent, public AlphaTarget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When false, touches go through to whatever lies behind.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

    float DrawnAlpha() const { return alpha * animatedAlpha; }
    void SetAnimatedAlpha(float value) override { animatedAlpha = value; }
    void Describe(Fields& fields) override;
    void onEnable() override { GetRect().companions.group = this; }
    void onDisable() override { GetRect().companions.group = nullptr; }

private:
    float alpha = 1;
    float animatedAlpha = 1;
    bool takesTouches = true;
};

/// Cuts its children, and their touches, to its rectangle.
class Mask final : public UiComponent {
public:
    void onEnable() override { ++GetRect().companions.masks; }
    void onDisable() override { --GetRect().companions.masks; }
};

/// Shows its children only while the window reaches beyond the canvas at the sides: for what is drawn there alone,
/// which on a phone's screen is then neither decoded nor drawn.
class OnlyBeside final : public UiComponent {
public:
    /// So that its children are hidden before their pictures, enabled with them, start to decode.
    static constexpr int EXECUTION_ORDER = UiRect::EXECUTION_ORDER - 1;

    void onEnable() override;
    void onDisable() override { setArranges(false); }

private:
    void onArrange() override;
};

} // namespace Tarvo
