#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Math.h"

#include <vector>

namespace Tarvo {

class Camera;
class ObjectPool;
class UIFloatingText;

/// Shows the pooled texts that rise over points of the world, and takes them back. Without a pool it shows nothing.
/// A text that would cover one that is still rising goes below it, where the older one's lead keeps them apart.
class FloatingTexts final : public virtual Object {
public:
    static constexpr std::string_view POINTS = "UIFloatingText";
    static constexpr std::string_view MOTHERSHIP = "UIFloatingTextMothership";
    static constexpr std::string_view BOSS = "UIFloatingTextBoss";
    static constexpr std::string_view BOMB = "UIFloatingTextBomb";
    static constexpr std::string_view MACHINE_GUN = "UIFloatingTextMachineGun";
    static constexpr std::string_view SCORE_X2 = "UIFloatingTextScoreX2";
    static constexpr std::string_view SCORE_X3 = "UIFloatingTextScoreX3";
    static constexpr std::string_view STACKS_X_3 = "UIFloatingTextStacksX3";
    static constexpr std::string_view BOUNCY = "UIFloatingTextBouncy";
    static constexpr std::string_view FORCE_FIELD = "UIFloatingTextForcefield";
    static constexpr std::string_view KING_SIZE = "UIFloatingTextKingSize";

    /// The more points, the bigger and the yellower. Those that no shot earned stay longer, and grow.
    void ShowPoints(int points, const Vec3& position, bool isFromShot);
    /// For the mothership and the boss, with how many of them have been beaten.
    void ShowVictory(std::string_view templateName, int count, int points, const Vec3& position);
    void ShowBonus(std::string_view templateName, const Vec3& position);

    Handle<ObjectPool> pool;
    Handle<Camera> camera;

private:
    Handle<UIFloatingText> spawn(std::string_view templateName) const;
    void show(UIFloatingText& text, const Vec3& position);
    /// Moves the place down, or else up, until the text covers none of those that are rising.
    Vec2 clearPlace(UIFloatingText& text, Vec2 place, float top) const;
    void onTextEnded(UIFloatingText& text);

    std::vector<Handle<UIFloatingText>> rising;
};

} // namespace Tarvo
