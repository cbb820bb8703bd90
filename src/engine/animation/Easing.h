#pragma once

#include <optional>
#include <string_view>

namespace Tarvo {

/// How a value travels from one key to the next: it maps the share of the time to the share of the way.
class Easing {
public:
    /// "linear", "step", or "in", "out" or "inOut" followed by "Sine", "Quad", "Cubic", "Quart", "Back", "Elastic" or
    /// "Bounce".
    static std::optional<Easing> Named(std::string_view name);

    float operator()(float t) const;

private:
    enum class End { In, Out, Both };

    /// The "in" form.
    float (*curve)(float) = [](float t) { return t; };
    End end = End::In;
};

} // namespace Tarvo
