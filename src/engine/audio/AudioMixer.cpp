/*
 * Keeps a volume in decibels for each group and turns it into linear gain when asked. Game code
 * changes volumes through exposed parameter names that lead to groups, and a group's gain takes in
 * those of its parents. A mixer starts with Master, the parent of groups added without one.
 */
#include "engine/audio/AudioMixer.hpp"

#include <cmath>

namespace kv {

float DecibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
    // A gain of 0.0001 is exactly -80 dB. The check also keeps zero and negative values away from
    // the logarithm.
    if (gain <= 0.0001f) return kSilentDecibels;
    return std::max(kSilentDecibels, 20.0f * std::log10(gain));
}

float AudioMixerGroup::gain() const {
    float g = DecibelsToGain(volumeDb_);
    // With Master and Music both at -20 dB, Music's gain is 0.1 * 0.1 = 0.01.
    return parent_ ? g * parent_->gain() : g;
}

// Master must stay first, because master() returns the front group.
AudioMixer::AudioMixer() { groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr)); }

std::shared_ptr<AudioMixer> AudioMixer::MakeDefault() {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->ExposeVolume("MasterVol", mixer->master());
    mixer->ExposeVolume("BGMVol", mixer->AddGroup("Music"));
    mixer->ExposeVolume("SFXVol", mixer->AddGroup("SFX"));
    return mixer;
}

AudioMixerGroupRef AudioMixer::AddGroup(const std::string& name, const AudioMixerGroupRef& parent) {
    groups_.push_back(std::make_shared<AudioMixerGroup>(name, parent ? parent : master()));
    return groups_.back();
}

AudioMixerGroupRef AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, const AudioMixerGroupRef& group) {
    if (group) exposed_[parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second->SetVolume(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    decibels = it->second->volume();
    return true;
}

}  // namespace kv
