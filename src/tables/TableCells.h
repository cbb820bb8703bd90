#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::TableCells {

// The designers' cells are read the same way on every machine, whatever its locale: a full stop is the decimal point
// and a comma groups thousands, so "1,5" reads as 15.

/// Blanks around, a sign before or after, parentheses for a negative value, thousands commas in the whole part, a
/// decimal point, an exponent and the general currency sign are all accepted.
std::optional<double> ParseNumber(std::string_view text);
/// A number as above that is whole and fits in 32 bits: "3.0" is 3, "3.5" is none.
std::optional<int> ParseWholeNumber(std::string_view text);
/// "true" or "false" in any letter case, with blanks around.
std::optional<bool> ParseBool(std::string_view text);
std::string_view Trim(std::string_view text);

std::string FormatFloat(float value);
std::string FormatBool(bool value);
/// Each component with exactly one decimal: "(1.5, 2.0)".
std::string FormatVector(const Vec2& value);
std::string FormatVector(const Vec3& value);

} // namespace Tarvo::TableCells
