#pragma once
#include "engine/audio/AudioClip.hpp"
#include "game/npc/SpecialNPCParentScript.hpp"

#include <vector>

namespace kv {
class AudioSource;
}  // namespace kv

namespace kav {

// A kid who comes by day to watch a customer play. Alone he makes the customer angry; two of
// them fight, and the fight empties the cafe until one is hit. Tagged "Bocah".
class BocahNPCScript final : public SpecialNPCParentScript {
public:
    std::vector<kv::AudioClipRef> hitSounds;
    kv::Ref<kv::AudioSource> sfx;
    bool udhDipukul = false;  // already hit once

    void Exit() override;
    void Kabur() override;
    // The seat forgets him, then he runs.
    void BocahKabur();
    // Turns to the other kid and starts fighting him.
    void Berantem(kv::Transform* bocah);
    // Hit by the player or the mother.
    void BocahDipukulKabur();
    void PlaySFX();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr const char* kNonton = "Nonton";
    static constexpr const char* kBerantem = "Berantem";
    static constexpr const char* kStartBerantem = "StartBerantem";

    void Arrive();
    void ResetAnim();
    void ForgetByMother();
};

}  // namespace kav
