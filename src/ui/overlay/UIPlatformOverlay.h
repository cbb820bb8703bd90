#pragma once

#include "core/game/CoreGameScript.h"

#include <deque>

namespace Tarvo {

class Animator;
class Label;
class Picture;
class Sprite;
class Template;
class UiRect;

/// Shows what a phone's own services would draw over the game: ads, the achievements view and notices.
/// It has a canvas of its own, above all others, for the whole run.
class UIPlatformOverlay final : public CoreGameScript {
public:
    void Describe(Fields& fields) override;
    void onWake() override;

private:
    /// A card that drops in at the top of the screen for a few seconds.
    struct Notice {
        std::string titleKey;
        std::string textKey;
        Handle<Sprite> picture;
    };

    void onCoreGameReady() override;
    void onAdShowingChanged(bool isShowing);
    void onAchievementsViewChanged(bool isShowing);
    void onAchievementCompleted(IEventData* data);
    void onStorageNotice();
    void post(Notice notice);
    Routine showNotices();

    Handle<Template> adTemplate;
    Handle<UiRect> noticeSlot;
    Handle<Animator> noticeCard;
    Handle<Label> noticeTitle;
    Handle<Label> noticeText;
    Handle<Picture> noticePicture;
    Handle<Sprite> warningPicture;
    float noticeSeconds = 4;

    Handle<SceneObject> ad;
    /// The first is on screen.
    std::deque<Notice> notices;
};

} // namespace Tarvo
