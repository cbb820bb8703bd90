#pragma once

#include "core/ComponentBase.h"
#include "engine/scene/Engine.h"
#include "targets/formations/FormationMotion.h"

namespace Tarvo {

/// An orbit outside any formation. Its radius does not pulse: with `bounceOrbit` it stays at the lower bound.
class AlienStandaloneOrbiter final : public ComponentBase {
public:
    int OrbitedLocationsCount() const { return static_cast<int>(orbit.orbitedLocations.size()); }

    void Describe(Fields& fields) override { orbit.Describe(fields); }

private:
    void onWake() override {
        if (orbit.bounceOrbit)
            orbit.orbitRadius = orbit.minBounceRadius;
    }
    void onFrame() override { orbit.Advance(Time().delta); }

    Orbit orbit;
};

} // namespace Tarvo
