#pragma once

#include <string_view>

namespace Tarvo {

/// The animator triggers that the widgets share.
namespace UIAnimationHash {
constexpr std::string_view Appear = "Appear";
constexpr std::string_view Disappear = "Disappear";
constexpr std::string_view Normal = "Normal";
constexpr std::string_view Pressed = "Pressed";
constexpr std::string_view Detach = "Detach";
constexpr std::string_view Attach = "Attach";
constexpr std::string_view Bump1 = "Bump1";
constexpr std::string_view Bump2 = "Bump2";
constexpr std::string_view AppearAnimTag = "AppearAnim";
} // namespace UIAnimationHash

} // namespace Tarvo
