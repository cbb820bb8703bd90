#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarvo {

class Playtest;

/// The script cannot be read or understood.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a command's name, read from left to right. Whatever does not fit throws a BadScript.
class Arguments {
public:
    /// `folder` is the script's, from which the paths on its lines are found.
    explicit Arguments(std::string_view text, std::filesystem::path folder = {})
        : rest(text), folder(std::move(folder)) {}

    bool IsEmpty() const { return rest.empty(); }
    const std::filesystem::path& Folder() const { return folder; }
    std::string Word();
    /// All that is left, spaces included.
    std::string Text();
    float Number(float low, float high);
    float Seconds();
    float SecondsOr(float fallback) { return IsEmpty() ? fallback : Seconds(); }

private:
    std::string_view rest;
    std::filesystem::path folder;
};

using Action = std::function<void(Playtest&)>;

struct ScriptLine {
    /// As in "hub.play:12: tap PlayButton".
    std::string description;
    Action action;
};

/// A script is checked whole, includes and all, before any of it runs.
using Script = std::vector<ScriptLine>;

/// `file` names the script in messages, and includes are found from its folder. These throw a BadScript.
Script ParseScript(std::string_view text, const std::filesystem::path& file = "script");
Script ReadScript(const std::filesystem::path& file);

} // namespace Tarvo
