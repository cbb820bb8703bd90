#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Tarvo::Log {
namespace {

// Like the standard error that it stands for, the log belongs to the process: workers write to it too.
constinit std::mutex sinksLock;
constinit std::vector<Sink*> sinks;
thread_local Deferral* deferral = nullptr;

} // namespace

std::string_view NameOf(Level level) {
    constexpr std::string_view NAMES[] = {"debug", "info", "warning", "error"};
    return NAMES[static_cast<int>(level)];
}

void Write(Level level, std::string_view message) {
    if (deferral) {
        deferral->lines.emplace_back(level, message);
        return;
    }
    const std::scoped_lock lock(sinksLock);
    bool taken = false;
    for (const Sink* sink : sinks) {
        sink->function(level, message);
        taken = taken || sink->role == Sink::Role::Output;
    }
    if (!taken && level >= Level::Warning)
        WriteToConsole(level, message);
}

void WriteToConsole(Level level, std::string_view message) {
    // Not fmt::print, which throws when the stream is closed or full.
    std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
}

Deferral::Deferral() : outer(deferral) {
    deferral = this;
}

Deferral::~Deferral() {
    deferral = outer;
    WriteAll(lines);
}

void WriteAll(std::span<const Deferral::Line> lines) {
    for (const auto& [level, message] : lines)
        Write(level, message);
}

Sink::Sink(Function function, Role role) : function(std::move(function)), role(role) {
    const std::scoped_lock lock(sinksLock);
    sinks.push_back(this);
}

Sink::~Sink() {
    const std::scoped_lock lock(sinksLock);
    std::erase(sinks, this);
}

} // namespace Tarvo::Log
