/*
 * Manages the shared state through which handles learn that their object is gone, and makes
 * readable type names for logs and errors.
 */
#include "engine/base/Object.h"

#include "engine/base/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarvo {

void Lifeline::free(State* state) {
    std::default_delete<State>()(state);
}

std::string Object::LogName() const {
    return TypeName(typeid(*this));
}

// GetLifeline creates the state if there was none, so handles made later are empty too.
void Object::expireHandles() {
    GetLifeline().state->object = nullptr;
}

void Object::createLifeline() const {
    // The count of 1 is the object's own lifeline.
    lifeline.state = std::make_unique<Lifeline::State>(Lifeline::State{this, 1}).release();
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' leaves template arguments whole:
    // "Tarvo::Handle<Tarvo::Object>" gives "Handle<Tarvo::Object>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the '*' of the pointer type.
    name.pop_back();
    throw EmptyHandleError("used an empty handle to " + name + ": it was never set, or its target is destroyed");
}

} // namespace Tarvo
