/*
 * Makes the chapter's speaking people and its paid spots. A StaffBody becomes a story NPC with a
 * speech bubble and, if wanted, a quest giver; a pay trigger gets a collider and a price sign.
 * Both rest on the same two helpers, a canvas standing in the world and a text that fits its box.
 * Objects are filled in first and switched on or off last.
 */
#include "content/cafe/CafeScene.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/DecorPlaces.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "content/story/Chapter1Story.hpp"
#include "content/story/StoryCast.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/LanguageText.hpp"
#include "game/npc/NPCCanvasScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerPayMoney.hpp"

namespace kav::content {

using namespace kv;

namespace {

// Scale from canvas units to metres: under an unscaled parent, the 620 by 190 bubble comes out
// about 2.23 by 0.68 metres.
constexpr float kMetresPerUnit = 0.0036f;

// Returned without being switched on, so that the caller can add its script and panel first.
GameObject* WorldCanvas(GameObject* parent, const char* name, Vector3 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(Vector3(kMetresPerUnit));
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 2;
    go->AddComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, size);
    return go;
}

// The text shrinks from `size` down to 14 to fit its slot, so `size` should not be below 14.
LanguageText* Words(GameObject* parent, theme::Slot slot, float size, Color ink) {
    GameObject* go = GameObject::Create("Text", parent, false);
    go->AddComponent<ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* text = go->AddComponent<LanguageText>();
    text->font = theme::DisplayFont();
    text->fontSize = text->maxSize = size;
    text->minSize = 14;
    text->bestFit = true;
    text->wrap = true;
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->color = ink;
    text->raycastTarget = false;
    go->SetActive(true);
    return text;
}

}  // namespace

// `text` is written without a check and must point to a variable. The bubble itself is left for
// the caller to switch on.
GameObject* AddSpeechBubble(GameObject* person, float height, LanguageText** text) {
    GameObject* go = WorldCanvas(person, "SpeechBubble", {0, height, 0}, {620, 190});
    go->AddComponent<NPCCanvasScript>();
    GameObject* panel = theme::Panel(go, "Bubble", theme::Slot{{0.5f, 0.5f}, {0, 0}, {600, 170}});
    *text = Words(panel, theme::Slot{{0.5f, 0.5f}, {0, 0}, {560, 140}}, 40, Paint(Tone::Charcoal, -0.3f));
    return go;
}

NPCMayorScript* MakeStoryNPC(StaffBody body, GameObject* parent, Transform* spot, const char* talkEn,
                             const char* talkId, bool giver) {
    GameObject* root = body.root;
    if (spot) root->transform().SetPositionAndRotation(spot->position(), spot->rotation());
    // The pose is set in world space first and kept through the reparenting, so a parent that is
    // moved or turned does not shift the person off his spot.
    root->transform().SetParent(&parent->transform(), true);
    auto* npc = root->AddComponent<NPCMayorScript>();
    npc->idlePos = spot;
    npc->targetMinDist = 0.5f;
    npc->tweenToIdlePosDur = 0.4f;
    LanguageText* text = nullptr;
    npc->dialogueCanvas = AddSpeechBubble(root, 2.15f, &text);
    npc->dialogueText = text;
    if (giver) {
        npc->questScript = AddQuestGiver(root, QuestNPCType::Story, talkEn, talkId);
    }
    root->SetActive(true);
    return npc;
}

// Comes back switched off. With a null `at` the trigger stays at its parent's origin.
OnTriggerPayMoney* AddPayTrigger(GameObject* parent, const char* name, Transform* at, float price, const char* labelEn,
                                 const char* labelId) {
    GameObject* go = AddNode(parent, name);
    if (at) go->transform().SetPositionAndRotation(at->position(), at->rotation());
    go->SetLayer(Layers::kIgnoreRaycast);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {1.4f, 2, 1.4f};
    // Half the box's height, so the volume stands on the floor from 0 to 2 metres and reaches 0.7
    // metres to each side.
    box->center = {0, 1, 0};
    auto* pay = go->AddComponent<OnTriggerPayMoney>();
    pay->moneyCost = price;
    pay->interactionNameEn = labelEn;
    pay->interactionNameId = labelId;
    // The price on a sign over the spot.
    // The price stands on the table the fee is paid at, just before the payer.
    GameObject* sign = WorldCanvas(go, "PriceSign", {0, 1.2f, 0.45f}, {280, 80});
    sign->AddComponent<NPCCanvasScript>();
    GameObject* panel = theme::Panel(sign, "Plate", theme::Slot{{0.5f, 0.5f}, {0, 0}, {270, 74}});
    pay->_payText = Words(panel, theme::Slot{{0.5f, 0.5f}, {0, 0}, {250, 60}}, 40, Paint(Tone::AccentRed, -0.2f));
    pay->_progressParent = sign;
    // The sign is on by itself but hangs under the trigger, so it shows only while the trigger is
    // active.
    sign->SetActive(true);
    go->SetActive(false);
    return pay;
}

}  // namespace kav::content
