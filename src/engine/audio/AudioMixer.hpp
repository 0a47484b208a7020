#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kv {

// Decibels as the mixer reads them: -80 dB and below is silence, 0 dB is unity.
constexpr float kSilentDecibels = -80.0f;
float DecibelsToGain(float decibels);
float GainToDecibels(float gain);

// A bus of the mixer. Its gain multiplies that of its parent, so muting Master mutes everything.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& name() const { return name_; }
    const AudioMixerGroup* parent() const { return parent_.get(); }
    float volume() const { return volumeDb_; }  // dB
    void SetVolume(float decibels) { volumeDb_ = decibels; }
    // Linear gain of this group and every group above it.
    float gain() const;

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;  // sources hold groups, so a group keeps its chain
    float volumeDb_ = 0;
};

using AudioMixerGroupRef = std::shared_ptr<AudioMixerGroup>;

// Groups in a tree under "Master", and named parameters exposed to the game, each the volume of
// one group in dB.
class AudioMixer {
public:
    AudioMixer();

    // The game's mixer: Master with Music and SFX below it, exposing "MasterVol", "BGMVol" and
    // "SFXVol".
    static std::shared_ptr<AudioMixer> MakeDefault();

    AudioMixerGroupRef master() const { return groups_.front(); }
    AudioMixerGroupRef AddGroup(const std::string& name, const AudioMixerGroupRef& parent = nullptr);
    AudioMixerGroupRef FindGroup(const std::string& name) const;
    void ExposeVolume(const std::string& parameter, const AudioMixerGroupRef& group);

    // False for a parameter that is not exposed.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

private:
    std::vector<AudioMixerGroupRef> groups_;
    std::map<std::string, AudioMixerGroupRef> exposed_;
};

}  // namespace kv
