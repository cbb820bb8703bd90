#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/scene/SceneObject.h"
#include "flow/api/SceneFlowStep.h"

#include <filesystem>

namespace Tarvo {

/// The events that one dispatcher must still send.
struct AwaitedEvents {
    Handle<IEventDispatcher> dispatcher;
    std::vector<std::string> types;
};

/// One entry for each dispatcher, in the order in which they were first added.
using WaitTable = std::vector<AwaitedEvents>;

namespace CoreHelpers {

/// `stripTags` first removes the rich-text tags. Does nothing for an empty text.
void CopyToClipboard(std::string_view text, bool stripTags);
/// Does nothing without a dispatcher or without types.
void AddEvents(IEventDispatcher* dispatcher, WaitTable& table, std::initializer_list<std::string_view> types);

template <class List>
List& Swap(List& list, size_t a, size_t b) {
    std::swap(list.at(a), list.at(b));
    return list;
}

} // namespace CoreHelpers

namespace EngineHelpers {

/// Empty for no object.
template <class T>
Handle<T> GetOrAddComponent(SceneObject* object) {
    return object ? object->GetOrAdd<T>() : nullptr;
}

/// Unlike `RealSeconds`, it does not wait a frame for a time of 0 or less.
Routine WaitForRealSeconds(float seconds);

} // namespace EngineHelpers

/// The game runs no editing scenes.
namespace EditionHelpers {

constexpr bool IsInEditionScene() {
    return false;
}

constexpr SceneFlowStep EditorSceneFlowStep() {
    return SceneFlowStep::NONE;
}

std::string CurrentSceneName();

} // namespace EditionHelpers

namespace FileHelpers {
bool FileExists(const std::filesystem::path& path);
}

namespace FileUtility {
/// Makes a URL of a path that has no scheme.
std::string CheckFilePathForWWWLoading(std::string_view path);
} // namespace FileUtility

namespace Compare {
/// False for none.
bool AreEqual(std::span<const int> values);
} // namespace Compare

namespace Loop {
inline constexpr auto& forEach = std::ranges::for_each;
}

} // namespace Tarvo
