#pragma once

#include "engine/assets/Fields.h"
#include "roads/api/CombinedPropsSettings.h"
#include "roads/api/RoadTypes.h"

namespace Tarvo {

// The road's settings records. The configuration holds one of each as the road's default; the road actor copies them at
// its init and everything else reads those copies. Lengths are metres.

/// How finely a curve is discretised. One record is current for the whole road.
class BSplineCurveSettings final : public SettingsAsset {
public:
    /// Straight pieces get the aligned precision as their vertex count.
    bool checkAnchorAlignment = false;
    int alignedAnchorsPrecision = 10;
    /// The vertex count of a curved piece runs from the least to the most with its section's length; the least is
    /// also the fallback evaluation count when tiling.
    int minCurvyPrecision = 20;
    int maxCurvyPrecision = 20;
    /// Steps that measure a curved piece when not tiling.
    int bSplineEvalPrecision = 20;

    bool CheckAnchorAlignment() const { return checkAnchorAlignment; }
    int AlignedAnchorsPrecision() const { return alignedAnchorsPrecision; }
    int MinCurvyPrecision() const { return minCurvyPrecision; }
    int MaxCurvyPrecision() const { return maxCurvyPrecision; }
    int BSplineEvalPrecision() const { return bSplineEvalPrecision; }

    void Describe(Fields& fields) override {
        fields("checkAnchorAlignment", checkAnchorAlignment);
        fields("alignedAnchorsPrecision", alignedAnchorsPrecision);
        fields("minCurvyPrecision", minCurvyPrecision);
        fields("maxCurvyPrecision", maxCurvyPrecision);
        fields("bSplineEvalPrecision", bSplineEvalPrecision);
    }
};

/// The road's cross-section and tiling.
class RoadStructureSettings final : public SettingsAsset {
public:
    Tarvo::RoadStructureType roadStructureType = Tarvo::RoadStructureType::SOLID;
    bool useTiling = true;
    bool squareTiles = true;
    float tileLengthLarge = 12;
    float tileLengthMini = 6;
    /// Taken only when tiles are not square; see RoadWidthLarge.
    float roadWidthLarge = 12;
    float roadWidthSmall = 6;
    float gapLength = 8;

    Tarvo::RoadStructureType RoadStructureType() const { return roadStructureType; }
    bool UseTiling() const { return useTiling; }
    bool UseSquareTiles() const { return squareTiles; }
    float TileLengthLarge() const { return tileLengthLarge; }
    float TileLengthMini() const { return tileLengthMini; }
    /// Square tiles make the road as wide as a tile is long.
    float RoadWidthLarge() const { return useTiling && squareTiles ? tileLengthLarge : roadWidthLarge; }
    float RoadWidthSmall() const { return useTiling && squareTiles ? tileLengthMini : roadWidthSmall; }
    float GapLength() const { return gapLength; }

    void Describe(Fields& fields) override {
        fields("roadStructureType", roadStructureType);
        fields("useTiling", useTiling);
        fields("squareTiles", squareTiles);
        fields("tileLengthLarge", tileLengthLarge);
        fields("tileLengthMini", tileLengthMini);
        fields("roadWidthLarge", roadWidthLarge);
        fields("roadWidthSmall", roadWidthSmall);
        fields("gapLength", gapLength);
    }
};

/// A designers' note on the procedural road; generation does not read it.
class ProceduralRoadSettings final : public SettingsAsset {
public:
    ProceduralRoadAlgorithm algoType = ProceduralRoadAlgorithm::STRAIGHT_ROAD;

    ProceduralRoadAlgorithm AlgoType() const { return algoType; }

    void Describe(Fields& fields) override { fields("algoType", algoType); }
};

/// The shape of a segment's solid mesh.
class RoadMeshSettings final : public SettingsAsset {
public:
    MeshEdgeMode edgeMode = MeshEdgeMode::SHARP;
    MeshDepthMode depthMode = MeshDepthMode::STRAIGHT;
    /// Below the border feet (STRAIGHT) or below the curve point (PYRAMID).
    float roadDepth = 25;
    /// The border side's height below the driving surface.
    float borderDepth = 0.5f;
    /// Half-width factor of the underside in PYRAMID; its sign also picks the reference length.
    float pyramidFactor = 0;
    /// Outward offset of the border feet in BEVELED.
    float borderBevelExtrude = 1;
    /// Bounds of the random outward offsets in CRUNCHED.
    float crunchEdgeMin = -0.2f;
    float crunchEdgeMax = 0.5f;
    float crunchBorderMin = -0.2f;
    float crunchBorderMax = 1.5f;

    MeshEdgeMode EdgeMode() const { return edgeMode; }
    MeshDepthMode DepthMode() const { return depthMode; }
    float RoadDepth() const { return roadDepth; }
    float BorderDepth() const { return borderDepth; }
    float PyramidFactor() const { return pyramidFactor; }
    float BorderBevelExtrude() const { return borderBevelExtrude; }
    float CrunchEdgeMin() const { return crunchEdgeMin; }
    float CrunchEdgeMax() const { return crunchEdgeMax; }
    float CrunchBorderMin() const { return crunchBorderMin; }
    float CrunchBorderMax() const { return crunchBorderMax; }

    void Describe(Fields& fields) override {
        fields("edgeMode", edgeMode);
        fields("depthMode", depthMode);
        fields("roadDepth", roadDepth);
        fields("borderDepth", borderDepth);
        fields("pyramidFactor", pyramidFactor);
        fields("borderBevelExtrude", borderBevelExtrude);
        fields("crunchEdgeMin", crunchEdgeMin);
        fields("crunchEdgeMax", crunchEdgeMax);
        fields("crunchBorderMin", crunchBorderMin);
        fields("crunchBorderMax", crunchBorderMax);
    }
};

/// Where a segment's rings fall in the road atlas. U runs across the road, from the plus side's base point (u0) to the
/// minus side's (u5); V counts in the atlas's own rows, 0 being the picture's top row.
class RoadTexturingSettings final : public SettingsAsset {
public:
    bool texturingIsEnabled = true;
    float u0 = 0.4375f;
    float u1 = 0.40625f;
    float u2 = 0.34375f;
    float u3 = 0.09375f;
    float u4 = 0.03125f;
    float u5 = 0;
    float vTile0 = 0.286f;
    float vTile1 = 0.452f;
    float vVisibleSideBottom = 0;
    float vVisibleSideMiddle = 0.066f;
    float vVisibleSideTop = 0.122f;

    bool TexturingIsEnabled() const { return texturingIsEnabled; }
    float U0() const { return u0; }
    float U1() const { return u1; }
    float U2() const { return u2; }
    float U3() const { return u3; }
    float U4() const { return u4; }
    float U5() const { return u5; }
    float VTile0() const { return vTile0; }
    float VTile1() const { return vTile1; }
    float V_VisibleSideBottom() const { return vVisibleSideBottom; }
    float V_VisibleSideMiddle() const { return vVisibleSideMiddle; }
    float V_VisibleSideTop() const { return vVisibleSideTop; }

    void Describe(Fields& fields) override {
        fields("texturingIsEnabled", texturingIsEnabled);
        fields("u0", u0);
        fields("u1", u1);
        fields("u2", u2);
        fields("u3", u3);
        fields("u4", u4);
        fields("u5", u5);
        fields("vTile0", vTile0);
        fields("vTile1", vTile1);
        fields("vVisibleSideBottom", vVisibleSideBottom);
        fields("vVisibleSideMiddle", vVisibleSideMiddle);
        fields("vVisibleSideTop", vVisibleSideTop);
    }
};

} // namespace Tarvo
