#pragma once

#include "core/actors/BasicGameActor.h"
#include "ui/api/IErrorProvider.h"

namespace Tarvo {

class ISceneFlowProvider;
class ObjectPool;
class UIFloatingLocalizedMessage;

/// Shows failures as floating messages from a pool.
class ErrorManager final : public BasicGameActor, public IErrorProvider {
public:
    using BasicGameActor::InitGameActor;
    void InitGameActor(Handle<ISceneFlowProvider> provider);
    void Dispose() override;

    void ShowToastError(ToastErrorType type) override;
    /// Nothing without a title. The subtitle may be empty.
    void ShowToastError(std::string_view titleKey, std::string_view subtitleKey);

private:
    void loadPool();
    void onToastEnded(UIFloatingLocalizedMessage& message);

    Handle<ObjectPool> toastErrorsPool;
    Handle<ISceneFlowProvider> sceneflowProvider;
};

} // namespace Tarvo
