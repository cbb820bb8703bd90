/*
 * Reads one flag from the player stats and sends one of two requests on the core dispatcher; a
 * missing provider counts as intro not seen.
 */
#include "core/game/CmdOnEndGameInit.h"

#include "flow/api/HubEvent.h"
#include "flow/api/IntroEvent.h"
#include "services/api/IPlayerStatsProvider.h"

namespace Tarvo {

void CmdOnEndGameInit::HandleEvent(std::string_view, IEventData*) {
    const bool hasSeenIntro = playerStats && playerStats->HasSeenIntro();
    coreGameCommandDispatcher->DispatchEvent(hasSeenIntro ? HubEvent::EVT_CTR_GO_TO_HUB
                                                          : IntroEvent::EVT_CTR_GO_TO_INTRO);
}

} // namespace Tarvo
