#pragma once

#include "flow/api/ISceneFlowProvider.h"
#include "platform/Platform.h"
#include "services/Service.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWalletProvider.h"
#include "support/TestCoreGame.h"
#include "ui/api/IErrorProvider.h"

namespace Tarvo {

/// Stands where the screens would: the test chooses the step and reads the toasts.
class TestScreens final : public Service, public ISceneFlowProvider, public IErrorProvider {
public:
    void InitGameActor() override { finishInit(); }
    SceneFlowStep CurrentStep() const override { return step; }
    SceneFlowStep NextStep() const override { return SceneFlowStep::NONE; }
    SceneFlowStep PreviousStep() const override { return SceneFlowStep::NONE; }
    bool IsTransitingToNextStep() const override { return false; }
    void ShowToastError(ToastErrorType type) override { toasts.push_back(type); }

    SceneFlowStep step = SceneFlowStep::HUB;
    std::vector<ToastErrorType> toasts;
};

struct Launch {
    BackendKind backend = BackendKind::Embedded;
    std::string backendUrl;
    std::string link;
    int hoursLater = 0;
    /// Runs just before start-up.
    std::function<void(TestCoreGame&)> prepare;
};

/// One run of all the services, with the game's own settings, injection and commands, on a data folder.
class ServicesGame : public TestCoreGame, public virtual Object {
public:
    explicit ServicesGame(const std::filesystem::path& dataFolder, const Launch& launch = {});
    explicit ServicesGame(const ScratchFolder& data, const Launch& launch = {}) : ServicesGame(data.Path(), launch) {}

    /// Throws when it does not come true.
    void RunUntil(const std::function<bool()>& isDone);
    /// Runs until the backend and the game services have nothing more to say.
    void Settle();
    /// Accepts the privacy terms, asks for a login and settles.
    void LogIn();
    void Transact(int debit, int credit, bool syncNow);
    void Collect(int medals);
    int Medals() const { return Get<IWalletProvider>()->GetPlayerBalance(CurrencyIds::MEDALS); }
    /// What a crash would leave of a save file.
    SaveEntries OnDisk(std::string_view file) const;

    Handle<Platform> platform;
    std::vector<std::string> openedLinks;
};

} // namespace Tarvo
