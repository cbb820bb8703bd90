#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Handle.h"
#include "engine/math/Math.h"
#include "slingshot/api/BonusType.h"

namespace Tarvo {

class SlingshotProjectileBase;
class SlingshotTarget;

/// What the objects of the slingshot game announce. A sender refills and resends one record, so a listener reads only
/// the fields that go with its event.
struct SlingshotEvent : IEventData {
    static constexpr std::string_view EVT_DID_SHOOT_PROJECTILE = "EVT_DID_SHOOT_PROJECTILE";
    static constexpr std::string_view EVT_DID_DESTROY_TARGET = "EVT_DID_DESTROY_TARGET";
    static constexpr std::string_view EVT_DID_HIT_HARD_TARGET = "EVT_DID_HIT_HARD_TARGET";
    static constexpr std::string_view EVT_DID_HIT_BOSS = "EVT_DID_HIT_BOSS";
    static constexpr std::string_view EVT_BONUS_ENDED = "EVT_BONUS_ENDED";
    static constexpr std::string_view EVT_DID_WILL_DESTROY_PROJECTILE = "EVT_DID_WILL_DESTROY_PROJECTILE";
    static constexpr std::string_view EVT_DID_SPAWN_TARGET = "EVT_DID_SPAWN_TARGET";
    static constexpr std::string_view EVT_WILL_DESPAWN_ENEMY = "EVT_WILL_DESPAWN_ENEMY";
    static constexpr std::string_view EVT_SHOOT_PROJECTILE = "EVT_SHOOT_PROJECTILE";
    static constexpr std::string_view EVT_MAGNET_PROTECTION_ENDED = "EVT_MAGNET_PROTECTION_ENDED";
    static constexpr std::string_view EVT_WILL_OPEN_MOTHERSHIP = "EVT_WILL_OPEN_MOTHERSHIP";
    static constexpr std::string_view EVT_ONE_LIFE_REMAINING = "EVT_ONE_LIFE_REMAINING";
    static constexpr std::string_view EVT_DID_LIGHT_MOTHERSHIP_BULBS = "EVT_DID_LIGHT_MOTHERSHIP_BULBS";
    static constexpr std::string_view EVT_BOSS_ENTERED = "EVT_BOSS_ENTERED";
    static constexpr std::string_view EVT_BOSS_EXIT = "EVT_BOSS_EXIT";
    static constexpr std::string_view EVT_BOSS_DESTROY = "EVT_BOSS_DESTROY";
    static constexpr std::string_view EVT_DID_TRIGGER_ABDUCTION_RAY = "EVT_DID_TRIGGER_ABDUCTION_RAY";
    static constexpr std::string_view EVT_WILL_SHOW_POPUP_CONTINUE = "EVT_WILL_SHOW_POPUP_CONTINUE";
    static constexpr std::string_view EVT_MOTHERSHIP_WILL_FLY_AWAY = "EVT_MOTHERSHIP_WILL_FLY_AWAY";
    static constexpr std::string_view EVT_SPACE_CUT_SCENE_ENDED = "EVT_SPACE_CUT_SCENE_ENDED";
    static constexpr std::string_view EVT_DID_DISMISS_LINE = "EVT_DID_DISMISS_LINE";
    static constexpr std::string_view EVT_LAST_SECONDS_OF_SESSION = "EVT_LAST_SECONDS_OF_SESSION";
    static constexpr std::string_view EVT_DID_START_MOVE_ALONG_CURVE = "EVT_DID_START_MOVE_ALONG_CURVE";
    static constexpr std::string_view EVT_COUNTER_ATTACK_LAST_BATCH = "EVT_COUNTER_ATTACK_LAST_BATCH";
    static constexpr std::string_view EVT_WILL_LEAVE_BATTLEFIELD = "EVT_WILL_LEAVE_BATTLEFIELD";

    /// The target that was spawned, or is going to despawn.
    Handle<SlingshotTarget> Target;
    /// The target that threw it off, if one did.
    Handle<SlingshotTarget> OtherTarget;
    /// The projectile that hit the target, or that asks to go back to its pool.
    Handle<SlingshotProjectileBase> Projectile;
    /// The projectile goes because it hit something.
    bool OnHit = false;
    /// The target was carrying a cow when it was expelled.
    bool WasHoldingLife = false;
    /// With EVT_BONUS_ENDED.
    BonusType previousBonusType = BonusType::NONE;

    /// The further shot that EVT_SHOOT_PROJECTILE asks for.
    Vec3 Velocity{0};
    Vec3 Position{0};
    int ProjectileIndex = 0;
};

} // namespace Tarvo
