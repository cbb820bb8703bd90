/*
 * Holds the content of one lane of a fragment and answers questions about place and trap by asking
 * the parent fragment, with its own lane as the key. Positions and traps are not cached here, so
 * the answers follow the parent. A lane starts either from plain values or from a JSON record, and
 * the second way also listens to the parent and sends its position events on. Reset undoes both
 * the listening and the link, after which the queries give neutral defaults.
 */
#include "content/fragments/FragmentSubdivision.h"

#include "content/api/SegmentContentEvent.h"
#include "content/db/JsonSegmentContentData.h"
#include "content/fragments/SegmentContentFragment.h"
#include "engine/base/Log.h"

namespace Tarvo {

void FragmentSubdivision::InitGameElement(const Handle<SegmentContentFragment>& parent, SubdivisionCorridor lane,
                                          int difficulty, SubdivisionPath onPath) {
    if (!parent) {
        Log::Error("Error : could not init subdivision with null parent fragment. Aborting.");
        return;
    }
    // A second init is ignored without a log line; Reset must come first for the record to take a
    // new parent or lane.
    if (isInit)
        return;
    parentFragment = parent;
    corridor = lane;
    subdivisionDifficulty = difficulty;
    path = onPath;
    isInit = true;
}

void FragmentSubdivision::InitGameElement(const Handle<SegmentContentFragment>& parent,
                                          const JsonFragmentSubdivision* record, bool mirror) {
    if (!parent) {
        Log::Error("Error : could not init subdivision with null parent fragment. Aborting.");
        return;
    }
    if (!record) {
        Log::Error("Error : could not init subdivision with null json. Aborting.");
        return;
    }
    if (isInit)
        return;
    parentFragment = parent;
    // Placed after the isInit test, so repeated calls do not register the listener again. Reset
    // takes it off.
    parent->AddEventListener(SegmentContentEvent::EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT, this,
                             &FragmentSubdivision::redispatchEvent);
    // The swapped lane is what gets stored, so a mirrored LEFT record is later queried, and
    // written back to JSON, as RIGHT.
    corridor = mirror ? Mirrored(record->corridor) : record->corridor;
    subdivisionDifficulty = 0;
    path = record->path;
    coinType = record->coinType;
    speederType = record->speederType;
    isInit = true;
}

// Gives -1 without a parent, that is before init and after Reset.
std::int64_t FragmentSubdivision::SegmentUID() const {
    return parentFragment ? parentFragment->SegmentUID() : -1;
}

std::int64_t FragmentSubdivision::FragmentUID() const {
    return parentFragment ? parentFragment->UniqueId() : -1;
}

// Falls back to 0 without a parent, unlike the two ids, which give -1.
int FragmentSubdivision::FragmentIndex() const {
    return parentFragment ? parentFragment->FragmentIndex() : 0;
}

Vec3 FragmentSubdivision::CentralPosition() const {
    return parentFragment ? parentFragment->GetCenterPosition(corridor) : Vec3{0, 0, 0};
}

Vec3 FragmentSubdivision::LeftPosition() const {
    return parentFragment ? parentFragment->GetLeftPosition(corridor) : Vec3{0, 0, 0};
}

Vec3 FragmentSubdivision::RightPosition() const {
    return parentFragment ? parentFragment->GetRightPosition(corridor) : Vec3{0, 0, 0};
}

Vec3 FragmentSubdivision::Forward() const {
    return parentFragment ? parentFragment->GetForward(corridor) : Axis::FORWARD;
}

Handle<ISegmentTrapData> FragmentSubdivision::GetTrap() const {
    return GetTrapMutable();
}

Handle<SegmentTrapData> FragmentSubdivision::GetTrapMutable() const {
    // A lane of NONE has no place in the fragment, so the parent is not asked.
    if (corridor == SubdivisionCorridor::NONE || !parentFragment)
        return nullptr;
    return parentFragment->GetTrapMutable(corridor);
}

std::shared_ptr<JsonFragmentSubdivision> FragmentSubdivision::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    // The member keeps the record alive for GetJsonObject, whose raw pointer lasts until the next
    // call or Reset. Difficulty is not written, and an init from a record sets it to 0.
    json = std::make_shared<JsonFragmentSubdivision>();
    json->coinType = coinType;
    json->speederType = speederType;
    json->corridor = corridor;
    return json;
}

JsonObject* FragmentSubdivision::GetJsonObject() {
    return GetJsonObjectMutable().get();
}

void FragmentSubdivision::Reset() {
    speederType = SegmentSpeederType::NONE;
    corridor = SubdivisionCorridor::NONE;
    coinType = Tarvo::CoinType::NONE;
    subdivisionDifficulty = 0;
    path = SubdivisionPath::NONE;
    // Has to run before the parent is cleared, as the parent is needed to remove the listener.
    // Otherwise the old fragment would go on sending its events through a lane that has been reset
    // and perhaps reused elsewhere.
    if (parentFragment)
        parentFragment->RemoveEventListener(SegmentContentEvent::EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT, this,
                                            &FragmentSubdivision::redispatchEvent);
    parentFragment = nullptr;
    json.reset();
    GameElement::Reset();
}

void FragmentSubdivision::Dispose() {
    FragmentSubdivisionPool::ReleasePooledObject(this);
    json.reset();
    GameElement::Dispose();
}

} // namespace Tarvo
