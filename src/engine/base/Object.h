#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

namespace Tarvo {

class Object;

/// Tells whether one object still exists. Main thread only: the count is not atomic.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state)
            ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state && --state->holders == 0)
            free(state);
    }

    bool IsAlive() const { return state && state->object; }
    const Object* Target() const { return state ? state->object : nullptr; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    struct State {
        const Object* object;
        std::uint32_t holders;
    };

    static void free(State* state);

    State* state = nullptr;
};

/// Whatever a Handle or a Callback can refer to. Always inherit it virtually: interfaces do too.
class Object {
public:
    Object() = default;
    /// A copy is another object: handles keep referring to the original.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() {
        if (lifeline.state)
            lifeline.state->object = nullptr;
    }

    /// How the log refers to this object.
    virtual std::string LogName() const;

    const Lifeline& GetLifeline() const {
        if (!lifeline.state)
            createLifeline();
        return lifeline;
    }

protected:
    /// Empties every handle, present and future, ahead of the destructor.
    void expireHandles();

private:
    void createLifeline() const;

    mutable Lifeline lifeline;
};

/// The class's name without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Tarvo
