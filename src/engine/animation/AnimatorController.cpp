/*
 * Reads a controller's states from a JSON record and replaces the names in "next" and "accepts"
 * with indices. A state's index is its position in the record, and the vector is filled in that
 * same order. References to states further down therefore resolve before those have been read.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Fields.h"

namespace Tarvo {
namespace {

size_t indexOf(const Data& name, const Data::Record& states) {
    const auto state = std::ranges::find(states, name.AsText(), &Data::Member::first);
    if (state == states.end())
        name.Fail("there is no such state");
    return static_cast<size_t>(state - states.begin());
}

AnimatorState readState(size_t index, const Data::Record& states, const FieldContext& context) {
    const auto& [name, record] = states[index];
    AnimatorState state{.name = name, .trigger = name};
    bool loops = false;
    // Kept as raw data, so that a wrong name can be reported at its own place in the file.
    std::optional<Data> next;
    std::optional<std::vector<Data>> accepts;
    Fields::Read(record, context, [&](Fields& fields) {
        fields("trigger", state.trigger);
        fields("clip", state.clip);
        fields("speed", state.speed);
        fields("loop", loops);
        fields("next", next);
        fields("accepts", accepts);
        // Without a clip, the motion's fields are written straight into the state's record.
        if (!record.Find("clip"))
            state.motion.Describe(fields);
    });

    // Animator::play divides by the speed to find the time left over at a state's end.
    if (state.speed <= 0)
        record["speed"].Fail("the speed must be above 0");
    if (loops && next)
        next->Fail("a state that loops has no next state");
    // A loop is a state whose next state is itself: state 2 with "loop" gets next = 2.
    if (loops || next)
        state.next = loops ? index : indexOf(*next, states);
    // An empty list differs from a missing one: with it no trigger may interrupt the state,
    // without it all may.
    if (accepts) {
        state.accepted.emplace();
        for (const Data& accepted : *accepts)
            state.accepted->push_back(indexOf(accepted, states));
    }
    return state;
}

} // namespace

/// A record of states by name, in the file's order.
static void ReadField(const Data& data, const FieldContext& context, std::vector<AnimatorState>& states) {
    states.clear();
    for (size_t index = 0; index < data.AsRecord().size(); ++index)
        states.push_back(readState(index, data.AsRecord(), context));
}

void AnimatorController::Describe(Fields& fields) {
    fields("states", states);
}

} // namespace Tarvo
