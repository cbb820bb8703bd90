/*
 * Holds the fixed texts under which the game keeps its saved values, as compile-time string views
 * with no logic of their own. One struct gives the paths of the save files, one gives the tags of
 * the values inside them, and one gives the keys of the device's preferences. The tags are grouped
 * by the file they belong to, so a new tag goes in the group of its file. The views point at
 * string literals, which live as long as the program, so they can be kept without copying the
 * text.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tarvo {

/// The save files, relative to the data folder.
struct UserBackupFiles {
    // Every path here starts with the same "user/" folder and uses a forward slash. Joined to a
    // data folder, the first one ends in "user/user_backup.kesh".
    static constexpr std::string_view USER_PROFILE_BACKUP = "user/user_backup.kesh";
    static constexpr std::string_view SCORING_BACKUP = "user/user_score.kesh";
    static constexpr std::string_view ACHIEVEMENTS_BACKUP = "user/user_achievements.kesh";
    // The element type and the size are deduced from the initializer, here three string views. A
    // new file constant does not join the list by itself: code that loops over FILE_NAMES sees it
    // only once it is added here. The list must stay below the constants it names, because a
    // static member's initializer can use only what is declared before it.
    static constexpr std::array FILE_NAMES{USER_PROFILE_BACKUP, SCORING_BACKUP, ACHIEVEMENTS_BACKUP};
};

/// The tags of saved values. Players' files hold these texts: never change one.
struct UserBackupTags {
    // The profile file.
    static constexpr std::string_view USER_PROFILE_DISPLAY_NAME = "USER_PROFILE_DISPLAY_NAME";
    // Each constant has the same name as its text, but the compiler does not check this. A
    // mistyped text still compiles and is simply a different tag. Renaming a constant leaves saved
    // data alone, as long as the text in quotes stays the same.
    static constexpr std::string_view USER_DID_CONNECT_GAME_SERVICES_ONCE = "USER_DID_CONNECT_GAME_SERVICES_ONCE";
    static constexpr std::string_view USER_IS_HARD_LOGOUT_MODE = "USER_IS_HARD_LOGOUT_MODE";
    static constexpr std::string_view USER_DID_DISPATCH_ANALYTICS_TUTO = "USER_DID_DISPATCH_ANALYTICS_TUTO";
    static constexpr std::string_view USER_SAFE_TIME_OFFSET = "USER_SAFE_TIME_OFFSET";
    static constexpr std::string_view USER_HAS_SEEN_INTRO = "USER_HAS_SEEN_INTRO";
    static constexpr std::string_view USER_HAS_ACCEPTED_PRIVACY = "USER_HAS_ACCEPTED_PRIVACY";
    static constexpr std::string_view USER_DID_TOUCH_ARROWS = "USER_DID_TOUCH_ARROWS";
    static constexpr std::string_view USER_DID_SEE_POPUP_GAME_MODES = "USER_DID_SEE_POPUP_GAME_MODES";
    static constexpr std::string_view USER_DID_SEE_SPACE_CUT_SCENE = "USER_DID_SEE_SPACE_CUT_SCENE";
    static constexpr std::string_view USER_CONTINUE_AD_END_DATE = "USER_CONTINUE_AD_END_DATE";
    static constexpr std::string_view USER_NORMAL_AD_END_DATE = "USER_NORMAL_AD_END_DATE";
    static constexpr std::string_view USER_COUNTER_ATTACK_END_DATE = "USER_COUNTER_ATTACK_END_DATE";

    // The profile file: the player's counters.
    static constexpr std::string_view USER_ENDLESS_RUNS_COUNT = "USER_ENDLESS_RUNS_COUNT";
    // These counters do not start with USER_ like the other tags of the profile file, so a prefix
    // test for USER_ would miss them.
    static constexpr std::string_view NB_ABDUCTORS_KILLED = "NB_ABDUCTORS_KILLED";
    static constexpr std::string_view NB_ENFORCERS_KILLED = "NB_ENFORCERS_KILLED";
    static constexpr std::string_view NB_COMMANDOS_KILLED = "NB_COMMANDOS_KILLED";
    static constexpr std::string_view NB_MEDALS_USED = "NB_MEDALS_USED";
    static constexpr std::string_view NB_COWARPATOR_KILLED = "NB_COWARPATOR_KILLED";
    // The word order differs from that of the achievement tags, as in NB_MOTHERSHIP_REPEL and
    // ACH_REPEL_MOTHERSHIP_0. One cannot be built from the other by swapping the prefix, so a
    // counter and its achievements have to be paired explicitly.
    static constexpr std::string_view NB_MOTHERSHIP_REPEL = "NB_MOTHERSHIP_REPEL";
    static constexpr std::string_view NB_CRATES_KILLED = "NB_CRATES_KILLED";
    static constexpr std::string_view NB_BOMB_KILLED = "NB_BOMB_KILLED";

    // The profile file: story toasts already shown. Each is also the key of its text.
    static constexpr std::string_view TOAST_FIRST_GAME_1 = "TOAST_FIRST_GAME_1";
    // Each line of a toast sequence has a tag of its own, so whether it was shown is kept line by
    // line. The numbers start at 1, unlike those of the achievements, which start at 0. A further
    // line needs both a new tag here and a text under the same key.
    static constexpr std::string_view TOAST_FIRST_GAME_2 = "TOAST_FIRST_GAME_2";
    static constexpr std::string_view TOAST_FIRST_GAME_3 = "TOAST_FIRST_GAME_3";
    static constexpr std::string_view TOAST_FIRST_GAME_4 = "TOAST_FIRST_GAME_4";
    // A sequence of one line still carries its number.
    static constexpr std::string_view TOAST_ONE_LIFE_REMAINING_1 = "TOAST_ONE_LIFE_REMAINING_1";
    static constexpr std::string_view TOAST_FIRST_MOTHERSHIP_1 = "TOAST_FIRST_MOTHERSHIP_1";
    static constexpr std::string_view TOAST_FIRST_MOTHERSHIP_2 = "TOAST_FIRST_MOTHERSHIP_2";
    static constexpr std::string_view TOAST_FIRST_MOTHERSHIP_3 = "TOAST_FIRST_MOTHERSHIP_3";
    static constexpr std::string_view TOAST_FIRST_BOSS_1 = "TOAST_FIRST_BOSS_1";
    static constexpr std::string_view TOAST_FIRST_BOSS_2 = "TOAST_FIRST_BOSS_2";
    static constexpr std::string_view TOAST_FIRST_BOSS_3 = "TOAST_FIRST_BOSS_3";
    static constexpr std::string_view TOAST_ABDUCTION_RAY_1 = "TOAST_ABDUCTION_RAY_1";
    static constexpr std::string_view TOAST_ABDUCTION_RAY_2 = "TOAST_ABDUCTION_RAY_2";
    static constexpr std::string_view TOAST_ABDUCTION_RAY_3 = "TOAST_ABDUCTION_RAY_3";
    static constexpr std::string_view TOAST_CONTINUE_1 = "TOAST_CONTINUE_1";
    static constexpr std::string_view TOAST_CONTINUE_2 = "TOAST_CONTINUE_2";
    static constexpr std::string_view TOAST_EXPERT_MODE_1 = "TOAST_EXPERT_MODE_1";
    static constexpr std::string_view TOAST_EXPERT_MODE_2 = "TOAST_EXPERT_MODE_2";

    // Reserved.
    static constexpr std::string_view USER_PROFILE_EMAIL = "USER_PROFILE_EMAIL";
    // A new value should get a new text and not take over one of these: a file that already holds
    // the tag would have its old content read as the new value.
    static constexpr std::string_view USER_PROFILE_ID = "USER_PROFILE_ID";
    static constexpr std::string_view USER_COMPLETE_AUTH_ONCE = "USER_COMPLETE_AUTH_ONCE";
    static constexpr std::string_view USER_DID_GIVE_FEEDBACK = "USER_DID_GIVE_FEEDBACK";
    static constexpr std::string_view USER_LAST_FEEDBACK_VERSION = "USER_LAST_FEEDBACK_VERSION";
    static constexpr std::string_view USER_SHOW_RTA_AFTER_HOURS = "USER_SHOW_RTA_AFTER_HOURS";

    // The score file.
    static constexpr std::string_view SCORE_BONUS_CRATE_BREAK = "SCORE_BONUS_CRATE_BREAK";
    static constexpr std::string_view SCORE_DID_USE_CONTINUE_ONCE = "SCORE_DID_USE_CONTINUE_ONCE";

    // The achievements file. Each is also the achievement's id.
    static constexpr std::string_view ACH_SMASH_ABDUCTORS_0 = "ACH_SMASH_ABDUCTORS_0";
    // The numbered achievements come in steps 0, 1 and 2, and each step is a separate id with its
    // own saved state. Because the text is both tag and id, changing one would break the link to
    // the achievement as well as to the saved value.
    static constexpr std::string_view ACH_SMASH_ABDUCTORS_1 = "ACH_SMASH_ABDUCTORS_1";
    static constexpr std::string_view ACH_SMASH_ABDUCTORS_2 = "ACH_SMASH_ABDUCTORS_2";
    static constexpr std::string_view ACH_SMASH_ENFORCERS_0 = "ACH_SMASH_ENFORCERS_0";
    static constexpr std::string_view ACH_SMASH_ENFORCERS_1 = "ACH_SMASH_ENFORCERS_1";
    static constexpr std::string_view ACH_SMASH_ENFORCERS_2 = "ACH_SMASH_ENFORCERS_2";
    static constexpr std::string_view ACH_SMASH_COMMANDOS_0 = "ACH_SMASH_COMMANDOS_0";
    static constexpr std::string_view ACH_SMASH_COMMANDOS_1 = "ACH_SMASH_COMMANDOS_1";
    static constexpr std::string_view ACH_SMASH_COMMANDOS_2 = "ACH_SMASH_COMMANDOS_2";
    static constexpr std::string_view ACH_MOST_DECORATED_0 = "ACH_MOST_DECORATED_0";
    static constexpr std::string_view ACH_MOST_DECORATED_1 = "ACH_MOST_DECORATED_1";
    static constexpr std::string_view ACH_MOST_DECORATED_2 = "ACH_MOST_DECORATED_2";
    static constexpr std::string_view ACH_REPEL_COWARPATOR_0 = "ACH_REPEL_COWARPATOR_0";
    static constexpr std::string_view ACH_REPEL_COWARPATOR_1 = "ACH_REPEL_COWARPATOR_1";
    static constexpr std::string_view ACH_REPEL_COWARPATOR_2 = "ACH_REPEL_COWARPATOR_2";
    static constexpr std::string_view ACH_REPEL_MOTHERSHIP_0 = "ACH_REPEL_MOTHERSHIP_0";
    static constexpr std::string_view ACH_REPEL_MOTHERSHIP_1 = "ACH_REPEL_MOTHERSHIP_1";
    static constexpr std::string_view ACH_REPEL_MOTHERSHIP_2 = "ACH_REPEL_MOTHERSHIP_2";
    static constexpr std::string_view ACH_DILIGENT_TROOPER_0 = "ACH_DILIGENT_TROOPER_0";
    static constexpr std::string_view ACH_DILIGENT_TROOPER_1 = "ACH_DILIGENT_TROOPER_1";
    static constexpr std::string_view ACH_DILIGENT_TROOPER_2 = "ACH_DILIGENT_TROOPER_2";
    static constexpr std::string_view ACH_SUPPLY_HUNGRY_0 = "ACH_SUPPLY_HUNGRY_0";
    static constexpr std::string_view ACH_SUPPLY_HUNGRY_1 = "ACH_SUPPLY_HUNGRY_1";
    static constexpr std::string_view ACH_SUPPLY_HUNGRY_2 = "ACH_SUPPLY_HUNGRY_2";
    static constexpr std::string_view ACH_ENJOY_FIREWORKS_0 = "ACH_ENJOY_FIREWORKS_0";
    static constexpr std::string_view ACH_ENJOY_FIREWORKS_1 = "ACH_ENJOY_FIREWORKS_1";
    static constexpr std::string_view ACH_ENJOY_FIREWORKS_2 = "ACH_ENJOY_FIREWORKS_2";
    // This one and the next two have a single step and no number, so code that builds ids from a
    // stem and a step must not add "_0" to them.
    static constexpr std::string_view ACH_FAIR_CONFLICT = "ACH_FAIR_CONFLICT";
    static constexpr std::string_view ACH_LAST_STAND = "ACH_LAST_STAND";
    static constexpr std::string_view ACH_HEY_THANKS = "ACH_HEY_THANKS";
    static constexpr std::string_view ACH_SLINGSHOT_LEGEND_0 = "ACH_SLINGSHOT_LEGEND_0";
    static constexpr std::string_view ACH_SLINGSHOT_LEGEND_1 = "ACH_SLINGSHOT_LEGEND_1";
    static constexpr std::string_view ACH_SLINGSHOT_LEGEND_2 = "ACH_SLINGSHOT_LEGEND_2";
};

/// The keys of the device's preferences.
struct PlayerPrefKeys {
    static constexpr std::string_view IS_USING_SYSTEM_LANGUAGE = "IS_USING_SYSTEM_LANGUAGE";
    // The key is matched letter by letter, so its spelling has to stay as it is. Any other
    // spelling would miss a preference that is already stored.
    static constexpr std::string_view PREFRED_SYSTEM_LANGUAGE = "PREFRED_SYSTEM_LANGUAGE";
    // Music and sound effects have separate keys, so each can be muted without the other.
    static constexpr std::string_view IS_MUSIC_MUTE = "IS_MUSIC_MUTE";
    static constexpr std::string_view IS_SOUND_FX_MUTE = "IS_SOUND_FX_MUTE";
};

} // namespace Tarvo
