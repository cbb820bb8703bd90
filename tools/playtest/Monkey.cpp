/*
 * Plays at random by picking one antic after another, each followed by a rest, until the time is
 * up or the game has quit. Every choice comes from the Playtest's own random generator, so the
 * order of the draws is part of what a seed reproduces. Each antic lifts its own finger and gives
 * back the focus it took.
 */
#include "playtest/Monkey.h"

#include "engine/canvas/CanvasSystem.h"
#include "playtest/Playtest.h"

namespace Tarvo {
namespace {

constexpr float SHARE_AIMED_AT_CONTROLS = 0.75f;
constexpr float LONGEST_REST_SECONDS = 1.2f;

class Monkey {
public:
    explicit Monkey(Playtest& playtest) : playtest(playtest), random(playtest.PlayerRandom()) {}

    void Act() {
        struct Antic {
            int percent;
            void (Monkey::*perform)();
        };
        // The percentages must add up to 100, or the walk below could run past the table. A draw
        // of 50 leaves 4 after tap's 46, then falls below zero at tapTwice's 12.
        static constexpr Antic ANTICS[] = {{46, &Monkey::tap}, {12, &Monkey::tapTwice}, {32, &Monkey::drag},
                                           {6, &Monkey::hold}, {2, &Monkey::leave},     {2, &Monkey::leaveMidTouch}};
        int draw = random.Range(0, 100);
        const Antic* antic = ANTICS;
        while ((draw -= antic->percent) >= 0)
            ++antic;
        (this->*antic->perform)();

        // Mostly short, since faults hide in what follows too soon.
        const float share = random.Value();
        // Squaring favours short rests: a share of 0.5 waits 0.3 s, not 0.6.
        playtest.Wait(share * share * LONGEST_REST_SECONDS);
    }

private:
    Vec2 anywhere() {
        const float x = random.Value();
        return playtest.ToPixels({x, random.Value()});
    }

    Vec2 target() {
        const std::vector<ReachableControl> controls = The<CanvasSystem>().ReachableControls();
        if (controls.empty() || random.Value() > SHARE_AIMED_AT_CONTROLS)
            return anywhere();
        return controls[random.Range(0, static_cast<int>(controls.size()))].point;
    }

    void tap() { playtest.TapAt(target()); }

    void tapTwice() {
        const Vec2 point = target();
        playtest.TapAt(point);
        playtest.Wait(random.Range(0.0f, 0.15f));
        playtest.TapAt(point);
    }

    void drag() {
        // A quarter of the drags ask for a target, and so about a fifth start on a control.
        const Vec2 from = random.Value() < 0.25f ? target() : anywhere();
        const Vec2 to = anywhere();
        playtest.Drag(from, to, random.Range(0.0f, 0.6f));
    }

    void hold() {
        const Vec2 point = target();
        playtest.Drag(point, point, random.Range(0.5f, 2.5f));
    }

    void leave() {
        playtest.SetFocus(false);
        playtest.Wait(random.Range(0.0f, 3.0f));
        playtest.SetFocus(true);
    }

    void leaveMidTouch() {
        playtest.Press(target());
        playtest.Move(anywhere());
        // The focus is back before the finger lifts.
        leave();
        playtest.Release();
    }

    Playtest& playtest;
    Random& random;
};

} // namespace

void PlayMonkey(Playtest& playtest, float seconds) {
    Monkey monkey(playtest);
    // Looked at only between antics, so the last one may run over the time.
    for (const double end = playtest.SecondsPassed() + seconds; playtest.SecondsPassed() < end && !playtest.HasQuit();)
        monkey.Act();
}

} // namespace Tarvo
