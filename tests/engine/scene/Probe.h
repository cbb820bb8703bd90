/*
 * Gives the scene tests a component that writes each of its hooks into a diary, and a fixture that
 * registers it with a fresh engine. A test reads the order of events from the lines, and can step
 * in at any of them through an action.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "support/TestEngine.h"

namespace Tarvo {

/// What the probes of one engine have seen, as "Object.hook", and what they are to do at such a moment.
struct Diary {
    std::vector<std::string> lines;
    std::map<std::string, std::function<void()>> actions;

    // The line goes in before its action runs, so whatever the action causes is listed after it.
    // An action must not erase its own entry, since it runs in place.
    void Note(const std::string& line) {
        lines.push_back(line);
        if (const auto action = actions.find(line); action != actions.end())
            action->second();
    }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        fields("number", number);
        fields("other", other);
        fields("source", source);
        fields("onPoke", onPoke);
        fields.Handler("Ring", {this, &Probe::Ring});
    }

    void Ring() { note("ring"); }

    int number = 0;
    Handle<Probe> other;
    Handle<Template> source;
    Signal<bool> onPoke;

private:
    void note(const char* hook) const { The<Diary>().Note(Owner().Name() + "." + hook); }

    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onQuit() override { note("quit"); }
};

class ProbeTest : public testing::Test, public TestEngine {
protected:
    ProbeTest() { The<Registry>().Add<Probe>(); }
    // Actions capture locals of the test, which are gone by now, while the engine base is still to
    // be torn down.
    ~ProbeTest() override { diary.actions.clear(); }

    Diary& diary = The<Diary>();
};

} // namespace Tarvo
