/*
 * Defines the names of the loading events and the data sent with them. One struct serves all the
 * names and every field has a default, so the type does not show which fields a sender has set. An
 * index left alone is 0, which means the general set and not a level.
 */
#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Enum.h"

#include <string>

namespace Tarvo {

TARVO_ENUM(PreloadPhase, NONE, BASIC_INIT, GAMEPLAY_INIT, GENERAL_POOLS, LEVEL_POOLS, LEVEL_TEXTURES, GENERAL_TEXTURES,
           FLOW_STEP);

/// The requests and notices of loading.
struct PreloadEvent : IEventData {
    // The value of each name repeats its constant. Sender and listener meet only if both use the
    // same text, so use the constants rather than literals.
    static constexpr std::string_view EVT_CTR_LOAD_LEVEL_ASSETS = "EVT_CTR_LOAD_LEVEL_ASSETS";
    static constexpr std::string_view EVT_CTR_UNLOAD_LEVEL_ASSETS = "EVT_CTR_UNLOAD_LEVEL_ASSETS";
    static constexpr std::string_view EVT_CTR_LOAD_TEXTURES = "EVT_CTR_LOAD_TEXTURES";
    static constexpr std::string_view EVT_CTR_UNLOAD_TEXTURES = "EVT_CTR_UNLOAD_TEXTURES";
    static constexpr std::string_view EVT_CTR_LOAD_LOGIC_POOLS = "EVT_CTR_LOAD_LOGIC_POOLS";
    static constexpr std::string_view EVT_CTR_SET_PRELOAD_LOCALISED_STRING = "EVT_CTR_SET_PRELOAD_LOCALISED_STRING";
    static constexpr std::string_view EVT_CTR_SHOW_LOADING_SCREEN = "EVT_CTR_SHOW_LOADING_SCREEN";
    static constexpr std::string_view EVT_CTR_HIDE_LOADING_SCREEN = "EVT_CTR_HIDE_LOADING_SCREEN";
    static constexpr std::string_view EVT_CTR_SET_PROGRESS = "EVT_CTR_SET_PROGRESS";
    static constexpr std::string_view EVT_CTR_SET_LOADING_PHASE = "EVT_CTR_SET_LOADING_PHASE";
    static constexpr std::string_view EVT_CTR_SHOW_FULLSCREEN_LOADER = "EVT_CTR_SHOW_FULLSCREEN_LOADER";
    static constexpr std::string_view EVT_CTR_HIDE_FULLSCREEN_LOADER = "EVT_CTR_HIDE_FULLSCREEN_LOADER";
    // ITextureManager answers a load at once when the set is loaded already, so a listener must be
    // registered before the load is asked for.
    static constexpr std::string_view EVT_DID_REFRESH_LEVEL_TEXTURES = "EVT_DID_REFRESH_LEVEL_TEXTURES";
    static constexpr std::string_view EVT_DID_REFRESH_GENERAL_TEXTURES = "EVT_DID_REFRESH_GENERAL_TEXTURES";
    static constexpr std::string_view EVT_DID_REMOVE_LEVEL_TEXTURES = "EVT_DID_REMOVE_LEVEL_TEXTURES";
    static constexpr std::string_view EVT_DID_CREATE_POOL = "EVT_DID_CREATE_POOL";
    // Never sent: do not wait for these two.
    static constexpr std::string_view EVT_DID_REFRESH_LEVEL_TEXTURE = "EVT_DID_REFRESH_LEVEL_TEXTURE";
    static constexpr std::string_view EVT_DID_REMOVE_ALL_TEXTURES = "EVT_DID_REMOVE_ALL_TEXTURES";

    /// 0 is the general set, 1 and up a level's; a negative index names nothing.
    int LevelIndex = 0;
    /// 0 to 1.
    float Progress = 0;
    std::string PreloadLocalisedString;
    // NONE is also what a listener sees when the sender did not set a phase.
    PreloadPhase Phase = PreloadPhase::NONE;
};

} // namespace Tarvo
