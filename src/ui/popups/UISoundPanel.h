/*
 * Declares a panel whose switches send a request only once it has woken and the dispatcher has
 * arrived, so didInit and commandDispatcher together gate what goes out.
 */
#pragma once

#include "ui/framework/UICoreGameAbstractBehaviour.h"

namespace Tarvo {

class Picture;
class Toggle;

/// The two switches that mute the music and the sound effects.
class UISoundPanel final : public UICoreGameAbstractBehaviour {
public:
    // Empty overrides: the panel has no opening or closing of its own.
    void Appear(bool) override {}
    void Disappear(bool) override {}

    void OnToggleMusic();
    void OnToggleFX();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onCoreGameReady() override;
    void apply(const Toggle& toggle, Picture& icon, std::string_view muteRequest);

    Handle<Toggle> toggleMusic;
    Handle<Toggle> toggleFX;
    Handle<Picture> musicIcon;
    Handle<Picture> sfxIcon;

    Handle<IEventDispatcher> commandDispatcher;
    bool didInit = false;
};

} // namespace Tarvo
