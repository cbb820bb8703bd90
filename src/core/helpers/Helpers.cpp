/*
 * Small free functions that keep no state of their own, for the clipboard, tables of awaited
 * events, real-time waits, files and comparisons.
 */
#include "core/helpers/Helpers.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace Tarvo {

namespace {

/// A tag does not reach across lines.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // "<b>Hi</b>" becomes "Hi", while the '<' in "1 < 2" stays because no '>' follows it on
        // that line.
        const size_t end = text[i] == '<' ? text.find_first_of(">\n", i) : std::string_view::npos;
        if (end != std::string_view::npos && text[end] == '>')
            i = end;
        else
            plain += text[i];
    }
    return plain;
}

} // namespace

void CoreHelpers::CopyToClipboard(std::string_view text, bool stripTags) {
    if (!text.empty())
        The<Input>().SetClipboard(stripTags ? WithoutTags(text) : std::string(text));
}

void CoreHelpers::AddEvents(IEventDispatcher* dispatcher, WaitTable& table,
                            std::initializer_list<std::string_view> types) {
    if (!dispatcher || types.size() == 0)
        return;
    auto entry =
        std::ranges::find_if(table, [&](const AwaitedEvents& other) { return other.dispatcher == dispatcher; });
    if (entry == table.end())
        entry = table.insert(entry, {dispatcher});
    for (const std::string_view type : types)
        entry->types.emplace_back(type);
}

Routine EngineHelpers::WaitForRealSeconds(float seconds) {
    if (seconds > 0)
        co_await RealSeconds{seconds};
}

std::string EditionHelpers::CurrentSceneName() {
    return The<Scenes>().Active().Name();
}

bool FileHelpers::FileExists(const std::filesystem::path& path) {
    // With an error code the check returns false for a path it cannot read, instead of throwing. A
    // directory gives false as well.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

std::string FileUtility::CheckFilePathForWWWLoading(std::string_view path) {
    return (path.find("://") == std::string_view::npos ? "file://" : "") + std::string(path);
}

bool Compare::AreEqual(std::span<const int> values) {
    // The empty test must come first, since front() needs an element. For 3, 3, 4 the count is 2
    // against a size of 3, so the result is false.
    return !values.empty() && std::ranges::count(values, values.front()) == std::ssize(values);
}

} // namespace Tarvo
