#pragma once

#include "core/commands/ICommand.h"
#include "engine/assets/Fields.h"

namespace Tarvo {

/// A command that is a settings asset. The configuration binds it on the game command dispatcher.
class GameCommand : public SettingsAsset, public ICommand {
public:
    /// Once for each pair that names it, just before it is bound.
    virtual void Init() = 0;
};

/// One configured pair of an event and its command.
struct GameCommandBinding {
    std::string eventType;
    Handle<GameCommand> gameCommandObject;

    const std::string& EventType() const { return eventType; }
    Handle<GameCommand> GameCommandObject() const { return gameCommandObject; }

    void Describe(Fields& fields) {
        fields("eventType", eventType);
        fields("gameCommandObject", gameCommandObject);
    }
};

} // namespace Tarvo
