#include "engine/canvas/Sunburst.h"

#include "engine/assets/Fields.h"

#include <numbers>

namespace Tarvo {

namespace {

/// The fade of a ray from the middle to the rim: (distance as a share of the radius, opacity), between which it runs
/// straight. Fully opaque out to the first, clear at the rim.
constexpr std::array<Vec2, 3> FADE{{{0.1074f, 1}, {0.5313f, 0.6157f}, {1, 0}}};
/// At the very middle, where the rays meet, half of it is ray.
constexpr float MIDDLE_OPACITY = 0.494f;
/// The width of a ray's soft edge on either side of it, as a share of the radius.
constexpr float SOFTNESS = 1.0f / 256;

} // namespace

void Sunburst::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("rays", rays);
}

void Sunburst::build(Drawing& drawing, const Rect& area) {
    drawing.picture = nullptr;
    drawing.isPlain = true;
    if (area.size.x <= 0 || area.size.y <= 0)
        return;
    const Vec2 middle = area.Center();
    const Vec2 radius = area.size / 2.0f;
    const auto place = [&](Vec2 unit) { return middle + unit * radius; };
    const auto tinted = [&](float opacity) { return color.WithAlpha(color.a * opacity); };
    const auto add = [&](Vec2 a, float aOpacity, Vec2 b, float bOpacity, Vec2 c, float cOpacity) {
        drawing.mesh.push_back({place(a), Vec2(0), tinted(aOpacity)});
        drawing.mesh.push_back({place(b), Vec2(0), tinted(bOpacity)});
        drawing.mesh.push_back({place(c), Vec2(0), tinted(cOpacity)});
    };
    const auto quad = [&](Vec2 a, float aOpacity, Vec2 b, float bOpacity, Vec2 c, float cOpacity, Vec2 d,
                          float dOpacity) {
        add(a, aOpacity, b, bOpacity, c, cOpacity);
        add(c, cOpacity, d, dOpacity, a, aOpacity);
    };

    // Each ray takes the first half of its share of the turn, and each edge is soft by SOFTNESS on either side. The
    // lines that bound the soft edges of a ray meet a little way out from the middle, at its tip, and so do those of
    // a gap: from there out, a ray is its core between two soft strips, and within them the middle is a fan.
    const float share = 2 * std::numbers::pi_v<float> / static_cast<float>(rays);
    const float tipAlong = SOFTNESS / std::tan(share / 4);
    const auto direction = [](float angle) { return Vec2(std::cos(angle), std::sin(angle)); };
    const auto tipOf = [&](float angle) { return direction(angle) * (SOFTNESS / std::sin(share / 4)); };
    const auto gapTipOf = [&](int ray) { return tipOf(share * static_cast<float>(ray) - share / 4); };
    std::array<float, FADE.size() + 1> along{};
    std::array<float, FADE.size() + 1> opacity{};
    along[0] = tipAlong;
    opacity[0] = 1;
    for (size_t ring = 0; ring < FADE.size(); ++ring) {
        along[ring + 1] = FADE[ring].x;
        opacity[ring + 1] = FADE[ring].y;
    }
    for (int ray = 0; ray < rays; ++ray) {
        const float start = share * static_cast<float>(ray);
        const float end = start + share / 2;
        const Vec2 tip = tipOf(start + share / 4);
        // Worked out once for the two rays beside each, so that they meet exactly.
        const Vec2 gapBefore = gapTipOf(ray);
        const Vec2 gapAfter = gapTipOf((ray + 1) % rays);
        // Into the ray from each of its edges.
        const Vec2 startInward = Vec2(-std::sin(start), std::cos(start));
        const Vec2 endInward = Vec2(std::sin(end), -std::cos(end));
        const auto inner = [&](float angle, Vec2 inward, size_t ring) {
            return ring == 0 ? tip : direction(angle) * along[ring] + inward * SOFTNESS;
        };
        const auto outer = [&](float angle, Vec2 inward, Vec2 gap, size_t ring) {
            return ring == 0 ? gap : direction(angle) * along[ring] - inward * SOFTNESS;
        };
        add(Vec2(0), MIDDLE_OPACITY, gapBefore, 0, tip, 1);
        add(Vec2(0), MIDDLE_OPACITY, tip, 1, gapAfter, 0);
        for (size_t ring = 0; ring + 1 < along.size(); ++ring) {
            const Vec2 startNear = inner(start, startInward, ring);
            const Vec2 startFar = inner(start, startInward, ring + 1);
            const Vec2 endNear = inner(end, endInward, ring);
            const Vec2 endFar = inner(end, endInward, ring + 1);
            if (ring == 0)
                add(tip, opacity[0], startFar, opacity[1], endFar, opacity[1]);
            else
                quad(startNear, opacity[ring], startFar, opacity[ring + 1], endFar, opacity[ring + 1], endNear,
                     opacity[ring]);
            quad(outer(start, startInward, gapBefore, ring), 0, outer(start, startInward, gapBefore, ring + 1), 0,
                 startFar, opacity[ring + 1], startNear, opacity[ring]);
            quad(endNear, opacity[ring], endFar, opacity[ring + 1], outer(end, endInward, gapAfter, ring + 1), 0,
                 outer(end, endInward, gapAfter, ring), 0);
        }
    }
}

} // namespace Tarvo
