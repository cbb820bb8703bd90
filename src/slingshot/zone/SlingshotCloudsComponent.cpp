/*
 * Moves two cloud layers between a left and a right end, each with its own crossing time and
 * random pauses. onWake puts each layer at its starting end; after that, UpdateValues both applies
 * the motion and starts the next crossing.
 */
#include "slingshot/zone/SlingshotCloudsComponent.h"

#include "slingshot/zone/Placement.h"

namespace Tarvo {

void SlingshotCloudsComponent::Describe(Fields& fields) {
    fields("locationCloudsRight", locationCloudsRight);
    fields("locationCloudsLeft", locationCloudsLeft);
    fields("cloudsBack", back.clouds);
    fields("cloudsFront", front.clouds);
    fields("cloudsBackMoveTime", back.moveTime);
    fields("cloudsFrontMoveTime", front.moveTime);
}

void SlingshotCloudsComponent::onWake() {
    for (Layer* layer : {&back, &front}) {
        layer->x.setTarget(endX(*layer));
        SetWorldX(*layer->clouds, layer->x.value());
    }
}

void SlingshotCloudsComponent::UpdateValues() {
    constexpr float LONGEST_PAUSE = 10;
    for (Layer* layer : {&back, &front}) {
        if (layer->x.isAnimated()) {
            SetWorldX(*layer->clouds, layer->x.value());
            continue;
        }
        // Flipped before endX is asked, so the target is the opposite end.
        layer->isRight = !layer->isRight;
        // Uses the pause drawn at the previous turn. The first is 0, so both layers set off on the
        // first update and later drift out of step.
        layer->x.setTarget(endX(*layer), layer->moveTime, layer->nextDelay);
        layer->nextDelay = SharedRandom().Range(0.0f, LONGEST_PAUSE);
    }
}

float SlingshotCloudsComponent::endX(const Layer& layer) const {
    return (layer.isRight ? locationCloudsRight : locationCloudsLeft)->Position().x;
}

} // namespace Tarvo
