/*
 * Gives compile-time names to the sounds, buses, playlists and playlist controllers, and two
 * volumes, so that a misspelt name fails to compile instead of failing a lookup at run time. Each
 * string repeats its identifier exactly. The namespaces keep the kinds apart, since the strings
 * all share the type std::string_view and the compiler cannot tell a bus from an effect. The views
 * point at string literals, which live as long as the program, so they can be stored without
 * copying the text.
 */
#pragma once

#include <string_view>

namespace Tarvo {

/// The effects of assets/sounds/bank.json.
namespace AudioGroups {
// The text is what has to agree with the sound bank. Changing a string here without changing the
// bank's entry breaks the match, although everything still compiles.
constexpr std::string_view OPEN_POPUP = "OPEN_POPUP";
constexpr std::string_view CLOSE_POPUP = "CLOSE_POPUP";
constexpr std::string_view TAP_BUTTON_DEFAULT = "TAP_BUTTON_DEFAULT";
constexpr std::string_view MOTOR_SOUND = "MOTOR_SOUND";
// This text is also the beginning of MOTHERSHIP_ALARM_LOOP, so names have to be compared whole and
// not by prefix.
constexpr std::string_view MOTHERSHIP_ALARM = "MOTHERSHIP_ALARM";
constexpr std::string_view MOTHERSHIP_BEEPS = "MOTHERSHIP_BEEPS";
// The numbered names are separate entries. Nothing here picks between them or puts them in an
// order, so the caller has to name the one it wants.
constexpr std::string_view MOTHERSHIP_DOOR_1 = "MOTHERSHIP_DOOR_1";
constexpr std::string_view MOTHERSHIP_DOOR_2 = "MOTHERSHIP_DOOR_2";
constexpr std::string_view FARM_SOUNDS_1 = "FARM_SOUNDS_1";
constexpr std::string_view FARM_SOUNDS_2 = "FARM_SOUNDS_2";
constexpr std::string_view WIND = "WIND";
constexpr std::string_view SLINGSHOT_DRAG = "SLINGSHOT_DRAG";
constexpr std::string_view MACHINE_GUN_SHOT = "MACHINE_GUN_SHOT";
constexpr std::string_view BASIC_SHOT = "BASIC_SHOT";
constexpr std::string_view SLINGSHOT_RELEASE = "SLINGSHOT_RELEASE";
constexpr std::string_view IMPACT_ALIEN = "IMPACT_ALIEN";
constexpr std::string_view IMPACT_OUCH = "IMPACT_OUCH";
// Has no number, yet is an entry of its own beside IMPACT_BOSS_2, not a group that contains it.
constexpr std::string_view IMPACT_BOSS = "IMPACT_BOSS";
constexpr std::string_view IMPACT_BOSS_2 = "IMPACT_BOSS_2";
constexpr std::string_view EXPULSE_ALIEN = "EXPULSE_ALIEN";
constexpr std::string_view STAR_ALIEN = "STAR_ALIEN";
constexpr std::string_view EXPLODE = "EXPLODE";
constexpr std::string_view SLINGSHOT_COWABOMBA = "SLINGSHOT_COWABOMBA";
constexpr std::string_view ABDUCTION_RAY = "ABDUCTION_RAY";
constexpr std::string_view COW_AGGRESSION = "COW_AGGRESSION";
constexpr std::string_view COW_SCARED = "COW_SCARED";
constexpr std::string_view BOSS_WARP = "BOSS_WARP";
constexpr std::string_view BOSS_CHARGEUP = "BOSS_CHARGEUP";
constexpr std::string_view BOSS_RAY = "BOSS_RAY";
constexpr std::string_view BRANNOCK_BUBBLE = "BRANNOCK_BUBBLE";
// Distinct from RUN_GAME_OVER below.
constexpr std::string_view GAME_OVER = "GAME_OVER";
constexpr std::string_view GO_TO_WORLD = "GO_TO_WORLD";
constexpr std::string_view SIR_YES_SIR = "SIR_YES_SIR";
constexpr std::string_view COW_NORMAL = "COW_NORMAL";
constexpr std::string_view RELOAD = "RELOAD";
constexpr std::string_view BRANNOCK_BUTTON_APPEAR = "BRANNOCK_BUTTON_APPEAR";
constexpr std::string_view IMPACT_MOTHERSHIP = "IMPACT_MOTHERSHIP";
constexpr std::string_view IMPACT_HAY = "IMPACT_HAY";
constexpr std::string_view IMPACT_MOTHERSHIP_BULB = "IMPACT_MOTHERSHIP_BULB";
constexpr std::string_view CONTINUE_UP = "CONTINUE_UP";
constexpr std::string_view CONTINUE_INC_DEC = "CONTINUE_INC_DEC";
constexpr std::string_view IMPACT_BREAK_BONUS = "IMPACT_BREAK_BONUS";
constexpr std::string_view BONUS_SCORE = "BONUS_SCORE";
constexpr std::string_view MOTHERSHIP_ALARM_LOOP = "MOTHERSHIP_ALARM_LOOP";
constexpr std::string_view IMPACT_ALIEN_ABDUCTION_RAY = "IMPACT_ALIEN_ABDUCTION_RAY";
constexpr std::string_view SUCCESS_MOTHERSHIP = "SUCCESS_MOTHERSHIP";
constexpr std::string_view BOSS_BREATH = "BOSS_BREATH";
// The three share no common name here: there is no plain LAUGH to ask for.
constexpr std::string_view LAUGH_1 = "LAUGH_1";
constexpr std::string_view LAUGH_2 = "LAUGH_2";
constexpr std::string_view LAUGH_3 = "LAUGH_3";
constexpr std::string_view INTRO_STEP_2_AMBIENT = "INTRO_STEP_2_AMBIENT";
constexpr std::string_view COMM_ROOM_OPEN = "COMM_ROOM_OPEN";
constexpr std::string_view PERFECT = "PERFECT";
constexpr std::string_view CLAP = "CLAP";
constexpr std::string_view EARTHQUAKE = "EARTHQUAKE";
constexpr std::string_view TAKEOFF_SLINGSHOT = "TAKEOFF_SLINGSHOT";
constexpr std::string_view SLINGSHOT_FLYING_SOUND = "SLINGSHOT_FLYING_SOUND";
constexpr std::string_view EARTH_LANDING = "EARTH_LANDING";
constexpr std::string_view ARRIVAL_SPACE = "ARRIVAL_SPACE";
constexpr std::string_view BLACK_HOLE_SWALLOW = "BLACK_HOLE_SWALLOW";
constexpr std::string_view BLACK_HOLES_APPEAR = "BLACK_HOLES_APPEAR";
constexpr std::string_view BLACK_HOLES_DISAPPEAR = "BLACK_HOLES_DISAPPEAR";
// The ministry run's. A row of coins steps up RUN_COIN's variations, which climb a scale.
constexpr std::string_view RUN_FOOTSTEP = "RUN_FOOTSTEP";
// The RUN_ prefix is part of the string as well as of the identifier, so it has to appear in the
// bank too.
constexpr std::string_view RUN_JUMP = "RUN_JUMP";
constexpr std::string_view RUN_ROLL = "RUN_ROLL";
constexpr std::string_view RUN_SLIDE = "RUN_SLIDE";
constexpr std::string_view RUN_COIN = "RUN_COIN";
constexpr std::string_view RUN_SPEEDER = "RUN_SPEEDER";
constexpr std::string_view RUN_SLOW_DOWN = "RUN_SLOW_DOWN";
constexpr std::string_view RUN_FALL = "RUN_FALL";
constexpr std::string_view RUN_HIT = "RUN_HIT";
constexpr std::string_view RUN_CROWD_LOOP = "RUN_CROWD_LOOP";
constexpr std::string_view RUN_CROWD_SHOUT = "RUN_CROWD_SHOUT";
constexpr std::string_view RUN_GAME_OVER = "RUN_GAME_OVER";
} // namespace AudioGroups

namespace AudioBuses {
// Buses are a different kind of name from the effects above, though nothing but the namespace
// stops one from being passed for the other.
constexpr std::string_view SOUND_EFFECTS = "SOUND_EFFECTS";
constexpr std::string_view UI = "UI";
} // namespace AudioBuses

namespace AudioPlaylists {
// Each playlist name is complete in itself: GAMEPLAY, GAMEPLAY_SPACE and RUN_GAMEPLAY are three
// lists, not one with variants.
constexpr std::string_view GAMEPLAY = "GAMEPLAY";
constexpr std::string_view GAMEPLAY_SPACE = "GAMEPLAY_SPACE";
constexpr std::string_view INTRO = "INTRO";
constexpr std::string_view BOSS = "BOSS";
constexpr std::string_view RUN_GAMEPLAY = "RUN_GAMEPLAY";
constexpr std::string_view RUN_HUB = "RUN_HUB";
} // namespace AudioPlaylists

namespace AudioPlaylistControllers {
// AudioVolumes has a MUSIC too, but that one is a float, so confusing the two does not compile
// where a name is expected. Importing both namespaces with using-directives would make a bare
// MUSIC ambiguous.
constexpr std::string_view MUSIC = "MUSIC";
constexpr std::string_view MUSIC_BOSS = "MUSIC_BOSS";
} // namespace AudioPlaylistControllers

namespace AudioVolumes {
constexpr float MUSIC = 0.65f;
// Well under the music volume above: 0.1 against 0.65, or about 15 percent of it.
constexpr float PAUSE_PLAYLISTS_VOLUME = 0.1f;
} // namespace AudioVolumes

} // namespace Tarvo
