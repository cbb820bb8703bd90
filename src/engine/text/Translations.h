#pragma once

#include "engine/base/Signal.h"
#include "engine/text/TextParameters.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Tarvo {

struct Language {
    std::string_view name;
    std::string_view code;
    bool isRightToLeft = false;
};

/// The first is the default.
inline constexpr std::array LANGUAGES{Language{"English", "en"}, Language{"French", "fr"},
                                      Language{"Arabic", "ar", true}};

/// By name or code, in any case and with any region: "French", "French (Canada)", "fr_CA.UTF-8". Null if unsupported.
const Language* FindLanguage(std::string_view nameOrCode);

/// The texts of assets/texts by key and language, and the language in use. Reach it with The<Translations>().
/// Right-to-left texts stay in reading order: labels shape and order them.
class Translations {
public:
    Translations();

    const Language& Current() const { return *current; }
    /// Takes what FindLanguage takes. False, with nothing changed, for a language that is not supported.
    bool SetLanguage(std::string_view language);

    /// The supported language that the device is set to, if any. English until SetDeviceLocale is called.
    const Language* DeviceLanguage() const { return device; }
    /// A supported one is also the language in use, until the player's own choice is read. The POSIX locale ("C",
    /// "POSIX", or none at all) is the untranslated one, English.
    void SetDeviceLocale(std::string_view locale);
    /// The user's locale according to the environment, as in "fr_FR.UTF-8".
    static std::string SystemLocale();

    /// The text as it is written, in that language or else the current one. Nothing when there is none.
    std::optional<std::string_view> Find(std::string_view key, std::string_view language = {}) const;
    /// The text, with the parameters applied if there is a source of them; the key itself when there is no text.
    /// A missing text whose key reads like one (CAPITALS_AND_UNDERSCORES) is logged as an error, once.
    std::string Translate(std::string_view key, const ParameterSource& parameters = {},
                          std::string_view language = {}) const;
    /// Sorted.
    std::vector<std::string_view> Keys() const;

    Signal<> languageChanged;

private:
    void readFile(const std::string& file);

    std::map<std::string, std::array<std::string, LANGUAGES.size()>, std::less<>> texts;
    mutable std::set<std::string, std::less<>> missingKeys; ///< Logged already.
    const Language* current = &LANGUAGES.front();
    const Language* device = &LANGUAGES.front();
};

} // namespace Tarvo
