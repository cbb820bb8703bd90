#pragma once

#include "engine/math/Color.h"
#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class Label;
class Picture;
class Sprite;
class Template;
struct AchievementProgress;

/// The picture of an achievement, by the game's id for it.
Handle<Sprite> LoadBadge(std::string_view achievementId);

/// One achievement in the list.
class UIAchievementRow final : public Component {
public:
    void Show(const AchievementProgress& progress);

    void Describe(Fields& fields) override;

private:
    Handle<Picture> badge;
    Handle<Label> title;
    Handle<Label> description;
    Handle<Picture> progressBar;
    Handle<Label> progressText;
    Handle<SceneObject> whenEarned;
    Handle<SceneObject> whenLocked;
    /// Tints a badge that is not earned yet.
    Color lockedColor;
};

/// The game services' list of achievements. It closes when they say so.
class UIAchievementsView final : public UIPopupBase {
public:
    void OnTouchBack();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onViewChanged(bool isShowing);

    Handle<Template> rowTemplate;
    Handle<SceneObject> rows;
    Handle<Label> summary;
};

} // namespace Tarvo
