#pragma once

#include "engine/math/Color.h"
#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class Animator;
class Label;

/// Lets the Label on its object pulse in colour, bump and count up.
class UIText final : public UIAbstractBehaviour {
public:
    void Appear(bool) override { Owner().SetActive(true); }
    void Disappear(bool) override { Owner().SetActive(false); }
    void SetValue(std::string_view value, bool bump);
    /// Counts from 0 over `time` scaled seconds, showing no less than `from`.
    void IncrementToInteger(int from, int target, float time);

    bool pingPongColor = false;
    Color colorPingPong{1, 0.9215686f, 0.0156863f, 1};
    float pingPongSpeed = 4;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    Routine countUp(int from, int target, float time);
    void playBump();

    Handle<Label> text;
    Handle<Animator> animator;
    Color originalColor;
    float pingPongTime = 0;
};

} // namespace Tarvo
