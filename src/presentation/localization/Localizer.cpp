/*
 * Passes language choice and text lookup on to the shared Translations, keeping only the device's
 * supported language for itself. On top of that it parses two kinds of backend text, time spans
 * and default player names, and rebuilds them from translated labels. Input that does not match
 * the expected form comes back unchanged.
 */
#include "presentation/localization/Localizer.h"

#include "engine/base/Log.h"
#include "engine/text/Translations.h"
#include "presentation/LazySingleton.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Tarvo {

namespace {

/// What the backend names a player who has not chosen a name, before the player's number; and the word in each
/// language.
constexpr std::string_view BACKEND_DEFAULT_NAME = "Recruit ";
constexpr std::string_view DEFAULT_NAME_KEY = "LABEL_DEFAULT_NAME";

bool isNumber(std::string_view text) {
    // The cast matters for bytes of non-ASCII text, which can be negative as char and are then
    // undefined input for isdigit.
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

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
    // This is a view and not a copy, so the name it refers to must outlive it.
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

std::string Localizer::LocalizeTimeSpan(std::string_view span) const {
    // Each form that the date service writes, by its units, with its text.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> FORMS{
        {{"dhm", "LABEL_TIME_SPAN_DAYS"},
         {"hms", "LABEL_TIME_SPAN_HOURS"},
         {"ms", "LABEL_TIME_SPAN_MINUTES"},
         {"s", "LABEL_TIME_SPAN_SECONDS"}}};
    static constexpr std::array<std::pair<char, std::string_view>, 4> PARAMETERS{
        {{'d', "DAYS"}, {'h', "HOURS"}, {'m', "MINUTES"}, {'s', "SECONDS"}}};
    // Each pass of the loop takes one number and its unit letter. "3h5m9s" gives HOURS = 3,
    // MINUTES = 5, SECONDS = 9 and the units "hms", which select LABEL_TIME_SPAN_HOURS.
    TextParameters parameters;
    std::string units;
    for (std::string_view rest = span; !rest.empty();) {
        const size_t digits = rest.find_first_not_of("0123456789");
        // Zero means a unit without a number, npos a number without a unit.
        if (digits == 0 || digits == std::string_view::npos)
            return std::string(span);
        const auto unit = std::ranges::find(PARAMETERS, rest[digits], &std::pair<char, std::string_view>::first);
        if (unit == PARAMETERS.end())
            return std::string(span);
        parameters[std::string(unit->second)] = rest.substr(0, digits);
        units += rest[digits];
        rest.remove_prefix(digits + 1);
    }
    // The units must match a form exactly, in order: "2h" gives "h" and "5m3h" gives "mh", so both
    // are returned as they came, as is an empty span.
    const auto form = std::ranges::find(FORMS, units, &std::pair<std::string_view, std::string_view>::first);
    return form == FORMS.end() ? std::string(span) : Localize(form->second, SourceOf(parameters));
}

std::string Localizer::LocalizePlayerName(std::string_view name) const {
    // The rest must be all digits, so "Recruit Bob" and a bare "Recruit " count as chosen names
    // and stay untranslated.
    if (!name.starts_with(BACKEND_DEFAULT_NAME) || !isNumber(name.substr(BACKEND_DEFAULT_NAME.size())))
        return std::string(name);
    return Localize(DEFAULT_NAME_KEY) + " " + std::string(name.substr(BACKEND_DEFAULT_NAME.size()));
}

} // namespace Tarvo
