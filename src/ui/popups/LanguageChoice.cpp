/*
 * Sends the picked language through the command dispatcher when the game has started, and
 * otherwise sets it on the localizer directly.
 */
#include "ui/popups/LanguageChoice.h"

#include "core/game/CoreGame.h"
#include "presentation/api/LocalizationEvent.h"
#include "presentation/localization/Localizer.h"

namespace Tarvo {

bool ChooseLanguage(std::string_view languageName, IEventDispatcher* commandDispatcher) {
    const Handle<Localizer> localizer = Localizer::Instance();
    if (!CoreGame::IS_STARTED() || !commandDispatcher) {
        localizer->SetLanguage(languageName);
        return false;
    }
    LocalizationEvent event;
    event.LanguageName = languageName;
    // True when the pick equals the device's own language as the localizer validates it, even
    // though the player chose it by hand.
    event.SystemLanguage = localizer->ValidSystemLanguage() == languageName;
    commandDispatcher->DispatchEvent(LocalizationEvent::EVT_CTR_CHANGE_LANGUAGE, event);
    return true;
}

} // namespace Tarvo
