#pragma once

#include "content/api/ContentTypes.h"
#include "core/elements/GameElement.h"
#include "services/api/TarvoGameMode.h"

#include <string>
#include <vector>

namespace Tarvo {

/// The testers' chosen segment ids: one list per content type for NORMAL (the ENDLESS key) and for CHALLENGE. The
/// other modes have none.
class SegmentQueueMonitorData final : public AssetGameElement {
public:
    void Describe(Fields& fields) override;

    /// Empty for NONE, SPECIAL_0 or a type outside the enumeration.
    std::vector<std::string>* GetIdList(TarvoGameMode mode, SegmentContentType type);
    void SaveIdList(TarvoGameMode mode, SegmentContentType type, std::vector<std::string> list);

    std::vector<std::string> chosen_ENDLESS_NORMAL;
    std::vector<std::string> chosen_ENDLESS_ROAD_INIT;
    std::vector<std::string> chosen_ENDLESS_CHALLENGE_ARRIVAL;
    std::vector<std::string> chosen_ENDLESS_COIN_REWARD;
    std::vector<std::string> chosen_ENDLESS_SPEED_REWARD;
    std::vector<std::string> chosen_ENDLESS_PLATFORM_2D;
    std::vector<std::string> chosen_ENDLESS_GAP_2D;
    std::vector<std::string> chosen_ENDLESS_GAP_3D;
    std::vector<std::string> chosen_CHALLENGE_NORMAL;
    std::vector<std::string> chosen_CHALLENGE_ROAD_INIT;
    std::vector<std::string> chosen_CHALLENGE_CHALLENGE_ARRIVAL;
    std::vector<std::string> chosen_CHALLENGE_COIN_REWARD;
    std::vector<std::string> chosen_CHALLENGE_SPEED_REWARD;
    std::vector<std::string> chosen_CHALLENGE_PLATFORM_2D;
    std::vector<std::string> chosen_CHALLENGE_GAP_2D;
    std::vector<std::string> chosen_CHALLENGE_GAP_3D;
};

} // namespace Tarvo
