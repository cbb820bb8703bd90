#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log may be written from any thread. Lines go to the sinks, or to standard error while there is none.
namespace Tarvo::Log {

enum class Level { Debug, Info, Warning, Error };

std::string_view NameOf(Level level);

void Write(Level level, std::string_view message);
void WriteToConsole(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Receives every line for as long as it lives: on the writer's thread, one line at a time. It must not log.
class Sink {
public:
    using Function = std::function<void(Level, std::string_view)>;

    /// An observer listens in without taking the lines away from standard error.
    enum class Role { Output, Observer };

    explicit Sink(Function function, Role role = Role::Output);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    friend void Write(Level, std::string_view);

    Function function;
    Role role;
};

} // namespace Tarvo::Log
