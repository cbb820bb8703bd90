/*
 * Reads an anchor from data, either as one of a fixed set of names or as corner insets whose low
 * and high become its two points.
 */
#include "engine/canvas/Anchor.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

namespace {

struct NamedAnchor {
    std::string_view name;
    Vec4 edges;
};

// Edges are min x, min y, max x, max y, with y growing upwards: FILL_TOP runs from (0, 1) to (1,
// 1), the whole top edge.
constexpr NamedAnchor NAMED_ANCHORS[] = {
    {"TOP_LEFT", {0, 1, 0, 1}},    {"TOP", {0.5, 1, 0.5, 1}},        {"TOP_RIGHT", {1, 1, 1, 1}},
    {"LEFT", {0, 0.5, 0, 0.5}},    {"CENTER", {0.5, 0.5, 0.5, 0.5}}, {"RIGHT", {1, 0.5, 1, 0.5}},
    {"BOTTOM_LEFT", {0, 0, 0, 0}}, {"BOTTOM", {0.5, 0, 0.5, 0}},     {"BOTTOM_RIGHT", {1, 0, 1, 0}},
    {"FILL", {0, 0, 1, 1}},        {"FILL_X", {0, 0.5, 1, 0.5}},     {"FILL_Y", {0.5, 0, 0.5, 1}},
    {"FILL_TOP", {0, 1, 1, 1}},    {"FILL_BOTTOM", {0, 0, 1, 0}},    {"FILL_LEFT", {0, 0, 0, 1}},
    {"FILL_RIGHT", {1, 0, 1, 1}},
};

} // namespace

void ReadField(const Data& data, const FieldContext& context, Anchor& value) {
    if (!data.IsText()) {
        Insets corners;
        ReadField(data, context, corners);
        value = {corners.low, corners.high};
        return;
    }
    // Collects the names passed over, so that a failure lists them all.
    std::string problem = "expected one of";
    for (const auto& [name, edges] : NAMED_ANCHORS) {
        if (name == data.AsText()) {
            value = {{edges.x, edges.y}, {edges.z, edges.w}};
            return;
        }
        problem.append(" ").append(name);
    }
    data.Fail(problem);
}

} // namespace Tarvo
