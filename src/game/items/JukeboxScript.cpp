/*
 * Turns a disc entering the trigger into sound: the disc's id leads through the DataManager to a
 * song name, and the AudioManager's entry for that name decides how it is played. The disc is then
 * destroyed with its effect.
 */
#include "game/items/JukeboxScript.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/AudioDiscScript.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/EntityEnumFlag.hpp"

namespace kav {

// Only the disc's own object counts: a flag on a parent is not the disc's.
void JukeboxScript::OnTriggerEnter(kv::Collider& other) {
    kv::GameObject& go = other.gameObject();
    const auto* flag = go.GetComponent<EntityEnumFlag>();
    // A disc already being destroyed is ignored, so a further contact does not start its song
    // again.
    if (!flag || !flag->Has(EntityEnum::AudioDisc) || go.IsDestroying()) return;
    auto* disc = go.GetComponent<AudioDiscScript>();
    if (!disc) return;
    const DataManager* registry = DataManager::Instance();
    const std::string name = registry ? registry->GetAudioDiscAudioNameToPlay(disc->AudioID()) : std::string{};
    AudioManager* audio = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (const AudioData* entry = audio && !name.empty() ? audio->GetAudioData(name) : nullptr) {
        if (entry->SoundTypeEnum == SoundType::BGM)
            audio->PlayAudio(name);
        else
            audio->PlayAudio(name, true);
    }
    // This runs even when no song was found, so a disc with an unknown id is taken silently.
    disc->DestroyWithEffect();
}

}  // namespace kav
