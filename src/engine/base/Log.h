#pragma once

#include <fmt/format.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Holds back the lines that its own thread writes while it lives, so that another thread can write them at a time of
/// its choosing: a background step's lines then land where its results do. Deferrals on one thread nest.
class Deferral {
public:
    using Line = std::pair<Level, std::string>;

    Deferral();
    ~Deferral();
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;

    std::vector<Line> Take() { return std::exchange(lines, {}); }

private:
    friend void Write(Level, std::string_view);

    std::vector<Line> lines;
    Deferral* outer;
};

/// Writes lines that a deferral held back.
void WriteAll(std::span<const Deferral::Line> lines);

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
