/*
 * Keeps two toggles and their icons in step with the audio mute state. Waking reads that state
 * from AudioManager into the toggles; after that, a toggle's change passes through apply, which
 * fades the icon and sends a mute request on the core game's command dispatcher. The panel itself
 * mutes nothing.
 */
#include "ui/popups/UISoundPanel.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Picture.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/audio/AudioManager.h"

namespace Tarvo {

namespace {

constexpr float MUTED_ALPHA = 0.5f;
constexpr float ICON_FADE_SECONDS = 0.1f;

} // namespace

void UISoundPanel::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("toggleMusic", toggleMusic);
    fields("toggleFX", toggleFX);
    fields("musicIcon", musicIcon);
    fields("sfxIcon", sfxIcon);
    fields.Handler("OnToggleMusic", {this, &UISoundPanel::OnToggleMusic});
    fields.Handler("OnToggleFX", {this, &UISoundPanel::OnToggleFX});
}

void UISoundPanel::onWake() {
    UICoreGameAbstractBehaviour::onWake();
    toggleMusic->SetOn(!AudioManager::Instance()->IsMusicMute());
    toggleFX->SetOn(!AudioManager::Instance()->IsSoundFXMute());
    // Set last, so that a handler run by the two SetOn calls above fades its icon but sends no
    // mute request.
    didInit = true;
}

void UISoundPanel::onCoreGameReady() {
    UICoreGameAbstractBehaviour::onCoreGameReady();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
}

void UISoundPanel::OnToggleMusic() {
    apply(*toggleMusic, *musicIcon, AudioEvent::EVT_CTR_MUTE_MUSIC);
}

void UISoundPanel::OnToggleFX() {
    apply(*toggleFX, *sfxIcon, AudioEvent::EVT_CTR_MUTE_SOUND_FX);
}

void UISoundPanel::apply(const Toggle& toggle, Picture& icon, std::string_view muteRequest) {
    icon.CrossFadeAlpha(toggle.IsOn() ? 1 : MUTED_ALPHA, ICON_FADE_SECONDS, FadeClock::Real);
    if (!didInit || !commandDispatcher)
        return;
    AudioEvent event;
    // The toggle reads as "sound on", so the flag is its inverse: switched off gives Mute = true
    // and an icon at alpha 0.5.
    event.Mute = !toggle.IsOn();
    commandDispatcher->DispatchEvent(muteRequest, event);
}

} // namespace Tarvo
