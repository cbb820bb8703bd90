/*
 * Offers three languages and switches to the one that is touched. onStart refreshes the system
 * language before Appear, because the first Appear runs fill, which derives two of the three
 * choices from it. A touch goes through changeLanguage to ChooseLanguage, and refreshToggles then
 * sets the toggles from the localizer's current language, not from the touch.
 */
#include "ui/popups/UIPopupLanguage.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Engine.h"
#include "presentation/api/Languages.h"
#include "presentation/localization/Localizer.h"
#include "ui/framework/UIButton.h"
#include "ui/popups/LanguageChoice.h"

namespace Tarvo {

namespace {

constexpr std::string_view FLAGS_FOLDER = "pictures/flag/";

// Looks the name up in the given language rather than the current one.
std::string nameOfLanguage(std::string_view language) {
    return Localizer::Instance()->Localize("LABEL_LANGUAGE", {}, language);
}

// The picture's file name is itself a localized text, looked up for the given language and joined
// to the folder.
Handle<Sprite> flagOfLanguage(std::string_view language) {
    const std::string name = Localizer::Instance()->Localize("IMAGE_LANG_FLAG", {}, language);
    return The<Assets>().Load<Sprite>(std::string(FLAGS_FOLDER) + name);
}

} // namespace

void UIPopupLanguage::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("arabicText", arabicText);
    fields("middleLanguageText", middleLanguageText);
    fields("otherLanguageText", otherLanguageText);
    fields("arabicToggle", arabicToggle);
    fields("middleLanguageToggle", middleLanguageToggle);
    fields("otherLanguageToggle", otherLanguageToggle);
    fields("middleLanguageImage", middleLanguageImage);
    fields("otherLanguageImage", otherLanguageImage);
    fields("okButton", okButton);
    fields.Handler("OnTouchArabic", {this, &UIPopupLanguage::OnTouchArabic});
    fields.Handler("OnTouchMiddleLanguage", {this, &UIPopupLanguage::OnTouchMiddleLanguage});
    fields.Handler("OnTouchOtherLanguage", {this, &UIPopupLanguage::OnTouchOtherLanguage});
    fields.Handler("OnTouchOK", {this, &UIPopupLanguage::OnTouchOK});
}

void UIPopupLanguage::onStart() {
    Localizer::Instance()->RefreshSystemLanguage();
    Appear(true);
    okButton->ForceCanDispatchTouch(true);
}

void UIPopupLanguage::Appear(bool animate) {
    UIPopupBase::Appear(animate);
    // The choices are worked out once. A later Appear keeps them, even if the device's language
    // has changed.
    if (!std::exchange(isInit, true))
        fill();
}

void UIPopupLanguage::fill() {
    const std::string_view device = Localizer::Instance()->ValidSystemLanguage();
    // Arabic has its own place, so it must not come up twice. A French device gives French and
    // English, an English one English and French, and an Arabic or unknown one also English and
    // French.
    middleLanguageName = device.empty() || device == Languages::ARABIC ? Languages::ENGLISH : device;
    otherLanguageName = middleLanguageName == Languages::ENGLISH ? Languages::FRENCH : Languages::ENGLISH;

    arabicText->SetText(nameOfLanguage(Languages::ARABIC));
    middleLanguageText->SetText(nameOfLanguage(middleLanguageName));
    middleLanguageImage->SetSprite(flagOfLanguage(middleLanguageName));
    otherLanguageText->SetText(nameOfLanguage(otherLanguageName));
    otherLanguageImage->SetSprite(flagOfLanguage(otherLanguageName));
    refreshToggles();
}

void UIPopupLanguage::OnTouchArabic() {
    changeLanguage(Languages::ARABIC);
}

void UIPopupLanguage::changeLanguage(std::string_view language) {
    // Before fill has run, the middle and other names are still empty.
    if (!isInit)
        return;
    ChooseLanguage(language, commandDispatcher);
    refreshToggles();
}

void UIPopupLanguage::refreshToggles() {
    const std::string_view current = Localizer::Instance()->CurrentLanguageName();
    arabicToggle->SetOn(current == Languages::ARABIC);
    middleLanguageToggle->SetOn(current == middleLanguageName);
    // Lit for whatever is neither Arabic nor the middle language, so exactly one toggle is on even
    // if the current language is none of the three.
    otherLanguageToggle->SetOn(current != Languages::ARABIC && current != middleLanguageName);
}

} // namespace Tarvo
