/*
 * Adds the story and quest reward managers and records them in the scene, then gives the story its
 * chapter node, the mobile control and two skip prompts. It should run after AddPlayerParts, which
 * supplies both the HUD and the player link read here.
 */
#include "content/cafe/CafeScene.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/Widgets.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/story/QuestRewardManager.hpp"
#include "game/story/StoryReferenceManager.hpp"

namespace kav::content {

using kv::GameObject;

void AddStory(CafeScene& scene) {
    GameObject* go = AddNode(scene.managers, "Story");
    auto* refs = go->AddComponent<StoryReferenceManager>();
    scene.storyReferences = refs;
    scene.questRewards = go->AddComponent<QuestRewardManager>();
    refs->allChaptersStoryStuffParent = &AddNode(scene.root, "StoryChapters")->transform();
    if (GameManager* gm = scene.gameManager)
        if (PlayerScript* player = gm->PlayerScript.get()) refs->mobileControl = player->mainControl.get();
    // The managers work from here without a HUD, but both skip prompts then stay unset.
    if (!scene.hud) return;
    // A cutscene's line also goes on with the interact key; the button is for a pointer or a finger.
    kv::ui::Button* skip =
        theme::SecondaryButton(scene.hud, "SkipLine", "SKIP  >>", theme::Slot{{1, 1}, {-130, -70}, {200, 60}});
    skip->onClick.Add(refs, [refs] { refs->SkipDialogue(); });
    // Both prompts start hidden and are handed to the story manager as whole objects, since
    // nothing here shows them again.
    skip->gameObject().SetActive(false);
    refs->mobileSkipButton = &skip->gameObject();
    kv::ui::Text* hint = theme::Label(scene.hud, "SkipHint", "F  SKIP", theme::Slot{{1, 1}, {-130, -130}, {200, 40}},
                                      theme::TextRole::Small, kv::ui::TextAnchor::MiddleCenter);
    hint->gameObject().SetActive(false);
    refs->pcSkipHint = &hint->gameObject();
}

}  // namespace kav::content
