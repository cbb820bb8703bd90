#include "content/fragments/ContentRecords.h"

#include "content/db/JsonSegmentContentData.h"
#include "engine/base/Log.h"

namespace Tarvo {

namespace {

float middleFactor(SubdivisionCorridor corridor) {
    switch (corridor) {
    case SubdivisionCorridor::LEFT:
        return -1;
    case SubdivisionCorridor::CENTER:
        return 0;
    default:
        return 1;
    }
}

} // namespace

Vec3 SegmentContentMath::GetSubdivisionPosition(SubdivisionCorridor corridor, const Vec3& centralPosition,
                                                const Vec3& normal, float fragmentThird) {
    return centralPosition + normal * (middleFactor(corridor) * fragmentThird);
}

Vec3 SegmentContentMath::GetSubdivisionLeftBorder(SubdivisionCorridor corridor, const Vec3& centralPosition,
                                                  const Vec3& normal, float fragmentThird, bool extreme) {
    float offset = corridor == SubdivisionCorridor::LEFT     ? fragmentThird * 3 * -0.5f
                   : corridor == SubdivisionCorridor::CENTER ? fragmentThird * -0.5f
                                                             : fragmentThird * 0.5f;
    if (!extreme)
        offset *= 0.9f;
    return centralPosition + normal * offset;
}

Vec3 SegmentContentMath::GetSubdivisionRightBorder(SubdivisionCorridor corridor, const Vec3& centralPosition,
                                                   const Vec3& normal, float fragmentThird, bool extreme) {
    float offset = corridor == SubdivisionCorridor::LEFT     ? fragmentThird * -0.5f
                   : corridor == SubdivisionCorridor::CENTER ? fragmentThird * 0.5f
                                                             : fragmentThird * 3 * 0.5f;
    if (!extreme)
        offset *= 0.9f;
    return centralPosition + normal * offset;
}

std::string SegmentContentUtils::GetTrapShortId(SegmentTrapType trapType, SegmentTrapCollisionType collisionType,
                                                int trapLevel, int trapSize) {
    if (trapType == SegmentTrapType::NONE || collisionType == SegmentTrapCollisionType::NONE)
        return {};
    return fmt::format("{}_{}_{}_{}", NameOf(trapType), NameOf(collisionType), trapLevel < 1 ? 0 : trapLevel,
                       std::clamp(trapSize, 0, 3));
}

std::string SegmentContentUtils::GetTrapLongId(SegmentTrapType trapType, SegmentTrapCollisionType collisionType,
                                               int trapLevel, int trapSize, int modelId) {
    return GetTrapLongId(GetTrapShortId(trapType, collisionType, trapLevel, trapSize), modelId);
}

std::string SegmentContentUtils::GetTrapLongId(std::string_view shortId, int modelId) {
    if (shortId.empty())
        return {};
    return fmt::format("{}_{}", shortId, modelId < 1 ? 0 : modelId);
}

// Traps

void SegmentTrapData::InitGameElement(SegmentTrapType trapType, SegmentTrapCollisionType trapCollision, int trapLevel,
                                      int trapModel, std::span<const SubdivisionCorridor> lanes) {
    if (isInit)
        return;
    level = trapLevel;
    size = 1;
    type = trapType;
    collision = trapCollision;
    modelId = trapModel;
    isPlaced = false;
    if (!refreshIds()) {
        Log::Error("Could not make trap ID because of inconsitant data. Could not init trap. Releasing and aborting.");
        TrapDataPool::ReleasePooledObject(this);
        return;
    }
    isInit = true;
    if (!lanes.empty())
        AddCorridors(lanes);
}

bool SegmentTrapData::refreshIds() {
    if (isPlaced) {
        Log::Warning("Trying to refresh the trap id whil the trap is already placed. Id is fixed after placement. "
                     "Aborting");
        return false;
    }
    shortId = SegmentContentUtils::GetTrapShortId(type, collision, level, size);
    if (shortId.empty()) {
        fullId.clear();
        Log::Warning("Could not build trap id. Some information is lacking in the trap data. SETTING VALUES BACK TO "
                     "NULL AND ABORTING.");
        return false;
    }
    modelId = std::max(modelId, 0);
    fullId = SegmentContentUtils::GetTrapLongId(shortId, modelId);
    return true;
}

bool SegmentTrapData::AddCorridors(std::optional<std::span<const SubdivisionCorridor>> lanes) {
    if (!isInit)
        return false;
    if (!lanes) {
        Log::Warning("Warning : trying to add corridors to a trap data with a null collection. Aborting.");
        return false;
    }
    if (lanes->empty() || lanes->size() > 3) {
        Log::Warning("Warning : trying to add corridors to a trap data with a corrupt collection. Aborting.");
        return false;
    }
    for (const SubdivisionCorridor lane : *lanes)
        if (lane != SubdivisionCorridor::NONE && !corridors.Contains(lane))
            corridors[lane] = lane;
    size = corridors.Count();
    refreshIds();
    return true;
}

std::vector<SubdivisionCorridor> SegmentTrapData::GetCorridorsArray() const {
    std::vector<SubdivisionCorridor> lanes;
    for (const auto& [lane, same] : corridors)
        lanes.push_back(lane);
    return lanes;
}

void SegmentTrapData::SetAlignmentAnchors(const Vec3& extremeLeft, const Vec3& centerLeft, const Vec3& centerRight,
                                          const Vec3& extremeRight, const Vec3& center, const Vec3& left,
                                          const Vec3& right, bool dispatch) {
    extremeLeftAnchor = extremeLeft;
    centerLeftAnchor = centerLeft;
    centerRightAnchor = centerRight;
    extremeRightAnchor = extremeRight;
    centerAnchor = center;
    leftAnchor = left;
    rightAnchor = right;
    if (dispatch)
        DispatchEvent(EVT_DID_REFRESH_TRAP_POSITION);
}

std::shared_ptr<JsonTrapData> SegmentTrapData::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    if (corridors.Empty()) {
        Log::Error("Could not serialize trap. Trap is not set on any corridor.");
        return nullptr;
    }
    if (corridors.Count() != size) {
        Log::Error("Could not serialize trap. Trap data is corrupted. {} corridors and size is {}", corridors.Count(),
                   size);
        return nullptr;
    }
    json = std::make_shared<JsonTrapData>();
    json->collision = collision;
    json->level = level;
    json->modelId = modelId;
    json->type = type;
    json->size = size;
    json->corridors = GetCorridorsArray();
    return json;
}

JsonObject* SegmentTrapData::GetJsonObject() {
    return GetJsonObjectMutable().get();
}

void SegmentTrapData::Reset() {
    const Vec3 zero{0, 0, 0};
    trapPosition = trapForward = extremeLeftAnchor = centerLeftAnchor = centerRightAnchor = extremeRightAnchor =
        centerAnchor = leftAnchor = rightAnchor = zero;
    modelId = 0;
    shortId.clear();
    fullId.clear();
    level = 0;
    size = 0;
    type = SegmentTrapType::NONE;
    collision = SegmentTrapCollisionType::NONE;
    isPlaced = false;
    corridors.Clear();
    json.reset();
    GameElement::Reset();
}

void SegmentTrapData::Dispose() {
    TrapDataPool::ReleasePooledObject(this);
    json.reset();
    GameElement::Dispose();
}

// Decor

void SegmentDecorData::InitGameElement(int decorLevel, int decorModel, std::string decorName, float x, float y,
                                       float xRot, float yRot, float zRot) {
    if (isInit)
        return;
    level = decorLevel;
    modelId = std::max(decorModel, 0);
    name = std::move(decorName);
    xFromAnchor = x;
    yFromAnchor = y;
    xRotFromForward = xRot;
    yRotFromForward = yRot;
    zRotFromForward = zRot;
    isInit = true;
}

void SegmentDecorData::SetName(std::string newName) {
    if (!newName.empty())
        name = std::move(newName);
}

void SegmentDecorData::SetAlignementAnchors(const Vec3& anchor, const Vec3& normal, const Vec3& roadForward,
                                            bool notify) {
    position = anchor + normal * xFromAnchor + Axis::UP * yFromAnchor;
    forward = FromEuler({xRotFromForward, yRotFromForward, zRotFromForward}) * roadForward;
    if (notify)
        DispatchEvent(EVT_DID_REFRESH_DECOR_POSITION);
}

std::shared_ptr<JsonDecorData> SegmentDecorData::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    auto json = std::make_shared<JsonDecorData>();
    json->xFromAnchor = xFromAnchor;
    json->yFromAnchor = yFromAnchor;
    json->xRotFromForward = xRotFromForward;
    json->yRotFromForward = yRotFromForward;
    json->zRotFromForward = zRotFromForward;
    json->level = level;
    json->modelId = modelId;
    json->name = name;
    return json;
}

void SegmentDecorData::Reset() {
    level = modelId = 0;
    name.clear();
    xFromAnchor = yFromAnchor = xRotFromForward = yRotFromForward = zRotFromForward = 0;
    position = {0, 0, 0};
    forward = Axis::FORWARD;
    GameElement::Reset();
}

} // namespace Tarvo
