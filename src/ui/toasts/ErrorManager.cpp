/*
 * Maps an error type to a pair of text keys and shows them on a pooled message in the main canvas.
 * InitGameActor has to run first, since it loads the pool and stores the flow provider, whose
 * current step limits toasts to the hub and the game-over screen. A shown message goes back to the
 * pool through onToastEnded when its animation ends.
 */
#include "ui/toasts/ErrorManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/ObjectPool.h"
#include "flow/api/ISceneFlowProvider.h"
#include "presentation/api/Keys.h"
#include "ui/framework/UITemplates.h"
#include "ui/toasts/UIFloatingLocalizedMessage.h"

namespace Tarvo {

namespace {

struct ToastErrorContent {
    ToastErrorType type;
    std::string_view LocalizedTitleKey;
    std::string_view LocalizedSubtitleKey;
};

constexpr ToastErrorContent toastErrorLocalizedKeys[] = {
    {ToastErrorType::GAME_SERVICES_GENERIC, Keys::LABEL_ERROR_GAME_SERVICES, Keys::LABEL_ERROR_TRY_AGAIN_LATER},
    {ToastErrorType::GAME_SERVICES_NOT_LOGGED_IN, Keys::LABEL_ERROR_NOT_LOGGED_IN,
     Keys::LABEL_ERROR_LOGIN_FROM_SETTINGS},
    {ToastErrorType::GAME_SERVICES_DISABLED, Keys::LABEL_ERROR_GAME_SERVICES_DISABLED,
     Keys::LABEL_ERROR_GAME_SERVICES_3_TIMES},
    {ToastErrorType::ADS_FAILURE, Keys::LABEL_ERROR_AD_REWARDED, Keys::LABEL_ERROR_TRY_AGAIN_LATER},
    {ToastErrorType::ERROR_CONNECTION, Keys::LABEL_ERROR_CONNECTION, Keys::LABEL_ERROR_INTERNET},
};

} // namespace

void ErrorManager::InitGameActor(Handle<ISceneFlowProvider> provider) {
    // Once isInit is set, a further call changes nothing: the first provider and pool are kept.
    if (isInit)
        return;
    sceneflowProvider = std::move(provider);
    loadPool();
    // Readiness doesn't depend on the pool: without one the actor still starts, and ShowToastError
    // returns early.
    setReadyForGameInit();
    BasicGameActor::InitGameActor();
}

void ErrorManager::loadPool() {
    const std::string& path = CoreGameConfig::Instance()->UIToastErrorPoolPath();
    const Handle<SceneObject> instance = InstantiateTemplate(path);
    if (!instance) {
        Log::Warning(
            "Couldn't find toast error pool at path {}. Check Core Game Config if you want to use toast errors.", path);
        return;
    }
    toastErrorsPool = instance->Get<ObjectPool>();
    if (toastErrorsPool) {
        // The pool has to outlive scene changes, because loadPool runs only from InitGameActor.
        instance->KeepAcrossLoads();
    } else {
        Log::Error("The object loaded from {} has no pool and will be destroyed.", path);
        instance->Destroy();
    }
}

void ErrorManager::Dispose() {
    Reset();
    BasicGameActor::Dispose();
}

void ErrorManager::ShowToastError(ToastErrorType type) {
    // A type that is absent from the table shows nothing.
    for (const ToastErrorContent& content : toastErrorLocalizedKeys)
        if (content.type == type)
            ShowToastError(content.LocalizedTitleKey, content.LocalizedSubtitleKey);
}

void ErrorManager::ShowToastError(std::string_view titleKey, std::string_view subtitleKey) {
    // Without a flow provider the step counts as NONE, which the check below rejects.
    const SceneFlowStep step = sceneflowProvider ? sceneflowProvider->CurrentStep() : SceneFlowStep::NONE;
    if (!toastErrorsPool || titleKey.empty() || (step != SceneFlowStep::HUB && step != SceneFlowStep::GAME_OVER))
        return;
    const Handle<SceneObject> instance = toastErrorsPool->Spawn("UIToastError");
    const Handle<UIFloatingLocalizedMessage> message = instance ? instance->Get<UIFloatingLocalizedMessage>() : nullptr;
    if (!message)
        return;
    AddToMainCanvas(*message);
    message->SetLocalizedTextTerm(titleKey);
    if (!subtitleKey.empty())
        message->SetLocalizedSubtitleTextTerm(subtitleKey);
    // A reused message may still show the subtitle of an earlier toast, so an empty key has to
    // hide it.
    message->ActivateSubtitleText(!subtitleKey.empty());
    message->OnAnimationEnded.Add({this, &ErrorManager::onToastEnded});
    message->Appear(true);
}

void ErrorManager::onToastEnded(UIFloatingLocalizedMessage& message) {
    // Removed because the message is reused: ShowToastError adds the handler anew for each toast,
    // and registrations would otherwise pile up.
    message.OnAnimationEnded.Remove({this, &ErrorManager::onToastEnded});
    toastErrorsPool->Despawn(&message.Owner());
}

} // namespace Tarvo
