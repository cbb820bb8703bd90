#include "presentation/localization/Localizer.h"

#include "engine/base/Log.h"
#include "engine/text/Translations.h"
#include "presentation/LazySingleton.h"

namespace Tarvo {

Handle<Localizer> Localizer::Instance() {
    return &The<LazySingleton<Localizer>>().Get();
}

void Localizer::onWake() {
    RefreshSystemLanguage();
    Owner().KeepAcrossLoads();
}

void Localizer::Dispose() {
    The<LazySingleton<Localizer>>().Forget();
    ComponentDispatcher::Dispose();
}

void Localizer::RefreshSystemLanguage() {
    const Language* device = The<Translations>().DeviceLanguage();
    validSysLanguage = device ? device->name : std::string_view();
}

void Localizer::SetLanguage(std::string_view languageName) {
    if (!The<Translations>().SetLanguage(languageName))
        Log::Warning("{} is not available. Will not change the language.", languageName);
}

std::string_view Localizer::CurrentLanguageName() const {
    return The<Translations>().Current().name;
}

std::string_view Localizer::CurrentLanguageCode() const {
    return The<Translations>().Current().code;
}

std::string Localizer::Localize(std::string_view key, const ParameterSource& parameters,
                                std::string_view overrideLanguage) const {
    return The<Translations>().Translate(key, parameters, overrideLanguage);
}

} // namespace Tarvo
