#pragma once

#include "core/ComponentBase.h"
#include "engine/math/Math.h"
#include "presentation/api/GameCameraType.h"

#include <string>
#include <vector>

namespace Tarvo {

class ICameraProvider;

/// In a window that leaves `room` beside the play column, moves the hub's camera rig, or the report's, `aside` world
/// units along x while its camera is the one shown, so that the farm, its slingshot and its cows, stands beside the
/// column's menus rather than behind them. It glides there once its camera has come in, and back before that camera
/// hands over to another, so that a cross-fade blends two alike pictures. What stands `beside` the farm there, to fill
/// the window's other side, shows only while it is going there. A phone's hub and report are as they were. The
/// fight's rig has one that stands aside only while held.
class HubCameraAside final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// How far it stands aside now, in world units.
    float Offset() const { return offset; }
    /// Keeps it aside, or lets it go back, whichever camera is shown: the fight's, under the continue offer, so that
    /// the farm stands beside the card as under the report that may follow.
    void SetHeld(bool isHeld) { held = isHeld; }
    bool IsHeld() const { return held; }

    float aside = 6.5f;
    /// In canvas units beside the column.
    float room = 440;
    /// The rate, per second, at which it closes on where it is going.
    float glide = 8;
    std::vector<Handle<SceneObject>> beside;
    /// The decor that fits to the screen's shape under this name, as the farm's paddock, without which what stands
    /// beside does not show: not in space, where the farm is hidden.
    std::string besideWith;
    /// Stands aside only while held, and moves its rig by the change alone, so that it leaves the rest of its moves
    /// to the camera's root: the fight's camera, which stands where the game puts it.
    bool onlyHeld = false;
    /// Comes in where a held one stands, and stays there until its own camera is shown, so that the report that
    /// follows the continue offer blends with it rather than swings to the middle and back.
    bool takesOverHeld = false;

private:
    void onStart() override;
    void onLateFrame() override;

    Handle<ICameraProvider> cameras;
    Vec3 rest{0};
    /// That of the rig's camera.
    GameCameraType role = GameCameraType::SHOP;
    Handle<SceneObject> with;
    float offset = 0;
    bool held = false;
};

/// Moves its object by `lean` times how far a hub or report camera stands aside, for a part that stands nearer that
/// camera than what it hangs from: seen from aside, it would shift against it. The slingshot's pouch, 0.85 in front of
/// the fork's tips, would otherwise come to lie on the left tip, one band hidden behind it; leaned along x alone, until
/// it stood in the middle, both bands ran straight at the camera and showed no length. It goes back towards the fork
/// and a little down too, so that it hangs between the tips with a short band to each, as it is seen from the front.
class CameraAsideLean final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    Vec3 lean{0};

private:
    void onStart() override;
    void onLateFrame() override;

    Vec3 rest{0};
};

} // namespace Tarvo
