#pragma once

/// The physics layers that targets tell apart; assets/settings/Physics.json says which meet.
namespace Tarvo::TargetLayers {

constexpr int ALIEN = 24;
constexpr int SPECIAL_WALL = 25;
constexpr int FAT_ALIEN = 26;
/// Passes the side walls.
constexpr int SIDE_ALIEN = 29;

} // namespace Tarvo::TargetLayers
