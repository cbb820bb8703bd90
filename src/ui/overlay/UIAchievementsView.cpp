/*
 * Builds the achievements list once, as the popup wakes: it asks the game services for the
 * achievements, makes a row from the template for each and counts the earned ones for the summary.
 * Closing is a round trip. The back button only asks the services to close their view, and the
 * popup leaves when achievementsViewChanged reports that the view no longer shows.
 */
#include "ui/overlay/UIAchievementsView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "platform/Platform.h"

#include <cmath>

namespace Tarvo {

namespace {

// Reaching 100 percent is enough, and a higher figure counts as earned too.
bool isEarned(const AchievementProgress& progress) {
    return progress.percentCompleted >= 100;
}

void showCount(Label& label, long value, long count) {
    label.SetParameter("VALUE", std::to_string(value));
    label.SetParameter("COUNT", std::to_string(count));
}

} // namespace

// The id without its leading ACH_, in lower case, names the picture: ACH_FIRST_WIN gives
// pictures/badge/first_win. An id without the prefix is used whole. When that picture does not
// load, the locked badge takes its place.
Handle<Sprite> LoadBadge(std::string_view achievementId) {
    constexpr std::string_view PREFIX = "ACH_";

    std::string path = "pictures/badge/";
    // The letters are read as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    for (const unsigned char letter : achievementId.substr(achievementId.starts_with(PREFIX) ? PREFIX.size() : 0))
        path += static_cast<char>(std::tolower(letter));
    const Handle<Sprite> badge = The<Assets>().Load<Sprite>(path);
    return badge ? badge : The<Assets>().Load<Sprite>("pictures/badge/locked");
}

void UIAchievementRow::Describe(Fields& fields) {
    fields("badge", badge);
    fields("title", title);
    fields("description", description);
    fields("progressBar", progressBar);
    fields("progressText", progressText);
    fields("whenEarned", whenEarned);
    fields("whenLocked", whenLocked);
    fields("lockedColor", lockedColor);
}

void UIAchievementRow::Show(const AchievementProgress& progress) {
    const std::string& id = progress.description.globalId;
    const int steps = progress.description.steps;
    const double ratio = progress.percentCompleted / 100;

    badge->SetSprite(LoadBadge(id));
    badge->SetColor(isEarned(progress) ? Colors::WHITE : lockedColor);
    title->SetKey(id + "_TITLE");
    description->SetKey(id + "_DESCRIPTION");
    description->SetParameter("COUNT", std::to_string(steps));
    progressBar->SetFillAmount(static_cast<float>(ratio));
    // Progress arrives as a percentage, so the steps done are worked out again and rounded: 33.3
    // percent of 3 steps is 0.999 and shows as 1 of 3.
    showCount(*progressText, std::lround(ratio * steps), steps);
    whenEarned->SetActive(isEarned(progress));
    whenLocked->SetActive(!isEarned(progress));
}

void UIAchievementsView::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("rowTemplate", rowTemplate);
    fields("rows", rows);
    fields("summary", summary);
    fields.Handler("OnTouchBack", {this, &UIAchievementsView::OnTouchBack});
}

void UIAchievementsView::onWake() {
    GameServices& gameServices = The<Platform>().gameServices;
    gameServices.achievementsViewChanged.Add({this, &UIAchievementsView::onViewChanged});

    const std::vector<AchievementProgress> achievements = gameServices.Achievements();
    // Without a template, or when a row cannot be made, the list stays short, yet the summary
    // still counts that achievement.
    for (const AchievementProgress& progress : achievements)
        if (const auto row = rowTemplate ? rowTemplate->Instantiate<UIAchievementRow>(rows) : nullptr)
            row->Show(progress);
    showCount(*summary, std::ranges::count_if(achievements, isEarned), std::ssize(achievements));

    destroyOnDisappear = true;
    UIPopupBase::onWake();
}

void UIAchievementsView::OnTouchBack() {
    if (!isDisappearing)
        The<Platform>().gameServices.CloseAchievementsView();
}

// The popup is made for a view that is opening, so only the closing signal matters here.
void UIAchievementsView::onViewChanged(bool isShowing) {
    if (!isShowing && !isDisappearing)
        Disappear(true);
}

} // namespace Tarvo
