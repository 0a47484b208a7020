/*
 * Lands single punches on a target two metres ahead and checks what each one does to health,
 * sparks, sound and the one-punch flash. The fixture builds the view and the hub that holds the
 * one-punch flag; the case walks a table of tag, layer and flag, building a fresh target per row,
 * calling HitEvent directly and comparing the outcome. Sound is judged through a table of one
 * clip, so a playing source also tells which clip was asked for.
 */
#include "TestSaveFolder.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/npc/HealthController.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/story/StoryBoss.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kv;
using namespace kav;

namespace {

constexpr int kNPC = 7;

// The view looking along +z at whatever stands two metres ahead, with a cafe hub for the
// one-punch unlock and a sound table holding only the clip a case listens for.
class PunchTest : public ::testing::Test {
protected:
    // The save folder and the silent audio output are set up first, so the managers and components
    // built afterwards find them in place.
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        rt.Service<AudioSystem>().OpenSilent();
        rt.layers().Define(kNPC, "InteractableNPC");
        audio = AudioManager::Instance();
        GameObject* hub = GameObject::Create("GameManager", nullptr, false);
        gm = hub->AddComponent<GameManager>();
        gm->SetEnabled(false);  // only its flags are needed here
        hub->SetActive(true);

        GameObject* view = GameObject::Create("View", nullptr, false);
        view->transform().SetPosition({0, 1, 0});
        player = view->AddComponent<PlayerScript>();
        player->raycastLayers = LayerMask::All();
        player->raycastDist = 4;
        // The factory runs when a hit effect is made from the template, so its counter measures
        // the sparks.
        player->hitEffect = MakeTemplate("Effects/TestHit", [this] {
            ++sparks;
            return GameObject::Create("Spark", nullptr, false);
        });
        player->hitEffectOnePunch = GameObject::Create("OnePunch", view, false);
        view->SetActive(true);
        rt.Frame(1.0f / 60);
    }

    // Replaces the whole table, so another sound would find no clip; 800 samples at 8000 Hz last
    // 0.1 s. The stop keeps a clip from the previous row out of Played().
    void Listen(const char* clip) {
        audio->ListAudioData() = {
            {clip, std::make_shared<AudioClip>(clip, std::vector<std::int16_t>(800, 900), 1, 8000), SoundType::SFX, 1}};
        audio->AudioSourceSFX()->Stop();
    }
    bool Played() const { return audio->AudioSourceSFX()->isPlaying(); }

    TestSaveFolder folder;
    Runtime rt{9};
    AudioManager* audio = nullptr;
    GameManager* gm = nullptr;
    PlayerScript* player = nullptr;
    int sparks = 0;  // hit effects made
};

TEST_F(PunchTest, TheBlowIsDispatchedByTagOnlyOnPunchableLayers) {
    struct Case {
        const char* tag;
        int layer;
        bool onePunch;
        float healthAfter;
        int sparks;
        const char* sound;  // the clip that plays, or null for silence
        bool flash;
    };
    const Case cases[] = {
        {"Bomber", kNPC, false, 99, 1, "punchHit", false},
        {"Hantu", kNPC, false, 99, 1, "punchHit", false},
        {"Hantu", kNPC, true, 0, 0, "drama", true},            // the one punch: its own sound, no sparks
        {"BossMajek", kNPC, false, 97, 1, "punchHit", false},  // the boss's own damage
        {"Bocah2", kNPC, false, 100, 0, nullptr, false},
        {"Bomber", Layers::kDefault, false, 100, 0, nullptr, false},  // a wall is no target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.onePunch ? " one punch" : "") + " on layer " + std::to_string(c.layer));
        GameObject* target = GameObject::Create("Target", nullptr, false);
        target->transform().SetPosition({0, 1, 2});
        target->SetTag(c.tag);
        target->SetLayer(c.layer);
        target->AddComponent<BoxCollider>();
        auto* health = target->AddComponent<HealthController>();
        // Gives the boss row its own damage: 100 - 3 leaves the 97 expected, where an ordinary hit
        // takes 1.
        if (std::string_view(c.tag).starts_with("Boss")) target->AddComponent<StoryBoss>()->dmgFromPlayerMobile = 3;
        target->SetActive(true);
        gm->IsOnePunch = c.onePunch;
        player->hitEffectOnePunch->SetActive(false);
        const int sparksBefore = sparks;
        // Rows that expect silence listen for punchHit, since a table without it could not show
        // that it stayed unplayed.
        Listen(c.sound ? c.sound : "punchHit");
        rt.Frame(1.0f / 60);

        // The sound is read straight after the blow with no frame between, well inside the clip's
        // 0.1 s.
        player->HitEvent();
        EXPECT_FLOAT_EQ(health->Health(), c.healthAfter);
        EXPECT_EQ(sparks - sparksBefore, c.sparks);
        EXPECT_EQ(Played(), c.sound != nullptr);
        EXPECT_EQ(player->hitEffectOnePunch->activeSelf(), c.flash);
        // Removed at once because the next row's target stands on the same spot.
        rt.DestroyImmediate(target);
    }
}

}  // namespace
