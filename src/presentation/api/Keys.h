/*
 * Collects translation keys as compile-time constants, so that a mistyped key is a compile error
 * rather than a text that cannot be found. Each string equals its identifier, and it is the string
 * that has to match the translation data. These are keys and not texts to show: they have to be
 * looked up first.
 */
#pragma once

#include <string_view>

namespace Tarvo {

/// The translation keys that code names directly.
namespace Keys {
constexpr std::string_view GAME_FONT = "GAME_FONT";
constexpr std::string_view IMAGE_LANG_FLAG = "IMAGE_LANG_FLAG";
constexpr std::string_view INFO_POSTPONING_PROCESS = "INFO_POSTPONING_PROCESS";
constexpr std::string_view LABEL_LANGUAGE = "LABEL_LANGUAGE";
// Also the beginning of the fatal key below, which is a separate entry.
constexpr std::string_view ERROR_FB_NATIVE = "ERROR_FB_NATIVE";
constexpr std::string_view ERROR_FB_NATIVE_FATAL = "ERROR_FB_NATIVE_FATAL";
constexpr std::string_view ERROR_CHANGE_USER_DETAILS = "ERROR_CHANGE_USER_DETAILS";
constexpr std::string_view ERROR_AUTH = "ERROR_AUTH";
// Names no particular cause, unlike its neighbours.
constexpr std::string_view ERROR_GENERIC = "ERROR_GENERIC";
constexpr std::string_view ERROR_TIMEOUT = "ERROR_TIMEOUT";
constexpr std::string_view INFO_CHANGE_USER_DETAILS = "INFO_CHANGE_USER_DETAILS";
constexpr std::string_view TITLE_BRAVO = "TITLE_BRAVO";
constexpr std::string_view TITLE_GAME_OVER = "TITLE_GAME_OVER";
constexpr std::string_view TITLE_GREAT_OFFICE = "TITLE_GREAT_OFFICE";
// The number is part of the key. No other level has a constant here.
constexpr std::string_view TITLE_LEVEL_1 = "TITLE_LEVEL_1";
constexpr std::string_view LABEL_HUD_DONT_LET_THEM = "LABEL_HUD_DONT_LET_THEM";
constexpr std::string_view LABEL_RATE_THIS_APP_NATIVE = "LABEL_RATE_THIS_APP_NATIVE";
constexpr std::string_view NOTIF_REWARDED_AD = "NOTIF_REWARDED_AD";
constexpr std::string_view NOTIF_DAILY_COUNTDOWN = "NOTIF_DAILY_COUNTDOWN";
// The LABEL_ERROR_ keys are a second family beside the ERROR_ ones above. The prefix belongs to
// the string, so the two are not interchangeable.
constexpr std::string_view LABEL_ERROR_GAME_SERVICES = "LABEL_ERROR_GAME_SERVICES";
constexpr std::string_view LABEL_ERROR_TRY_AGAIN_LATER = "LABEL_ERROR_TRY_AGAIN_LATER";
constexpr std::string_view LABEL_ERROR_GAME_SERVICES_DISABLED = "LABEL_ERROR_GAME_SERVICES_DISABLED";
// The 3 is only text in the key; no count is kept or checked here.
constexpr std::string_view LABEL_ERROR_GAME_SERVICES_3_TIMES = "LABEL_ERROR_GAME_SERVICES_3_TIMES";
constexpr std::string_view LABEL_ERROR_AD_REWARDED = "LABEL_ERROR_AD_REWARDED";
constexpr std::string_view LABEL_ERROR_NOT_LOGGED_IN = "LABEL_ERROR_NOT_LOGGED_IN";
constexpr std::string_view LABEL_ERROR_LOGIN_FROM_SETTINGS = "LABEL_ERROR_LOGIN_FROM_SETTINGS";
constexpr std::string_view LABEL_ERROR_COULD_NOT_INIT = "LABEL_ERROR_COULD_NOT_INIT";
constexpr std::string_view LABEL_ERROR_CONNECTION_OR_RESTART = "LABEL_ERROR_CONNECTION_OR_RESTART";
constexpr std::string_view LABEL_ERROR_VERSION_CHECK = "LABEL_ERROR_VERSION_CHECK";
constexpr std::string_view LABEL_ERROR_CONTACT_US_ON_FB = "LABEL_ERROR_CONTACT_US_ON_FB";
constexpr std::string_view LABEL_ERROR_INTERNET = "LABEL_ERROR_INTERNET";
// Separate from LABEL_ERROR_CONNECTION_OR_RESTART, which begins with the same text.
constexpr std::string_view LABEL_ERROR_CONNECTION = "LABEL_ERROR_CONNECTION";
} // namespace Keys

} // namespace Tarvo
