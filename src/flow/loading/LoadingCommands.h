#pragma once

#include "core/commands/CoreGameCommand.h"

#include <functional>

namespace Tarvo {

class ITextureManager;

/// Frees the large pictures that are no longer shown, and hands the heap's free pages and those of the mapped files
/// back to the system. Objects are freed by their owners, as they go.
class CmdCleanMemory final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Loads the texture set that a PreloadEvent names, and tells the loading screen.
class CmdLoadTextures final : public CoreGameCommand {
public:
    explicit CmdLoadTextures(Handle<ITextureManager> textures) : textures(textures) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ITextureManager> textures;
};

/// Drops the texture set that a PreloadEvent names.
class CmdUnloadTextures final : public CoreGameCommand {
public:
    explicit CmdUnloadTextures(Handle<ITextureManager> textures) : textures(textures) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ITextureManager> textures;
};

/// Tells the loading screen which pools a PreloadEvent asks for, in that same record. The slingshot game's pools come
/// with its scene.
class CmdLoadLevelAssets final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Preloads the pools of logic records, the first time it is asked.
class CmdLoadLogicPools final : public CoreGameCommand {
public:
    explicit CmdLoadLogicPools(std::function<void()> preload) : preload(std::move(preload)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    std::function<void()> preload;
    bool didLoadStaticPools = false;
};

} // namespace Tarvo
