#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/text/TextParameters.h"
#include "presentation/api/Keys.h"
#include "presentation/api/Languages.h"
#include "presentation/api/LocalizationEvent.h"

namespace Tarvo {

/// The game's one entry to translated texts. It is made on first use and survives scene loads.
class Localizer final : public ComponentDispatcher {
public:
    static Handle<Localizer> Instance();

    void Dispose() override;

    void RefreshSystemLanguage();
    /// The supported language that the device is set to; empty when there is none.
    std::string_view ValidSystemLanguage() const { return validSysLanguage; }
    bool SystemLanguageIsArabic() const { return validSysLanguage == Languages::ARABIC; }

    /// A language that is not supported gets a warning and changes nothing.
    void SetLanguage(std::string_view languageName);
    std::string_view CurrentLanguageName() const;
    std::string_view CurrentLanguageCode() const;

    /// The key itself when it has no text. Right-to-left texts need no fixing here: labels shape and order them.
    std::string Localize(std::string_view key, const ParameterSource& parameters = {},
                         std::string_view overrideLanguage = {}) const;
    /// A span as the date service writes it, as in "3h5m9s", with the same parts in the current language's units.
    /// Any other text is kept as it is.
    std::string LocalizeTimeSpan(std::string_view span) const;
    /// A name that the backend gave, "Recruit 12", with the current language's word; any other name as it is.
    std::string LocalizePlayerName(std::string_view name) const;

private:
    void onWake() override;

    std::string_view validSysLanguage;
};

} // namespace Tarvo
