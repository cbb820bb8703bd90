/*
 * Runs an engine on a 900 by 1600 pixel screen, fills it with a canvas from JSON or a template,
 * and plays touches on it. `Show` or `ShowWidgets` must come first, since they set the `root` that
 * lookups by name start from.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace Tarvo {

/// An engine with a canvas at two pixels to the unit.
struct CanvasGame : TestEngine {
    Handle<SceneObject> root;

    CanvasGame() {
        engine.screen = {900, 1600};
        RegisterCanvasComponents(The<Registry>());
    }

    /// `children` is a list without its brackets.
    void Show(const std::string& children) {
        root = Instantiate(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        RunFrames();
    }

    void ShowWidgets() {
        root = The<Assets>().Load<Template>("templates/Widgets")->Instantiate();
        RunFrames();
    }

    template <class T = UiRect>
    T& Find(std::string_view name) {
        // Both results are dereferenced unchecked, so the name must exist below `root` and carry a
        // T.
        return *root->FindDescendant(name)->Get<T>();
    }

    void Drag(Vec2 from, Vec2 to, int frames = 1) {
        The<Input>().Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            // A frame runs before each move, so the press is handled at `from` before the pointer
            // leaves it.
            RunFrames();
            The<Input>().Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        The<Input>().Release(to);
        RunFrames(2);
    }

    void Tap(Vec2 pixel) { Drag(pixel, pixel); }
    void Tap(std::string_view name) { Tap(Find(name).ScreenCenter()); }
};

struct CanvasTest : testing::Test, CanvasGame {};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

} // namespace Tarvo
