/*
 * Turns the JSON form of tracks, handler calls and motions into keys, and samples them. The
 * readers refuse keys and calls that are out of order, and Track::At relies on that for its binary
 * search. Values come back as bare offsets or factors; combining them with an object's rest
 * placement is left to whoever applies the tracks.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

// The track decides what shorthand means: a rotation of 90 becomes (0, 0, 90), and a scale of [2,
// 3] becomes (2, 3, 1) through restZ.
static Vec3 readValue(const Data& data, const FieldContext& context, const Track& track) {
    if (data.IsNumber() && track.number == Track::Number::AboutZ)
        return {0, 0, data.AsNumber()};
    if (data.IsList() && data.AsList().size() == 2)
        return {data.AsList()[0].AsNumber(), data.AsList()[1].AsNumber(), track.restZ};
    Vec3 value;
    ReadField(data, context, value);
    return value;
}

/// [[time, value] or [time, value, easing]...], or one number that holds throughout.
static void ReadField(const Data& data, const FieldContext& context, Track& track) {
    track.keys.clear();
    if (data.IsNumber()) {
        track.keys.push_back({.value = readValue(data, context, track)});
        return;
    }
    for (const Data& item : data.AsList()) {
        const Data::List& parts = item.AsList();
        if (parts.size() != 2 && parts.size() != 3)
            item.Fail("expected [time, value] or [time, value, easing]");
        Track::Key key{static_cast<float>(parts[0].AsNumber()), readValue(parts[1], context, track)};
        // Length() is the time of the last key read so far, or 0 without keys, so this also
        // refuses a negative first time. Equal times pass and make a jump.
        if (key.time < track.Length())
            item.Fail("keys must be in order of time, from 0 on");
        if (parts.size() == 3) {
            const std::optional easing = Easing::Named(parts[2].AsText());
            if (!easing)
                parts[2].Fail("expected an easing such as linear, inQuad, outBack or inOutSine");
            key.easing = *easing;
        }
        track.keys.push_back(key);
    }
}

/// [[time, handler]...]
static void ReadField(const Data& data, const FieldContext&, std::vector<HandlerCall>& calls) {
    calls.clear();
    for (const Data& item : data.AsList()) {
        const Data::List& parts = item.AsList();
        if (parts.size() != 2)
            item.Fail("expected [time, handler]");
        const auto time = static_cast<float>(parts[0].AsNumber());
        if (!calls.empty() && time < calls.back().time)
            item.Fail("calls must be in order of time");
        calls.push_back({time, parts[1].AsText()});
    }
}

std::optional<Vec3> Track::At(float time) const {
    if (keys.empty())
        return std::nullopt;
    // The first key strictly after the time. The key before it is therefore earlier than it, and
    // the share below cannot divide by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // Unclamped, since Back and Elastic leave the range from 0 to 1. With keys at 0 and 2, time
    // 0.5 is a share of 0.25, which inQuad turns into 0.0625.
    return LerpUnclamped(last.value, next->value, next->easing(InverseLerp(last.time, next->time, time)));
}

void ObjectTracks::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("alpha", alpha);
    fields("absolute", isAbsolute);
}

void Motion::Describe(Fields& fields) {
    // Called directly, so the own tracks sit beside "children" and "calls" in the same record.
    own.Describe(fields);
    fields("children", children);
    fields("calls", calls);
    fields("length", length);
}

float Motion::Length() const {
    // A written length may cut the tracks short or hold their end values for longer; a negative
    // one counts as 0.
    if (length)
        return std::max(0.0f, *length);
    float last = std::max(own.Length(), calls.empty() ? 0 : calls.back().time);
    for (const auto& [path, tracks] : children)
        last = std::max(last, tracks.Length());
    return last;
}

} // namespace Tarvo
