#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Callback.h"

#include <functional>
#include <variant>

namespace Tarvo {

class IEventDispatcher;

using EventListener = Callback<>;
using EventListenerWithType = Callback<std::string_view>;
using EventListenerWithTarget = Callback<IEventDispatcher&>;
using EventListenerWithData = Callback<IEventData*>;
using EventListenerWithTypeAndTarget = Callback<std::string_view, IEventDispatcher&>;
using EventListenerWithTypeAndData = Callback<std::string_view, IEventData*>;
using EventListenerWithTargetAndData = Callback<IEventDispatcher&, IEventData*>;
using EventListenerWithTypeAndTargetAndData = Callback<std::string_view, IEventDispatcher&, IEventData*>;

/// A listener of any of the eight kinds. Its signature decides the kind: it takes whichever it wants of
/// `std::string_view type`, `IEventDispatcher& target` and `IEventData* data`, in that order.
class Listener {
    /// In the order in which a dispatch serves them.
    using Kinds = std::variant<EventListener, EventListenerWithType, EventListenerWithTarget, EventListenerWithData,
                               EventListenerWithTypeAndTarget, EventListenerWithTypeAndData,
                               EventListenerWithTargetAndData, EventListenerWithTypeAndTargetAndData>;

    template <class Result, class... Args>
    static Callback<Args...> callbackFor(std::function<Result(Args...)>);

public:
    Listener() = default;

    template <class... Args>
    Listener(Callback<Args...> call) {
        static_assert(std::is_constructible_v<Kinds, Callback<Args...>>,
                      "A listener takes any of (std::string_view, IEventDispatcher&, IEventData*), in that order");
        callback = std::move(call);
    }

    template <class Result, class Class, class... Args>
    Listener(std::type_identity_t<Class>* receiver, Result (Class::*member)(Args...))
        : Listener(Callback<Args...>(receiver, member)) {}

    /// A closure, called while its owner lives. To remove it later, keep the Listener.
    template <class Function>
        requires std::is_class_v<Function>
    Listener(const Object* owner, Function function)
        : Listener(decltype(callbackFor(std::function(function)))(owner, std::move(function))) {}

    size_t Kind() const { return callback.index(); }
    /// False once the receiver is gone.
    explicit operator bool() const;
    bool operator==(const Listener& other) const;
    void operator()(std::string_view type, IEventDispatcher& target, IEventData* data) const;

private:
    Kinds callback;
};

} // namespace Tarvo
