/*
 * Shows one randomly chosen splash and a bar that joins two measures, the loading and the graphics
 * warm-up. Prefetch() can run beforehand on a throwaway copy of the template, so that the pictures
 * are requested early. On waking, the screen draws its splash from the shared generator, drops the
 * other one and resets the bar, which onFrame() then refreshes.
 */
#include "ui/framework/UILoading.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Graphics.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

/// Of the bar; the rest is the warm-up's.
constexpr float LOADING_SHARE = 0.8f;

} // namespace

void UILoading::Prefetch(std::string_view templatePath) {
    // The copy chooses its splash as the screen itself will: the generator is put back.
    Random& generator = The<UIRandom>().generator;
    // A copy by value, taken before the template is made, since waking draws from the generator.
    // Restoring it lets the next draw repeat the same choice.
    const Random chooser = generator;
    const Handle<SceneObject> copy = InstantiateTemplate(templatePath);
    generator = chooser;
    if (!copy)
        return;
    // Gives the pictures their laid-out sizes before they are asked to prefetch.
    if (const Handle<UiRect> rect = UiRect::Of(*copy))
        rect->LayOutNow();
    for (const Handle<Picture>& picture : copy->GetAllInChildren<Picture>())
        picture->Prefetch();
    copy->Destroy();
}

void UILoading::Describe(Fields& fields) {
    fields("splash1", splash1);
    fields("splash2", splash2);
    fields("progress", progress);
    fields("progressText", progressText);
    fields("phaseText", phaseText);
}

void UILoading::onWake() {
    const bool isSecond = The<UIRandom>().generator.Range(0, 2) == 1;
    const Handle<SceneObject> splash = isSecond ? splash2 : splash1;
    SetShown(splash, true);
    // Each change of screen shows it again: decoded once, it takes none of those frames.
    if (splash)
        for (const Handle<Picture>& picture : splash->GetAllInChildren<Picture>())
            if (const Handle<Sprite> sprite = picture->GetSprite())
                sprite->KeepDecoded();
    if (const Handle<SceneObject> unused = isSecond ? splash1 : splash2)
        unused->Destroy();
    SetProgress(0);
    for (const Handle<Label>& label : {progressText, phaseText})
        if (label)
            label->Owner().Destroy();
}

void UILoading::Appear(bool /*animate*/) {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
}

void UILoading::Disappear(bool /*animate*/) {
    Owner().SetActive(false);
    SetProgress(0);
    Owner().Destroy();
}

void UILoading::onFrame() {
    Owner().SetAsLastSibling();
    // The warm-up share can move while the loaded value stands still, so the bar is recomputed
    // from the stored value.
    SetProgress(loaded);
}

void UILoading::SetProgress(float value) {
    loaded = value;
    // With value 0.5 and a warmed share of 0.25 the bar stands at 0.4 + 0.05 = 0.45; with loading
    // done and nothing warmed it waits at 0.8.
    if (progress)
        progress->SetProgress(Lerp(0, LOADING_SHARE, value) + (1 - LOADING_SHARE) * The<Graphics>().WarmedShare());
}

} // namespace Tarvo
