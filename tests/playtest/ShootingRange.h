#pragma once

#include "core/game/CoreGame.h"
#include "playtest/Playtest.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "targets/spawner/TargetTemplateNames.h"

namespace Tarvo {

/// A farm game of a player who has seen the story, in which only the targets that the test hangs up appear.
/// Places are offsets from the slingshot's mid point.
class ShootingRange {
public:
    /// `atTheHub` is played before the game starts, as to choose another mode.
    explicit ShootingRange(PlaytestOptions options = {}, std::string_view atTheHub = {});

    /// It hangs still until it is hit.
    Handle<SlingshotTarget> Hang(TargetTemplateNames::Index index, Vec2 place);
    /// Draws the pouch with a finger, and holds it.
    void Draw(Vec2 pull);
    /// Straight up, at full tension; answers the projectile.
    Handle<SlingshotProjectileBase> Shoot();
    /// Shoots, and waits until all that hangs above has been hit.
    void ShootAndWait();
    /// A perfectly aimed shot, if it is within reach.
    void ShootAt(const SceneObject& victim);
    int Score() const;

    template <class T>
    Handle<T> Service() const {
        return CoreGame::Instance()->GetGameActor<T>();
    }

    Playtest playtest;
    Handle<SlingshotGameplayRoot> root;
    Handle<SlingshotComponent> slingshot;
};

} // namespace Tarvo
