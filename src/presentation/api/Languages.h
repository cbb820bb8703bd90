#pragma once

#include <string_view>

/// The names that the translations go by.
namespace Tarvo::Languages {

constexpr std::string_view ENGLISH = "English";
constexpr std::string_view FRENCH = "French";
constexpr std::string_view ARABIC = "Arabic";

} // namespace Tarvo::Languages
