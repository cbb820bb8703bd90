#include "flow/loading/LoadingCommands.h"

#include "engine/base/FilePages.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/PreloadEvent.h"

#include <malloc.h>

#include <chrono>
#include <optional>

namespace Tarvo {
namespace {

/// Null unless the data names a set.
PreloadEvent* setRequest(IEventData* data) {
    auto* request = As<PreloadEvent>(data);
    return request && request->LevelIndex >= 0 ? request : nullptr;
}

/// The mapped files' pages are given back at most this often: a screen that comes up can ask for a clean twice in one
/// frame, and each release takes some 5 ms of that frame.
constexpr std::chrono::seconds LEAST_BETWEEN_RELEASES{2};
std::optional<std::chrono::steady_clock::time_point> lastRelease;

} // namespace

void CmdCleanMemory::HandleEvent(std::string_view, IEventData*) {
    if (Engine::Current().IsQuitting())
        return;
    The<CanvasSystem>().ReleaseHiddenPictures();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    // What a screen ran and read in the libraries and other mapped files stays counted in the game's memory after it
    // has gone, and a session through every screen gathered some 6 MiB of it: what the next screen needs comes back
    // from the system's file cache as it runs. A game that is not drawn has not loaded the driver, and keeps its
    // trace free of timings.
    if (!The<Graphics>().IsAttached())
        return;
    const auto start = std::chrono::steady_clock::now();
    if (lastRelease && start - *lastRelease < LEAST_BETWEEN_RELEASES)
        return;
    lastRelease = start;
    const long released = ReleaseFilePages();
    Log::Debug("Memory cleaned: {:.1f} MiB of mapped files released in {:.1f} ms",
               static_cast<double>(released) / (1 << 20),
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void CmdLoadTextures::HandleEvent(std::string_view, IEventData* data) {
    const PreloadEvent* request = setRequest(data);
    if (!request)
        return;
    PreloadEvent phase;
    if (request->LevelIndex > 0) {
        phase.Phase = PreloadPhase::LEVEL_TEXTURES;
        textures->LoadLevelTextures(request->LevelIndex);
    } else {
        phase.Phase = PreloadPhase::GENERAL_TEXTURES;
        textures->LoadGeneralTextures();
    }
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_LOADING_PHASE, phase);
}

void CmdUnloadTextures::HandleEvent(std::string_view, IEventData* data) {
    const PreloadEvent* request = setRequest(data);
    if (request && request->LevelIndex > 0)
        textures->UnloadLevelTextures(request->LevelIndex);
    else if (request)
        textures->UnloadGeneralTextures();
}

void CmdLoadLevelAssets::HandleEvent(std::string_view, IEventData* data) {
    if (PreloadEvent* request = setRequest(data)) {
        request->Phase = request->LevelIndex > 0 ? PreloadPhase::LEVEL_POOLS : PreloadPhase::GENERAL_POOLS;
        coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_LOADING_PHASE, request);
    }
}

void CmdLoadLogicPools::HandleEvent(std::string_view, IEventData*) {
    if (std::exchange(didLoadStaticPools, true))
        return;
    if (preload)
        preload();
}

} // namespace Tarvo
