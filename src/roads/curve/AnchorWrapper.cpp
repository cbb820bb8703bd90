/*
 * Stores four curve anchors with an expected length, and gives bounds-checked access, shifting and
 * a text form.
 */
#include "roads/curve/AnchorWrapper.h"

#include "engine/base/Log.h"

namespace Tarvo {

namespace {

std::string textOf(const Vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace

void AnchorWrapper::SetData(const Vec3& anchor0, const Vec3& anchor1, const Vec3& anchor2, const Vec3& anchor3,
                            float expected) {
    anchors = {anchor0, anchor1, anchor2, anchor3};
    expectedLength = expected;
}

Vec3 AnchorWrapper::GetAnchor(int index) const {
    // A bad index is logged and gives the origin, which callers cannot tell from a real anchor
    // there.
    if (index < 0 || index > 3) {
        Log::Error("Curve error : trying to get an achor out of bounds");
        return Vec3(0);
    }
    return anchors[static_cast<size_t>(index)];
}

// Subtracts the offset: (5, 0, 0) shifted by (2, 0, 0) becomes (3, 0, 0).
void AnchorWrapper::TranslateAnchors(const Vec3& offset) {
    for (Vec3& anchor : anchors)
        anchor -= offset;
}

std::string AnchorWrapper::ToString() const {
    return fmt::format("{} {} {} {}", textOf(anchors[0]), textOf(anchors[1]), textOf(anchors[2]), textOf(anchors[3]));
}

} // namespace Tarvo
