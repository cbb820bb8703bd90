#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class IBackupProvider;
class Localizer;

/// Sets the language at start-up and when the player picks one, and stores the choice.
class CmdDetectLanguage final : public CoreGameCommand {
public:
    explicit CmdDetectLanguage(Handle<IBackupProvider> backup);

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    std::string storedLanguage() const;

    Handle<IBackupProvider> backup;
    Handle<Localizer> localizer;
};

} // namespace Tarvo
