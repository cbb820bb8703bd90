#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Object.h"

namespace Tarvo {

/// A component that offers this is told how each start-up phase goes, if it exists when the phase begins.
class IGameInitProgressAware : public virtual Object {
public:
    virtual void OnGameInitStart() = 0;
    virtual void OnGameInitProgress(float ratio, std::string_view text) = 0;
    virtual void OnGameInitEnd() = 0;
};

/// The request to leave the start scene.
struct GameInitEvent : IEventData {
    static constexpr std::string_view EVT_CTR_ON_END_GAME_INIT = "EVT_CTR_ON_END_GAME_INIT";
};

} // namespace Tarvo
