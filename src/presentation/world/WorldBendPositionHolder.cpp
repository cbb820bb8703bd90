/*
 * Moves its object each frame to the point where the bend would draw a reference object, using the
 * settings shared in WorldEffects.
 */
#include "presentation/world/WorldBendPositionHolder.h"

#include "presentation/world/GlobalEffectsManager.h"

namespace Tarvo {

void WorldBendPositionHolder::Describe(Fields& fields) {
    fields("positionWorldReference", positionWorldReference);
}

void WorldBendPositionHolder::onStart() {
    if (!positionWorldReference)
        positionWorldReference = Owner().Parent();
}

void WorldBendPositionHolder::onFrame() {
    const WorldEffects& effects = The<WorldEffects>();
    if (!positionWorldReference || !effects.reference || !effects.bend)
        return;
    const Vec3 position = positionWorldReference->Position();
    const auto bendAlong = [&](const Vec3& axis, float spread, float attenuation) {
        // Nothing bends within the spread, and the distance beyond it counts squared on either
        // side: 30 away with spread 10 and attenuation 0.01 gives 20 * 20 * 0.01 = 4.
        const float over = std::max(0.0f, std::abs(Dot(position - effects.reference->position, axis)) - spread);
        return over * over * attenuation;
    };
    const WorldBendSettings& bend = *effects.bend;
    const float zBend = bendAlong(effects.reference->forward, bend.bendSpreadZ, bend.bendAttenuationZ);
    const float xBend = bendAlong(effects.reference->left, bend.bendSpreadX, bend.bendAttenuationX);
    const float ahead = zBend * static_cast<float>(bend.bendDirZ);
    // The offset starts from the reference's position, so it does not add up from frame to frame.
    Owner().SetPosition(position +
                        Vec3(zBend * effects.bendCurving, xBend * static_cast<float>(bend.bendDirX) + ahead, ahead));
}

} // namespace Tarvo
