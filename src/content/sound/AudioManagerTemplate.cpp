/*
 * Builds the audio manager object on demand from the table of sound rows. Registration only stores
 * a builder under the template's name; the builder makes two child sources, hands them to the
 * manager and fills its clip list. Root and sources are set up before the object is returned.
 */
#include "content/sound/AudioManagerTemplate.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "game/core/AudioManager.hpp"

namespace kav::content {

namespace {

kv::AudioSource* AddSource(kv::GameObject* parent, const char* name, const kv::AudioMixerGroupRef& bus, bool loop) {
    kv::GameObject* go = kv::GameObject::Create(name, parent);
    auto* s = go->AddComponent<kv::AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    s->outputAudioMixerGroup = bus;
    return s;
}

kv::GameObject* BuildAudioManager(const std::vector<SoundRow>& table) {
    auto& audio = kv::RT().Service<kv::AudioSystem>();
    kv::GameObject* root = kv::GameObject::Create("AudioManager", nullptr, false);
    auto* manager = root->AddComponent<AudioManager>();
    manager->SetAudioMixer(audio.mixer());
    manager->SetAudioSources(AddSource(root, "SFX", audio.mixer()->FindGroup("SFX"), false),
                             AddSource(root, "BGM", audio.mixer()->FindGroup("Music"), true));
    // The row's flag picks the kind: a row with music set is entered as BGM, the others as SFX.
    for (const SoundRow& row : table)
        manager->ListAudioData().push_back(
            {row.name, audio.LoadClip(row.clip), row.music ? SoundType::BGM : SoundType::SFX, row.volume});
    return root;
}

}  // namespace

// The lambda copies the shared pointer, so the table stays alive as long as the builder does.
void RegisterAudioManager(kv::Runtime& rt, std::shared_ptr<const std::vector<SoundRow>> table) {
    rt.resources().AddTemplate(kAudioManagerTemplate,
                               kv::MakeTemplate(kAudioManagerTemplate, [table] { return BuildAudioManager(*table); }));
}

}  // namespace kav::content
