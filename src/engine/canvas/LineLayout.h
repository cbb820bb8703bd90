#pragma once

#include "engine/canvas/UiRect.h"

namespace Tarvo {

/// Puts its active children one after another, each at its own size. Sides of its own that are 0 fit around them.
class LineLayout : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void onEnable() override { setArranges(true); }
    void onDisable() override { setArranges(false); }

    /// Between one child and the next.
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

protected:
    /// `along` is 0 for x and 1 for y.
    LineLayout(int along, Vec2 alignment) : along(along), align{alignment, alignment} {}

private:
    void onArrange() override;

    int along;
    Anchor align;
    float spacing = 0;
    Insets padding;
};

/// From left to right, or from right to left on a mirrored canvas.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0, {0.5f, 0.5f}) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, {0.5f, 1}) {}
};

} // namespace Tarvo
