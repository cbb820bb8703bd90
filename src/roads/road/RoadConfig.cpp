/*
 * Formats a road position as three values separated by spaces and picks section types by casting a
 * random integer.
 */
#include "roads/road/RoadConfig.h"

#include "engine/scene/Engine.h"

#include <fmt/format.h>

namespace Tarvo {

std::string RoadPosition::ToString() const {
    return fmt::format("{} {} {}", segmentIndex, sectionIndex, ratio);
}

SectionType RoadTypeRandomizer::GetRandomSectionType() {
    return static_cast<SectionType>(SharedRandom().Range(1, 4));
}

} // namespace Tarvo
