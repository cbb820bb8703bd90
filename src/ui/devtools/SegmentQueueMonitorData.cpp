/*
 * Keeps lists of segment ids, one for each supported pair of game mode and content type, and finds
 * the list for a given pair. GetIdList maps the pair to the member that holds its list, and
 * SaveIdList writes through that same lookup, so the two agree on which pairs exist. Describe
 * hands the same members to Fields, each under a key equal to its member name.
 */
#include "ui/devtools/SegmentQueueMonitorData.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

void SegmentQueueMonitorData::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("chosen_ENDLESS_NORMAL", chosen_ENDLESS_NORMAL);
    fields("chosen_ENDLESS_ROAD_INIT", chosen_ENDLESS_ROAD_INIT);
    fields("chosen_ENDLESS_CHALLENGE_ARRIVAL", chosen_ENDLESS_CHALLENGE_ARRIVAL);
    fields("chosen_ENDLESS_COIN_REWARD", chosen_ENDLESS_COIN_REWARD);
    fields("chosen_ENDLESS_SPEED_REWARD", chosen_ENDLESS_SPEED_REWARD);
    fields("chosen_ENDLESS_PLATFORM_2D", chosen_ENDLESS_PLATFORM_2D);
    fields("chosen_ENDLESS_GAP_2D", chosen_ENDLESS_GAP_2D);
    fields("chosen_ENDLESS_GAP_3D", chosen_ENDLESS_GAP_3D);
    fields("chosen_CHALLENGE_NORMAL", chosen_CHALLENGE_NORMAL);
    fields("chosen_CHALLENGE_ROAD_INIT", chosen_CHALLENGE_ROAD_INIT);
    fields("chosen_CHALLENGE_CHALLENGE_ARRIVAL", chosen_CHALLENGE_CHALLENGE_ARRIVAL);
    fields("chosen_CHALLENGE_COIN_REWARD", chosen_CHALLENGE_COIN_REWARD);
    fields("chosen_CHALLENGE_SPEED_REWARD", chosen_CHALLENGE_SPEED_REWARD);
    fields("chosen_CHALLENGE_PLATFORM_2D", chosen_CHALLENGE_PLATFORM_2D);
    fields("chosen_CHALLENGE_GAP_2D", chosen_CHALLENGE_GAP_2D);
    fields("chosen_CHALLENGE_GAP_3D", chosen_CHALLENGE_GAP_3D);
}

// Returns the address of the member itself, not a copy, so edits through the pointer change this
// object's data and the pointer is valid only as long as the object. NORMAL with GAP_2D gives
// &chosen_ENDLESS_GAP_2D; a pair without a list gives null, which callers must check.
std::vector<std::string>* SegmentQueueMonitorData::GetIdList(TarvoGameMode mode, SegmentContentType type) {
    const bool endless = mode == TarvoGameMode::NORMAL;
    if (!endless && mode != TarvoGameMode::CHALLENGE)
        return nullptr;
    switch (type) {
    case SegmentContentType::NORMAL:
        return endless ? &chosen_ENDLESS_NORMAL : &chosen_CHALLENGE_NORMAL;
    case SegmentContentType::ROAD_INIT:
        return endless ? &chosen_ENDLESS_ROAD_INIT : &chosen_CHALLENGE_ROAD_INIT;
    case SegmentContentType::CHALLENGE_ARRIVAL:
        return endless ? &chosen_ENDLESS_CHALLENGE_ARRIVAL : &chosen_CHALLENGE_CHALLENGE_ARRIVAL;
    case SegmentContentType::COIN_REWARD:
        return endless ? &chosen_ENDLESS_COIN_REWARD : &chosen_CHALLENGE_COIN_REWARD;
    case SegmentContentType::SPEED_REWARD:
        return endless ? &chosen_ENDLESS_SPEED_REWARD : &chosen_CHALLENGE_SPEED_REWARD;
    case SegmentContentType::PLATFORM_2D:
        return endless ? &chosen_ENDLESS_PLATFORM_2D : &chosen_CHALLENGE_PLATFORM_2D;
    case SegmentContentType::GAP_3D:
        return endless ? &chosen_ENDLESS_GAP_3D : &chosen_CHALLENGE_GAP_3D;
    case SegmentContentType::GAP_2D:
        return endless ? &chosen_ENDLESS_GAP_2D : &chosen_CHALLENGE_GAP_2D;
    }
    return nullptr;
}

// Replaces the whole list rather than appending to it. For a pair without a list, the argument is
// dropped silently.
void SegmentQueueMonitorData::SaveIdList(TarvoGameMode mode, SegmentContentType type, std::vector<std::string> list) {
    if (std::vector<std::string>* stored = GetIdList(mode, type))
        *stored = std::move(list);
}

} // namespace Tarvo
