/*
 * Applies a language on two events, start-up and the player's change, and stores the result if
 * there is a backup provider. The device's language is refreshed first because both paths may fall
 * back on it.
 */
#include "presentation/localization/CmdDetectLanguage.h"

#include "presentation/localization/Localizer.h"
#include "services/api/IBackupProvider.h"
#include "services/api/UserBackupTags.h"

namespace Tarvo {

CmdDetectLanguage::CmdDetectLanguage(Handle<IBackupProvider> backup)
    : backup(std::move(backup)), localizer(Localizer::Instance()) {}

void CmdDetectLanguage::HandleEvent(std::string_view type, IEventData* data) {
    localizer->RefreshSystemLanguage();
    if (type == LocalizationEvent::EVT_CTR_LANGUAGE_STARTUP) {
        localizer->SetLanguage(storedLanguage());
    } else if (type == LocalizationEvent::EVT_CTR_CHANGE_LANGUAGE) {
        const auto* event = As<LocalizationEvent>(data);
        if (!event)
            return;
        // Storing this flag as well lets the next start-up follow the device again, even if its
        // language has changed since.
        const bool followsDevice = event->SystemLanguage;
        localizer->SetLanguage(followsDevice ? localizer->ValidSystemLanguage() : event->LanguageName);
        if (backup)
            backup->SaveToPrefs(followsDevice, PlayerPrefKeys::IS_USING_SYSTEM_LANGUAGE);
    }
    // Stores the name in force, not the one asked for, since an unsupported language leaves the
    // current one in place.
    if (backup)
        backup->SaveToPrefs(localizer->CurrentLanguageName(), PlayerPrefKeys::PREFRED_SYSTEM_LANGUAGE);
}

std::string CmdDetectLanguage::storedLanguage() const {
    // The flag defaults to true, so a player with nothing stored gets the device's language.
    if (!backup || backup->LoadBoolFromPrefs(PlayerPrefKeys::IS_USING_SYSTEM_LANGUAGE, true))
        return std::string(localizer->ValidSystemLanguage());
    return backup->LoadStringFromPrefs(PlayerPrefKeys::PREFRED_SYSTEM_LANGUAGE, localizer->ValidSystemLanguage());
}

void CmdDetectLanguage::Dispose() {
    CoreGameCommand::Dispose();
    backup = nullptr;
    localizer = nullptr;
}

} // namespace Tarvo
