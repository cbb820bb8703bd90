#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class Label;
class Picture;
class Toggle;
class UIButton;

/// Offers Arabic, the device's language and one more, each by its own name and flag. It shows itself when it starts.
class UIPopupLanguage final : public UIPopupBase {
public:
    void Appear(bool animate) override;

    void OnTouchArabic();
    void OnTouchMiddleLanguage() { changeLanguage(middleLanguageName); }
    void OnTouchOtherLanguage() { changeLanguage(otherLanguageName); }
    void OnTouchOK() { OnTouchCross(); }

    void Describe(Fields& fields) override;
    void onStart() override;

private:
    void fill();
    void changeLanguage(std::string_view language);
    void refreshToggles();

    Handle<Label> arabicText;
    Handle<Label> middleLanguageText;
    Handle<Label> otherLanguageText;
    Handle<Toggle> arabicToggle;
    Handle<Toggle> middleLanguageToggle;
    Handle<Toggle> otherLanguageToggle;
    Handle<Picture> middleLanguageImage;
    Handle<Picture> otherLanguageImage;
    Handle<UIButton> okButton;

    bool isInit = false;
    std::string_view middleLanguageName;
    std::string_view otherLanguageName;
};

} // namespace Tarvo
