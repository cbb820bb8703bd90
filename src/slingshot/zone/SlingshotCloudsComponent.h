#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Drifts two layers of cloud from side to side, against each other.
class SlingshotCloudsComponent final : public ComponentBase {
public:
    void Describe(Fields& fields) override;
    void onWake() override;

    /// Its owner calls this once a frame.
    void UpdateValues();

private:
    struct Layer {
        Handle<SceneObject> clouds{};
        /// Seconds for one crossing.
        float moveTime = 0;
        /// The end that it is at, or is heading for.
        bool isRight = false;
        float nextDelay = 0;
        FloatInterpolator x{};
    };

    float endX(const Layer& layer) const;

    Handle<SceneObject> locationCloudsRight;
    Handle<SceneObject> locationCloudsLeft;
    Layer back{.moveTime = 50, .isRight = false};
    Layer front{.moveTime = 70, .isRight = true};
};

} // namespace Tarvo
