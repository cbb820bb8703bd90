#include "flow/loading/LoadingCommands.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Engine.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/PreloadEvent.h"

#include <malloc.h>

namespace Tarvo {
namespace {

/// Null unless the data names a set.
PreloadEvent* setRequest(IEventData* data) {
    auto* request = As<PreloadEvent>(data);
    return request && request->LevelIndex >= 0 ? request : nullptr;
}

} // namespace

void CmdCleanMemory::HandleEvent(std::string_view, IEventData*) {
    if (Engine::Current().IsQuitting())
        return;
    The<CanvasSystem>().ReleaseHiddenPictures();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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
