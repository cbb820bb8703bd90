#pragma once

#include "core/pools/IPoolable.h"
#include "engine/math/Math.h"
#include "services/SharedPool.h"

#include <array>
#include <string>

namespace Tarvo {

/// The four control points of one curve piece. A section hands it to its segment's curve, which owns it from then on
/// and gives it back to its pool when its pieces are cleared.
class AnchorWrapper : public virtual IPoolable, public virtual Object {
public:
    /// `expectedLength`: the length in metres that the section was built for; 0 for none.
    void SetData(const Vec3& anchor0, const Vec3& anchor1, const Vec3& anchor2, const Vec3& anchor3,
                 float expectedLength);
    float ExpectedLength() const { return expectedLength; }
    /// 0 to 3; the zero vector, with an error line, for any other index.
    Vec3 GetAnchor(int index) const;
    const std::array<Vec3, 4>& Anchors() const { return anchors; }
    /// Subtracts the offset from all four.
    void TranslateAnchors(const Vec3& offset);
    /// The four anchors' text forms, separated by blanks.
    std::string ToString() const;

    /// Forgets the expected length and keeps the points.
    void Reset() override { expectedLength = 0; }
    void Dispose() override { expectedLength = 0; }

private:
    std::array<Vec3, 4> anchors{};
    float expectedLength = 0;
};

/// The running game's anchor sets. Main thread only.
using AnchorWrapperPool = SharedPool<AnchorWrapper>;

} // namespace Tarvo
