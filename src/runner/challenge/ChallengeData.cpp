/*
 * Turns a challenge's fixed slots into one concrete road. A refresh draws a candidate for each
 * slot, queues the ids in slot order and adds up their lengths; the ids are then taken from the
 * front one at a time until the queue is empty. The length figures describe the whole draw and do
 * not shrink as ids are taken. Index arguments out of range are ignored by the edits and clamped
 * by the lookups.
 */
#include "runner/challenge/ChallengeData.h"

#include "engine/scene/Engine.h"

#include <algorithm>

namespace Tarvo {
namespace {

bool IsWithin(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

// Needs a count of at least 1, since at 0 the bounds would be 0 and -1, which std::clamp does not
// allow; callers test for an empty list first. With 3 items, -1 gives 0 and 7 gives 2.
int Clamped(int index, size_t count) {
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

} // namespace

void SegmentChallengeData::AddSegmentId() {
    data.push_back({"EMPTY", 0});
}

void SegmentChallengeData::DeleteSegmentIdAtIndex(int index) {
    if (IsWithin(index, data.size()))
        data.erase(data.begin() + index);
}

void SegmentChallengeData::SetIdAtIndex(int index, std::string id) {
    if (IsWithin(index, data.size()))
        data[index].id = std::move(id);
}

void SegmentChallengeData::SetLengthAtIndex(int index, float length) {
    if (!IsWithin(index, data.size()))
        return;
    data[index].length = length;
    minLength = std::ranges::min(data, {}, &SegmentIdData::length).length;
}

std::string SegmentChallengeData::GetRandomId() const {
    return data.empty() ? std::string() : data[SharedRandom().Range(0, IdsCount())].id;
}

std::string SegmentChallengeData::GetId(int index) const {
    return data.empty() ? std::string() : data[Clamped(index, data.size())].id;
}

float SegmentChallengeData::GetLength(int index) const {
    return data.empty() ? 0 : data[Clamped(index, data.size())].length;
}

std::string ChallengeData::DequeueId() {
    // An empty id also stands for a slot without candidates, so only QueueRemainingCount tells
    // whether the queue has run out.
    if (!idQueue || idQueue->empty())
        return {};
    std::string id = std::move(idQueue->front());
    idQueue->pop_front();
    return id;
}

bool ChallengeData::NeedForceDequeueNextId(std::string_view id) const {
    if (id.empty() || !forceLoadNextIds)
        return false;
    return std::ranges::find(*forceLoadNextIds, id) != forceLoadNextIds->end();
}

void ChallengeData::RefreshIdQueue() {
    if (segments.empty())
        return;
    if (!idQueue)
        idQueue.emplace();
    idQueue->clear();
    idQueueLength = 0;
    for (const SegmentChallengeData& slot : segments) {
        // Cleared for each slot so that the last one decides: draws of 100, 80 and 40 give a total
        // of 220, an arrival of 40 and 180 before it.
        arrivalLength = 0;
        if (slot.data.empty()) {
            // Keeps one queue entry per slot, so the remaining count matches the slot count after
            // a refresh.
            idQueue->emplace_back();
            continue;
        }
        const SegmentIdData& drawn = slot.data[SharedRandom().Range(0, slot.IdsCount())];
        idQueue->push_back(drawn.id);
        idQueueLength += drawn.length;
        arrivalLength = drawn.length;
        if (slot.forceLoadNextId) {
            if (!forceLoadNextIds)
                forceLoadNextIds.emplace();
            forceLoadNextIds->push_back(drawn.id);
        }
    }
    // The factor is used as a plain ratio: 0.5 of a 220 metre road gives 110.
    maxSpeedLengthReach = challengeMaxSpeedPercentage * idQueueLength;
}

void ChallengeData::Reset() {
    idQueue.reset();
    forceLoadNextIds.reset();
    idQueueLength = 0;
    arrivalLength = 0;
    maxSpeedLengthReach = 0;
}

SegmentChallengeData* ChallengeData::GetSegmentData(int index) {
    return segments.empty() ? nullptr : &segments[Clamped(index, segments.size())];
}

void ChallengeData::DeleteSegmentDataAtIndex(int index) {
    if (IsWithin(index, segments.size()))
        segments.erase(segments.begin() + index);
}

void ChallengeData::RefreshChallengeMinLength() {
    challengeMinLength = 0;
    for (const SegmentChallengeData& slot : segments)
        challengeMinLength += slot.minLength;
}

} // namespace Tarvo
