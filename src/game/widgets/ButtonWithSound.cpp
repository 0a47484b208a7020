/*
 * Adds a click sound to the button and keeps its press animation in step with whether it can be
 * pressed.
 */
#include "game/widgets/ButtonWithSound.hpp"

#include "game/core/AudioManager.hpp"
#include "game/widgets/AnimationClickDownAndUp.hpp"

namespace kav {

void ButtonWithSound::SetIsInteractableAndAnimated(bool on) {
    interactable = on;
    if (auto* press = GetComponent<AnimationClickDownAndUp>()) press->SetEnabled(on);
}

void ButtonWithSound::OnPointerClick(kv::ui::PointerEventData& e) {
    // Checked before the base call, so a click handler that disables the button cannot mute its
    // own click.
    if (!AudioName.empty() && IsInteractable() && e.button == 0)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(AudioName);
    Button::OnPointerClick(e);
}

}  // namespace kav
