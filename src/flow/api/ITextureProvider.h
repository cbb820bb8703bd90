#pragma once

#include "core/events/IEventDispatcher.h"

namespace Tarvo {

class Texture;

/// In its bundle, a level's texture has the level's index and an underscore before its name.
struct TextureName {
    static constexpr std::string_view TEX_ROAD_SIDES = "TEX_ROAD_SIDES";
    static constexpr std::string_view TEX_ROAD_TOP = "TEX_ROAD_TOP";
    static constexpr std::string_view TEX_PROPS_OPAQUE = "TEX_PROPS_OPAQUE";
    static constexpr std::string_view TEX_PROPS_TRANSPARENT = "TEX_PROPS_TRANSPARENT";
    static constexpr std::string_view TEX_ROAD_TEST = "TEX_ROAD_TEST";
    static constexpr std::string_view TEX_ROAD_TILING_TEST = "TEX_ROAD_TILING_TEST";
    static constexpr std::string_view GEN_TEX_PROPS_OPAQUE = "0_TEX_PROPS_OPAQUE";
    static constexpr std::string_view GEN_TEX_PROPS_TRANSPARENT = "0_TEX_PROPS_TRANSPARENT";
};

/// The loaded texture sets. Only roads need them, so a game without roads counts every set as loaded.
class ITextureProvider : public virtual IEventDispatcher {
public:
    /// Both are empty, with an error logged, for a texture that is not loaded.
    virtual Handle<Texture> GetLevelTexture(int level, std::string_view name) const = 0;
    virtual Handle<Texture> GetGeneralTexture(std::string_view name) const = 0;
    virtual bool HasLoadedGeneralTextures() const = 0;
    virtual bool HasLoadedLevelTextures(int level) const = 0;
};

/// A load ends in the set's refresh notice, at once when it is loaded already, or else in BasicEventTypes::ERROR.
class ITextureManager : public ITextureProvider {
public:
    virtual void LoadLevelTextures(int level) = 0;
    virtual void LoadGeneralTextures() = 0;
    virtual void UnloadGeneralTextures() = 0;
    virtual void UnloadLevelTextures(int level) = 0;
};

} // namespace Tarvo
