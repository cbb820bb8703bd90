/*
 * Holds shared rendering constants and maps each kind of particle feedback to the name of its
 * template.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

TARVO_ENUM(ParticleFeedbackType, SMOKE_SMALL, SMOKE_BIG, PAPERS_SMALL, PAPERS_BIG);

namespace GraphicsConsts {

// By number, water leaks come first at 5000, then characters at 6000 and particles at 7000. The
// gaps leave room for values in between.
constexpr int CHARACTER_RENDER_QUEUE = 6000;
constexpr int WATER_LEAK_RENDER_QUEUE = 5000;
constexpr int PARTICLES_RENDER_QUEUE = 7000;
/// Degrees.
constexpr float DEFAULT_FOV = 70;

constexpr std::string_view PARTICLES_smokeSmall = "PARTICLES_smokeSmall";
constexpr std::string_view PARTICLES_smokeBig = "PARTICLES_smokeBig";
constexpr std::string_view PARTICLES_papersSmall = "PARTICLES_papersSmall";
constexpr std::string_view PARTICLES_papersBig = "PARTICLES_papersBig";

// Having no default case lets the compiler warn when a new enumerator is not handled here.
constexpr std::string_view GetParticleTemplateName(ParticleFeedbackType type) {
    switch (type) {
    case ParticleFeedbackType::SMOKE_SMALL:
        return PARTICLES_smokeSmall;
    case ParticleFeedbackType::SMOKE_BIG:
        return PARTICLES_smokeBig;
    case ParticleFeedbackType::PAPERS_SMALL:
        return PARTICLES_papersSmall;
    case ParticleFeedbackType::PAPERS_BIG:
        return PARTICLES_papersBig;
    }
    // Reached only by a value outside the four enumerators, which gets an empty name.
    return {};
}

} // namespace GraphicsConsts

} // namespace Tarvo
