#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <vector>

namespace Tarvo {

/// Callbacks that are called in the order they were added. The list is replaced, never changed in place, so a call
/// serves the list as it was when the call began, and its callbacks may change the signal or destroy it.
template <class... Args>
class Signal {
public:
    /// Adding a callback that is already there moves it to the end.
    void Add(Callback<Args...> callback) {
        auto next = listWithout(callback);
        next->push_back(std::move(callback));
        list = std::move(next);
    }

    void Remove(const Callback<Args...>& callback) {
        auto next = listWithout(callback);
        list = next->empty() ? nullptr : std::move(next);
    }

    void Clear() { list.reset(); }
    bool IsEmpty() const { return !list; }
    size_t Size() const { return list ? list->size() : 0; }

    /// A callback that throws ends the call, and the failure goes on to the caller.
    void operator()(Args... args) const {
        if (const auto callbacks = list)
            for (const auto& callback : *callbacks)
                callback(args...);
    }

    /// How the engine calls the game: a callback that throws is logged and the others are still called.
    void CallGuarded(Args... args) const {
        if (const auto callbacks = list)
            for (const auto& callback : *callbacks)
                Guarded(callback.Receiver(), "a callback", [&] { callback(args...); });
    }

private:
    using List = std::vector<Callback<Args...>>;

    /// Also drops the callbacks whose receivers are gone.
    std::shared_ptr<List> listWithout(const Callback<Args...>& unwanted) const {
        auto next = std::make_shared<List>();
        if (list) {
            next->reserve(list->size() + 1);
            for (const auto& callback : *list)
                if (callback && callback != unwanted)
                    next->push_back(callback);
        }
        return next;
    }

    std::shared_ptr<const List> list;
};

} // namespace Tarvo
