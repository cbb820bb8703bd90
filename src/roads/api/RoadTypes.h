#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

// The road's enumerations. Road records and segment database files store them as these integers, in this order.

TARVO_ENUM(SegmentType, ROAD, GAP);
TARVO_ENUM(SectionType, NONE, STRAIGHT, CURVED_RIGHT, CURVED_LEFT);
TARVO_ENUM(SectionGeometry, NONE, PLAIN, BITTEN_RIGHT, BITTEN_LEFT, BITTEN_LEFT_RIGHT);
TARVO_ENUM(SectionTopology, NONE, FLAT, HILL_UP_CURVED, HILL_DOWN_CURVED, HILL_UP_SHARP, HILL_DOWN_SHARP);
TARVO_ENUM(IntersectionType, NONE, RIGHT, LEFT, BOTH);
TARVO_ENUM(RoadRotationMode, NONE, LEFT, RIGHT);

/// What the road's cross-section is built as. `NO_MESH` builds the road with no mesh at all.
TARVO_ENUM(RoadStructureType, FLAT, SOLID, NO_MESH);
/// Has no effect on generation; the designers keep it for their own notes.
TARVO_ENUM(ProceduralRoadAlgorithm, STRAIGHT_ROAD, SPEEDY_SLOPES, CURVY_CURVE);
TARVO_ENUM(MeshEdgeMode, SHARP, CRUNCHED, BEVELED);
TARVO_ENUM(MeshDepthMode, STRAIGHT, PYRAMID);

} // namespace Tarvo
