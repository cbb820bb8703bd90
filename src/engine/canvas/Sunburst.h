#pragma once

#include "engine/canvas/Graphic.h"

namespace Tarvo {

/// Rays from the middle of its rectangle in its colour, fading towards the rim, with soft edges. Made of triangles of
/// plain colours that share no pixel, it reads no picture: over a flat colour it is drawn without blending.
class Sunburst final : public Graphic {
public:
    int Rays() const { return rays; }
    void SetRays(int value) { change(rays, std::max(value, 2)); }

    void Describe(Fields& fields) override;

private:
    void build(Drawing& drawing, const Rect& area) override;

    int rays = 14;
};

} // namespace Tarvo
