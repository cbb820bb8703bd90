#pragma once

#include <string_view>

namespace Tarvo {

/// The base of what an event carries. The record belongs to the sender, who often reuses it, and receivers may change
/// it: copy what you want to keep.
struct IEventData {
    virtual ~IEventData() = default;
};

/// The data as a T; null when there is none or it is something else: `if (auto* event = As<PreloadEvent>(data))`.
template <class T>
T* As(IEventData* data) {
    return dynamic_cast<T*>(data);
}

/// The event names that many classes share.
struct BasicEventTypes {
    static constexpr std::string_view CHANGE = "EVT_CHANGE";
    static constexpr std::string_view COMPLETE = "EVT_COMPLETE";
    static constexpr std::string_view ERROR = "EVT_ERROR";
    static constexpr std::string_view CANCEL = "EVT_CANCEL";
    static constexpr std::string_view READY = "EVT_READY";
    static constexpr std::string_view TIME_OUT = "EVT_TIME_OUT";
    static constexpr std::string_view TOUCH = "EVT_TOUCH";
    static constexpr std::string_view SHUTTING_DOWN = "SHUTTING_DOWN";
    static constexpr std::string_view WILL_DISPOSE = "WILL_DISPOSE";
};

} // namespace Tarvo
