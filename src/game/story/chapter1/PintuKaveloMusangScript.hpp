#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <array>
#include <string>
#include <vector>

namespace kv {
class AudioSource;
class Collider;
class GameObject;
}  // namespace kv

namespace kav {

// The rival cafe's door: each punch takes a point, its model shows four stages of damage, and the
// first break ever spills the rival's rubbish into the street. While the officer's clean-up quest
// runs, the rubbish is topped up to what the quest still needs, so it can always be finished. The
// broken door is kept in the save; a dent alone is not.
class PintuKaveloMusangScript final : public kv::Component {
public:
    static constexpr std::string_view kQuestID = "Chapter1-4";

    float hitToBreak = 6;
    float maxHealth = 6;
    std::array<kv::Ref<kv::GameObject>, 4> doors;  // [3] whole, [2] damaged, [1] badly damaged, [0] broken
    kv::TemplateRef hitParticle, destroyParticle;
    kv::AudioClipRef doorHitSound, doorBreakSound;
    kv::Ref<kv::Collider> coll;
    kv::Ref<kv::AudioSource> sfx;
    std::vector<KaveloObjectData> _objectsToSpawn;

    float CurrHealth() const { return _currHealth; }
    void SetCurrHealth(float value);

    // Once, as the cafe starts: the door as the save left it, and the rubbish topped up after load.
    void Initialize();
    void HitDoor(float dmg);
    // Tops the spilled rubbish up to what the running quest still needs.
    void RefillQuestTrash();
    void SpawnObject(const KaveloObjectData& data);

    void Start() override;
    void Update() override;

private:
    void Play(const kv::AudioClipRef& clip);
    float _currHealth = 0;
    float _refillIn = -1;  // seconds left before the after-load top-up; below zero: not waiting
    bool _waitingForLoad = false;
};

}  // namespace kav
