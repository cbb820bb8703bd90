#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tarvo {

TARVO_ENUM(PluralCategory, Zero, One, Two, Few, Many, Plural);

/// Gives the value of a named parameter, or nothing when it does not know the name.
using ParameterSource = std::function<std::optional<std::string>(std::string_view name)>;
using TextParameters = std::map<std::string, std::string, std::less<>>;

/// The source refers to the map, which must outlive it.
ParameterSource SourceOf(const TextParameters& parameters);

PluralCategory PluralCategoryOf(std::int64_t number, std::string_view languageCode);

/// Replaces each "{[NAME]}" that the source knows. The last value that is a whole number chooses the plural variant.
std::string ApplyParameters(std::string text, const ParameterSource& source, std::string_view languageCode);

/// What follows the category's marker, as in "[plural:One]", up to the next marker; without one, the text before them.
std::string_view PluralVariant(std::string_view text, PluralCategory category);

} // namespace Tarvo
