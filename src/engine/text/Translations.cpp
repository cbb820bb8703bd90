/*
 * Loads the translated texts of all files into one table, keeps track of the language in use and
 * looks texts up. Each key has one slot per entry of LANGUAGES, and an empty slot counts as no
 * text. Only the constructor fills the table, so the views that Find and Keys return stay valid as
 * long as the object lives. Translate builds on Find and adds the fallback to the key, the logging
 * and the parameters.
 */
#include "engine/text/Translations.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/private/AsciiCase.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvo {

namespace {

size_t indexOf(const Language& language) {
    // Works by address, so the language must be an element of LANGUAGES itself, not a copy.
    return static_cast<size_t>(&language - LANGUAGES.data());
}

/// Capitals and digits, in two or more words joined by underscores, as every key of the texts is written.
bool readsLikeKey(std::string_view text) {
    const auto isWordCharacter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    // "PLAY_2" passes; "PLAY", "Play_now" and "A__B" do not.
    return text.find('_') != std::string_view::npos && !text.starts_with('_') && !text.ends_with('_') &&
           text.find("__") == std::string_view::npos &&
           std::ranges::all_of(text, [&](char c) { return c == '_' || isWordCharacter(c); });
}

} // namespace

const Language* FindLanguage(std::string_view nameOrCode) {
    // Both "fr_CA.UTF-8" and "fr:en" are cut to "fr".
    const std::string_view withoutRegion = nameOrCode.substr(0, nameOrCode.find_first_of(" (_-.@:"));
    for (const Language& language : LANGUAGES)
        if (EqualsIgnoringCase(withoutRegion, language.name) || EqualsIgnoringCase(withoutRegion, language.code))
            return &language;
    return nullptr;
}

Translations::Translations() {
    for (const std::string& file : The<Assets>().ListFiles("texts", ".json")) {
        // Errors are caught file by file, so a bad file does not keep the others from loading.
        // Entries read before its error stay.
        try {
            readFile(file);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}

void Translations::readFile(const std::string& file) {
    const Data table = The<Assets>().ReadJson(file);
    for (const auto& [key, entry] : table.AsRecord()) {
        // The first definition of a key wins, across files too.
        const auto [slot, isNew] = texts.try_emplace(key);
        if (!isNew) {
            Log::Error("{}: the key is already defined", entry.Place());
            continue;
        }
        for (const auto& [code, text] : entry.AsRecord()) {
            const Language* language = FindLanguage(code);
            // Fail must not return here, as the language is dereferenced next.
            if (!language)
                text.Fail("unknown language");
            slot->second[indexOf(*language)] = text.AsText();
        }
    }
}

bool Translations::SetLanguage(std::string_view language) {
    const Language* wanted = FindLanguage(language);
    if (wanted && wanted != current) {
        // Set before the signal, so that listeners already read the new language. Choosing the
        // current language again signals nothing but still returns true.
        current = wanted;
        languageChanged.CallGuarded();
    }
    return wanted != nullptr;
}

void Translations::SetDeviceLocale(std::string_view locale) {
    const std::string_view base = locale.substr(0, locale.find_first_of("._@"));
    // "C.UTF-8" has been cut to "C" and gives the default. An unsupported locale such as "de_DE"
    // makes the device language null and leaves the language in use alone.
    device = base.empty() || base == "C" || base == "POSIX" ? &LANGUAGES.front() : FindLanguage(locale);
    if (device)
        SetLanguage(device->name);
}

std::string Translations::SystemLocale() {
    // The first variable that is set and not empty wins.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

std::optional<std::string_view> Translations::Find(std::string_view key, std::string_view language) const {
    const Language* wanted = language.empty() ? current : FindLanguage(language);
    const auto found = texts.find(key);
    if (!wanted || found == texts.end() || found->second[indexOf(*wanted)].empty())
        return std::nullopt;
    return found->second[indexOf(*wanted)];
}

std::string Translations::Translate(std::string_view key, const ParameterSource& parameters,
                                    std::string_view language) const {
    const std::optional<std::string_view> text = Find(key, language);
    // The insertion comes last, so only keys about to be logged are remembered. A key that merely
    // lacks a text in this language is not logged.
    if (!text && !texts.contains(key) && readsLikeKey(key) && missingKeys.emplace(key).second)
        Log::Error("No file of texts/ holds the key {}: is one of them missing?", key);
    // Without a source, plural markers stay in the text too.
    if (!text || !parameters)
        return std::string(text.value_or(key));
    return ApplyParameters(std::string(*text), parameters, current->code);
}

std::vector<std::string_view> Translations::Keys() const {
    std::vector<std::string_view> keys;
    for (const auto& entry : texts)
        keys.push_back(entry.first);
    return keys;
}

} // namespace Tarvo
