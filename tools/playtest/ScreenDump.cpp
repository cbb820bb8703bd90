#include "playtest/ScreenDump.h"

#include "engine/base/Data.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace Tarvo {

std::string DumpScreen() {
    std::string text;
    const auto add = [&](const Component& component, Vec2 pixel, std::string_view detail) {
        const Vec2 place = pixel / Engine::Current().screen.Size();
        text += fmt::format("{:<14} {:.2f} {:.2f}  {}{}\n", TypeName(typeid(component)), place.x, place.y,
                            component.Owner().Path(), detail);
    };
    for (const ReachableControl& reachable : The<CanvasSystem>().ReachableControls())
        add(*reachable.control, reachable.point, "");
    for (const Handle<Label>& label : The<Scenes>().FindComponents<Label>())
        if (The<CanvasSystem>().IsShown(*label) && !label->Text().empty())
            add(*label, label->GetRect().ScreenCenter(), "  " + Data(label->Text()).ToJson());
    return text.empty() ? "(no controls or labels)\n" : text;
}

} // namespace Tarvo
