#pragma once

#include "engine/base/Object.h"

#include <string_view>

namespace Tarvo {

/// Told when the game goes to the background and comes back, once registered. Lower ranks are told first.
class ILifeCycleAware : public virtual Object {
public:
    virtual int DidBecomActiveCycleRank() const = 0;
    virtual void OnAppDidBecomeActive() = 0;
    virtual int WillResignActiveCycleRank() const = 0;
    virtual void OnAppWillResignActive() = 0;
};

/// Where to register for that. Both answer false before start-up has begun; doing either twice is harmless.
class ILifeCycleEventsProvider : public virtual Object {
public:
    virtual bool RegisterLifeCycleAware(ILifeCycleAware* aware) = 0;
    virtual bool UnregisterLifeCycleAware(ILifeCycleAware* aware) = 0;
};

/// The requests that a change of focus becomes.
struct LifeCycleEvent {
    static constexpr std::string_view EVT_CTR_APP_BACKGROUND = "EVT_CTR_APP_BACKGROUND";
    static constexpr std::string_view EVT_CTR_APP_FOREGROUND = "EVT_CTR_APP_FOREGROUND";
};

} // namespace Tarvo
