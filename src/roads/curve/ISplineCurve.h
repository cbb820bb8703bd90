#pragma once

#include "engine/base/Object.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace Tarvo {

/// What a curve offers once it has announced its results. Ratios run along one piece, 0 at its start and 1 at its end;
/// pieces and vertices count from 0. Main thread.
class ISplineCurve : public virtual Object {
public:
    virtual std::vector<Vec3> Vertices() const = 0;
    virtual std::vector<Vec3> Tangents() const = 0;
    virtual std::vector<Vec3> Normals() const = 0;
    virtual Vec3 LastTangent() const = 0;
    /// Metres.
    virtual float TotalLength() const = 0;
    /// 0, with an error line, for a piece that was not measured.
    virtual float GetLengthForSpline(int piece) const = 0;
    virtual float GetCumulatedLengthForSpline(int piece) const = 0;
    virtual int VerticeCount() const = 0;
    virtual int GetCountForSpline(int piece) const = 0;
    virtual int GetSplineIndexForVertexIndex(int vertex) const = 0;
    virtual int SplinesCount() const = 0;
    /// The piece must lie within the offsets of the last computation.
    virtual Vec3 GetPosition(float ratio, int piece) const = 0;
    /// Turns from the previous piece's end direction over the first `smoothness` of the piece.
    virtual Vec3 GetTangent(float ratio, int piece, float smoothness) const = 0;
    virtual Vec3 GetNormal(float ratio, int piece, float smoothness) const = 0;
    virtual Vec3 GetRoughTangent(float ratio, int piece) const = 0;
    virtual Vec3 GetRoughNormal(float ratio, int piece) const = 0;
    virtual Vec3 FirstPoint() const = 0;
    virtual Vec3 LastPoint() const = 0;
    virtual bool IsComputed() const = 0;
    virtual const std::string& CurveName() const = 0;
    /// In 0..1; 0 for a piece that was not measured.
    virtual float GetRatioForLength(int piece, float length) const = 0;
};

} // namespace Tarvo
