#pragma once

#include "engine/base/Handle.h"

#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>

namespace Tarvo {

/// A call on a receiver, as a value: `Callback<int>{this, &Hud::onScore}`. It does nothing once the receiver is gone,
/// and may be replaced or destroyed while it runs. Two are equal when they call the same member of the same object,
/// through whichever base the object was given. A virtual member and its override count as different members.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Result, class Class>
    Callback(std::type_identity_t<Class>* receiver, Result (Class::*member)(Args...)) {
        using Member = decltype(member);
        static_assert(sizeof(Member) <= sizeof(memberBytes));
        if (!receiver)
            return;
        lifeline = receiver->GetLifeline();
        target = receiver;
        std::memcpy(memberBytes.data(), &member, sizeof(Member));
        invoke = [](const Callback& self, Args... args) {
            Member bound = nullptr;
            std::memcpy(&bound, self.memberBytes.data(), sizeof(Member));
            (static_cast<Class*>(self.target)->*bound)(std::forward<Args>(args)...);
        };
    }

    /// A closure that is called only while its owner lives. It equals nothing but its own copies.
    template <std::invocable<Args...> Function>
        requires(!std::is_member_pointer_v<Function>)
    Callback(const Object* owner, Function function)
        : lifeline(owner->GetLifeline()), closure(std::make_shared<Function>(std::move(function))) {
        target = closure.get();
        invoke = [](const Callback& self, Args... args) {
            const std::shared_ptr<void> running = self.closure;
            (*static_cast<Function*>(running.get()))(std::forward<Args>(args)...);
        };
    }

    void operator()(Args... args) const {
        if (lifeline.IsAlive())
            invoke(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return lifeline.IsAlive(); }
    const Object* Receiver() const { return lifeline.Target(); }

    bool operator==(const Callback& other) const {
        return lifeline == other.lifeline && target == other.target && memberBytes == other.memberBytes;
    }

private:
    Lifeline lifeline;
    std::shared_ptr<void> closure;
    void* target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> memberBytes{};
    void (*invoke)(const Callback&, Args...) = nullptr;
};

void LogFailure(const Object* culprit, const char* activity, const std::exception& failure);

/// Runs game code for the engine: what it throws becomes one error line about the culprit. Answers whether it went
/// well.
template <class Function>
bool Guarded(const Object* culprit, const char* activity, Function&& function) {
    const Lifeline lifeline = culprit ? culprit->GetLifeline() : Lifeline();
    try {
        function();
        return true;
    } catch (const std::exception& failure) {
        LogFailure(lifeline.Target(), activity, failure);
        return false;
    }
}

} // namespace Tarvo
