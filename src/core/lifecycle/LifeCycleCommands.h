#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class CoreGame;
class IAuthenticationManager;
class INotificationManager;

/// On coming back: clears the notifications, restarts the login and the countdowns, and tells who has registered.
class CmdAppDidEnterForeground final : public CoreGameCommand {
public:
    CmdAppDidEnterForeground(Handle<CoreGame> game, Handle<INotificationManager> notifications)
        : game(std::move(game)), notificationManager(std::move(notifications)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<CoreGame> game;
    Handle<INotificationManager> notificationManager;
};

/// On leaving: tells who has registered, pauses the game and the countdowns, logs out softly and saves the preferences.
class CmdAppWillEnterBackground final : public CoreGameCommand {
public:
    CmdAppWillEnterBackground(Handle<IAuthenticationManager> authentication, Handle<CoreGame> game)
        : authenticationManager(std::move(authentication)), game(std::move(game)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IAuthenticationManager> authenticationManager;
    Handle<CoreGame> game;
};

} // namespace Tarvo
