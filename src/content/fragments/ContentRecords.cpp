/*
 * Works out where a fragment's three lanes lie, and keeps the trap and decor records whose ids are
 * built from, and parsed back into, their level, model and, for traps, type, collision and size.
 * An init fills the fields, has the ids made from them, and only then marks the record as init;
 * when the ids fail, the record goes back to its pool instead. For traps, a change of lanes feeds
 * the size, which in turn feeds the ids. For decor, a change of anchors, offsets or rotations
 * recomputes the position. The placed flag must be down for any id to be rebuilt.
 */
#include "content/fragments/ContentRecords.h"

#include "content/db/JsonSegmentContentData.h"
#include "core/text/EnumExtensions.h"
#include "engine/base/Log.h"

#include <charconv>

namespace Tarvo {

namespace {

// Cuts at every separator and keeps empty parts, so "DE__7" gives "DE", "" and "7", and an empty
// text gives one empty part. The result therefore has at least one part, and callers need only
// check the count before they index further.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // On the last part end is npos, so the length is huge and substr cuts it down to what is
        // left of the text.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The lane's centre in lane widths from the fragment's centre, negative to the left along the
// normal. Anything but LEFT and CENTER, NONE included, counts as the right lane.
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

// With lanes 2 wide and a unit normal, LEFT lies at -2, CENTER at 0 and RIGHT at 2 from the
// central position.
Vec3 SegmentContentMath::GetSubdivisionPosition(SubdivisionCorridor corridor, const Vec3& centralPosition,
                                                const Vec3& normal, float fragmentThird) {
    return centralPosition + normal * (middleFactor(corridor) * fragmentThird);
}

Vec3 SegmentContentMath::GetSubdivisionLeftBorder(SubdivisionCorridor corridor, const Vec3& centralPosition,
                                                  const Vec3& normal, float fragmentThird, bool extreme) {
    // The three lanes span three widths around the centre, so the outermost border is one and a
    // half widths away. With a width of 2 the left borders are at -3, -1 and 1.
    float offset = corridor == SubdivisionCorridor::LEFT     ? fragmentThird * 3 * -0.5f
                   : corridor == SubdivisionCorridor::CENTER ? fragmentThird * -0.5f
                                                             : fragmentThird * 0.5f;
    // The shrink is towards the fragment's centre, not the lane's: the borders above become -2.7,
    // -0.9 and 0.9. Lanes that touch still touch, because the right borders are scaled by the same
    // factor; keep the two in step.
    if (!extreme)
        offset *= 0.9f;
    return centralPosition + normal * offset;
}

Vec3 SegmentContentMath::GetSubdivisionRightBorder(SubdivisionCorridor corridor, const Vec3& centralPosition,
                                                   const Vec3& normal, float fragmentThird, bool extreme) {
    // Each lane's right border is the next lane's left one: a width of 2 gives -1, 1 and 3, or
    // -0.9, 0.9 and 2.7 when not extreme.
    float offset = corridor == SubdivisionCorridor::LEFT     ? fragmentThird * -0.5f
                   : corridor == SubdivisionCorridor::CENTER ? fragmentThird * 0.5f
                                                             : fragmentThird * 3 * 0.5f;
    if (!extreme)
        offset *= 0.9f;
    return centralPosition + normal * offset;
}

std::string SegmentContentUtils::GetTrapShortId(SegmentTrapType trapType, SegmentTrapCollisionType collisionType,
                                                int trapLevel, int trapSize) {
    // An empty id is the failure signal that the long id and refreshIds both test for.
    if (trapType == SegmentTrapType::NONE || collisionType == SegmentTrapCollisionType::NONE)
        return {};
    // Level and size are limited in the text only, not in the caller's values: level -2 with size
    // 5 ends in "_0_3".
    return fmt::format("{}_{}_{}_{}", NameOf(trapType), NameOf(collisionType), trapLevel < 1 ? 0 : trapLevel,
                       std::clamp(trapSize, 0, 3));
}

std::string SegmentContentUtils::GetTrapLongId(SegmentTrapType trapType, SegmentTrapCollisionType collisionType,
                                               int trapLevel, int trapSize, int modelId) {
    return GetTrapLongId(GetTrapShortId(trapType, collisionType, trapLevel, trapSize), modelId);
}

// A model below 1 is written as 0, so "JUMPABLE_GAMEOVER_1_1" with model -4 becomes
// "JUMPABLE_GAMEOVER_1_1_0".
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
    // A provisional size, so that ids can be built before any lane is known; addLanes replaces it
    // with the real count.
    size = 1;
    type = trapType;
    collision = trapCollision;
    modelId = trapModel;
    // Must come before refreshIds, which refuses to work on a placed trap.
    isPlaced = false;
    if (!refreshIds()) {
        Log::Error("Could not make trap ID because of inconsitant data. Could not init trap. Releasing and aborting.");
        // The record is the pool's again after this call, so return at once. isInit is still
        // false, which is how the caller learns of the failure.
        TrapDataPool::ReleasePooledObject(this);
        return;
    }
    // Set whatever becomes of the lanes: a collection of four is refused with a warning, and the
    // trap stays init with size 1 and no lanes.
    isInit = true;
    if (!lanes.empty())
        addLanes(lanes);
}

void SegmentTrapData::InitGameElement(std::string_view trapId,
                                      std::optional<std::span<const SubdivisionCorridor>> lanes) {
    if (isInit)
        return;
    isPlaced = false;
    if (!refreshFromId(trapId)) {
        Log::Error("Incorrect Trap ID. Could not init trap. Releasing and aborting.");
        TrapDataPool::ReleasePooledObject(this);
        return;
    }
    isInit = true;
    // The lanes win over the size in the id: "JUMPABLE_GAMEOVER_1_2" with only LEFT ends up with
    // size 1 and an id ending in "_1_1". Without lanes the size from the id stands, but the trap
    // cannot be serialized until it gets some.
    if (lanes && !lanes->empty())
        addLanes(lanes);
}

// Parses into locals first and writes the fields only once type, collision, level and size are all
// good, so a bad id leaves the record as it was.
bool SegmentTrapData::refreshFromId(std::string_view trapId) {
    if (isPlaced) {
        Log::Warning("Trying to refresh the trap data from a trap id whil the trap is already placed. Id AND data are "
                     "fixed after placement. Aborting");
        return false;
    }
    if (trapId.empty()) {
        Log::Warning("Trying to refresh trap data with a null id. Aborting");
        return false;
    }
    const std::vector<std::string> parts = splitAt(trapId, '_');
    const auto number = [](const std::string& text) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole part must be a number: "1a" stops early, an empty part has no digits and a
        // value too big for int reports an error, and all three give nullopt.
        if (error != std::errc{} || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return value;
    };
    std::optional<int> parsedLevel;
    std::optional<int> parsedSize;
    SegmentTrapType parsedType = SegmentTrapType::NONE;
    SegmentTrapCollisionType parsedCollision = SegmentTrapCollisionType::NONE;
    // Four parts make a short id and a fifth is the model; with fewer, the locals keep their
    // failing defaults and the check below refuses the id.
    if (parts.size() >= 4) {
        parsedType = EnumExtensions::ToEnum(parts[0], SegmentTrapType::NONE);
        parsedCollision = EnumExtensions::ToEnum(parts[1], SegmentTrapCollisionType::NONE);
        parsedLevel = number(parts[2]);
        parsedSize = number(parts[3]);
    }
    if (parsedType == SegmentTrapType::NONE || parsedCollision == SegmentTrapCollisionType::NONE || !parsedLevel ||
        !parsedSize) {
        Log::Warning("Could not refresh trap data from id {}. Aborting", trapId);
        return false;
    }
    level = *parsedLevel;
    size = *parsedSize;
    type = parsedType;
    collision = parsedCollision;
    // The model is optional, so a missing or unreadable fifth part means model 0 and does not fail
    // the id.
    modelId = parts.size() > 4 ? number(parts[4]).value_or(0) : 0;
    // The ids are rebuilt from the fields, not copied from the text, so a short id also gains its
    // full form: "JUMPABLE_GAMEOVER_1_1" yields "JUMPABLE_GAMEOVER_1_1_0".
    return refreshIds();
}

// Both ids are derived from type, collision, level, size and modelId, so a method that changes one
// of these calls this afterwards to keep them in step.
bool SegmentTrapData::refreshIds() {
    if (isPlaced) {
        Log::Warning("Trying to refresh the trap id whil the trap is already placed. Id is fixed after placement. "
                     "Aborting");
        return false;
    }
    shortId = SegmentContentUtils::GetTrapShortId(type, collision, level, size);
    if (shortId.empty()) {
        // Cleared together with the short id, so that the full id of earlier data does not outlive
        // it.
        fullId.clear();
        Log::Warning("Could not build trap id. Some information is lacking in the trap data. SETTING VALUES BACK TO "
                     "NULL AND ABORTING.");
        return false;
    }
    // Corrects the field as well as the text, so ModelId() agrees with the last part of the full
    // id.
    modelId = std::max(modelId, 0);
    fullId = SegmentContentUtils::GetTrapLongId(shortId, modelId);
    return true;
}

bool SegmentTrapData::AddCorridors(std::optional<std::span<const SubdivisionCorridor>> lanes) {
    if (!isInit)
        return false;
    return addLanes(lanes);
}

bool SegmentTrapData::SetCorridors(std::optional<std::span<const SubdivisionCorridor>> lanes) {
    if (isPlaced) {
        Log::Warning("Warning : trying to add corridors to a trap data while it has already been placed. Aborting.");
        return false;
    }
    if (!isInit) {
        Log::Warning("Warning : trying to add corridors to a trap data while it is not init. Aborting.");
        return false;
    }
    // Lets addLanes log the reason and return false before anything is cleared, so a refused
    // collection leaves the old lanes in place.
    if (!lanes || lanes->empty() || lanes->size() > 3)
        return addLanes(lanes);
    corridors.Clear();
    return addLanes(lanes);
}

void SegmentTrapData::ClearCorridors() {
    if (isPlaced) {
        Log::Warning(
            "Warning : trying to clear corridors from a trap data while it has already been placed. Aborting.");
        return;
    }
    if (!isInit) {
        Log::Warning("Warning : trying to clear corridors from a trap data while it is not init. Aborting.");
        return;
    }
    corridors.Clear();
    size = 1;
}

void SegmentTrapData::SetModel(int model) {
    if (!isInit)
        return;
    // A model of 14 is stored as 10, and the full id of a trap that is not placed then ends in
    // "_10".
    modelId = std::clamp(model, 0, 10);
    refreshIds();
}

// Adds to the lanes already held; SetCorridors clears them first when it means to replace them.
// The limit of three is on the collection as passed, before repeats are dropped, so LEFT, LEFT,
// CENTER, RIGHT is refused although it names three lanes.
bool SegmentTrapData::addLanes(std::optional<std::span<const SubdivisionCorridor>> lanes) {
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
    // Counts all lanes held, not just the new ones: a trap on LEFT that is given LEFT and CENTER
    // gets size 2. The size is part of both ids, hence the refresh after it.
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
    // Sent last, so that listeners read the new anchors.
    if (dispatch)
        DispatchEvent(EVT_DID_REFRESH_TRAP_POSITION);
}

std::shared_ptr<JsonTrapData> SegmentTrapData::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    // Happens after an init without lanes and after ClearCorridors, which leaves the size at 1.
    if (corridors.Empty()) {
        Log::Error("Could not serialize trap. Trap is not set on any corridor.");
        return nullptr;
    }
    if (corridors.Count() != size) {
        Log::Error("Could not serialize trap. Trap data is corrupted. {} corridors and size is {}", corridors.Count(),
                   size);
        return nullptr;
    }
    // The member shares ownership with the caller, which keeps the raw pointer from GetJsonObject
    // valid until the next record is made or this one is reset.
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

// Puts back the values of a newly built record, so nothing of the last trap shows up when the pool
// hands this one out again. A caller that still holds the JSON record keeps it, as only this
// object's share is dropped.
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
    modelId = decorModel;
    name = std::move(decorName);
    // makeFullId refuses a placed item, so the flag goes down first.
    isPlaced = false;
    if (!makeFullId()) {
        Log::Error(
            "Could not make decor ID because of inconsitant data. Could not init decor. Releasing and aborting.");
        DecorDataPool::ReleasePooledObject(this);
        return;
    }
    // Has to follow makeFullId, since the id is the fallback: level 1 and model 7 without a name
    // give "DE_1_7".
    if (name.empty())
        name = fullId;
    xFromAnchor = x;
    yFromAnchor = y;
    xRotFromForward = xRot;
    yRotFromForward = yRot;
    zRotFromForward = zRot;
    // Sends no notice, because the item is not init yet and its anchors may still be to come.
    refreshPositionAndForward(false);
    isInit = true;
}

void SegmentDecorData::InitGameElement(std::string_view id) {
    if (isInit)
        return;
    isPlaced = false;
    // Only level, model, id and name come from the id. The offsets and rotations are left alone,
    // and the position is first worked out when an anchor, offset or rotation is set.
    if (!id.empty() && setFullId(id)) {
        name = fullId;
        isInit = true;
        return;
    }
    Log::Error("Incorrect Decor ID. Could not init decor element. Releasing and aborting.");
    DecorDataPool::ReleasePooledObject(this);
}

bool SegmentDecorData::setFullId(std::string_view text) {
    if (isPlaced) {
        Log::Warning("Trying to refresh the decor data from a decor id while the decor element is already placed. Id "
                     "AND data are fixed after placement. Aborting");
        return false;
    }
    if (text.empty()) {
        Log::Warning("Trying to refresh decor data with an empty id. Aborting");
        return false;
    }
    const std::vector<std::string> parts = splitAt(text, '_');
    const auto number = [](const std::string& part) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size())
            return std::nullopt;
        return value;
    };
    // Parts after the third are ignored. Both numbers must parse before either field is written,
    // so a failed id changes nothing.
    const std::optional<int> parsedLevel = parts.size() >= 3 ? number(parts[1]) : std::nullopt;
    const std::optional<int> parsedModel = parts.size() >= 3 ? number(parts[2]) : std::nullopt;
    if (!parsedLevel || !parsedModel) {
        Log::Warning("Could not refresh decor data from id {}. Aborting", text);
        return false;
    }
    level = *parsedLevel;
    modelId = *parsedModel;
    // Writes the id afresh with the "DE" prefix, so "X_1_7" is stored as "DE_1_7".
    return makeFullId();
}

bool SegmentDecorData::makeFullId() {
    if (isPlaced) {
        Log::Warning("Trying to refresh the decor id while the decor element is already placed. Id AND data are fixed "
                     "after placement. Aborting");
        return false;
    }
    fullId = fmt::format("DE_{}_{}", level, modelId);
    return true;
}

void SegmentDecorData::SetName(std::string newName) {
    if (!newName.empty())
        name = std::move(newName);
}

void SegmentDecorData::SetAlignementAnchors(const Vec3& anchor, const Vec3& anchorNormal, const Vec3& anchorForward,
                                            bool notify) {
    alignementAnchor = anchor;
    normal = anchorNormal;
    roadForward = anchorForward;
    refreshPositionAndForward(notify);
}

// Shared by the five offset and rotation setters. The comparison is exact, so even a tiny
// difference recomputes the position and, if asked, sends the notice.
template <class Value>
void SegmentDecorData::setIfChanged(Value& field, Value value, bool notify) {
    if (field == value)
        return;
    field = value;
    refreshPositionAndForward(notify);
}

void SegmentDecorData::SetXDistanceFromAnchor(float distance, bool notify) {
    setIfChanged(xFromAnchor, distance, notify);
}

void SegmentDecorData::SetYDistanceFromAnchor(float distance, bool notify) {
    setIfChanged(yFromAnchor, distance, notify);
}

void SegmentDecorData::SetXRotationFromForward(float degrees, bool notify) {
    setIfChanged(xRotFromForward, degrees, notify);
}

void SegmentDecorData::SetYRotationFromForward(float degrees, bool notify) {
    setIfChanged(yRotFromForward, degrees, notify);
}

void SegmentDecorData::SetZRotationFromForward(float degrees, bool notify) {
    setIfChanged(zRotFromForward, degrees, notify);
}

// Derives position, forward and total rotation from the anchors and offsets; whatever changes one
// of those inputs must call this. Forward points from the anchor out to the item, and Forward()
// returns its opposite, so the item faces back to the anchor.
void SegmentDecorData::refreshPositionAndForward(bool notify) {
    const Vec3 side = normal * xFromAnchor;
    forward = Normalized(side);
    // With no sideways offset there is no side to face, so the road's direction is used.
    if (forward == Vec3{0, 0, 0})
        forward = roadForward;
    // The sign of x is already in forward, hence the absolute value. With normal (1, 0, 0) and x =
    // -3, forward is (-1, 0, 0) and the item lies 3 to the negative side; a signed x would put it
    // on the wrong one.
    position = alignementAnchor + forward * std::abs(xFromAnchor) + Axis::UP * yFromAnchor;
    totalRotFromForward = {xRotFromForward, yRotFromForward, zRotFromForward};
    if (notify)
        DispatchEvent(EVT_DID_REFRESH_DECOR_POSITION);
}

std::shared_ptr<JsonDecorData> SegmentDecorData::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    // Holds what the full init takes: level, model, name, offsets and rotations. The anchors and
    // the placed flag are not written, so they must be set again on a record built from it.
    json = std::make_shared<JsonDecorData>();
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
    fullId.clear();
    level = modelId = 0;
    name.clear();
    isPlaced = false;
    position = {0, 0, 0};
    forward = Axis::FORWARD;
    alignementAnchor = {0, 0, 0};
    roadForward = {1, 1, 1};
    totalRotFromForward = {0, 0, 0};
    xFromAnchor = yFromAnchor = xRotFromForward = yRotFromForward = zRotFromForward = 0;
    // With a zero normal the side vector is zero too, so forward follows the road until
    // SetAlignementAnchors supplies a real normal.
    normal = {0, 0, 0};
    json.reset();
    GameElement::Reset();
}

} // namespace Tarvo
