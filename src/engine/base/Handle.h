#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Tarvo {

struct EmptyHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that owns nothing and reads as empty once its target is destroyed. Using an empty handle throws.
/// It converts to a plain pointer, null when empty, which also gives it `if (handle)` and `==`.
/// T may be incomplete, except where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), lifeline(object ? object->GetLifeline() : Lifeline()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return lifeline.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifeline.IsAlive())
            ThrowEmptyHandle(typeid(T*));
        return object;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* object = nullptr;
    Lifeline lifeline;
};

} // namespace Tarvo
