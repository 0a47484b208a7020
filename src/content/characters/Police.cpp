/*
 * Builds the three people of the arrest and the cell from one shared body: a person placed in the
 * parent's frame with the common animation controller. The two officers also get a collider that
 * takes punches, while the prisoner gets a trigger zone for talking. Words over a head are a small
 * world canvas with one line of text, and both are handed to the game script that shows them. Each
 * root is switched on last, once its components and the script's references are in place.
 */
#include "content/characters/Police.hpp"

#include "content/characters/Gait.hpp"
#include "content/characters/Person.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/core/LanguageText.hpp"
#include "game/npc/NPCCanvasScript.hpp"
#include "game/police/OnTriggerNPCPrisoner.hpp"
#include "game/police/PoliceNPCScript.hpp"

namespace kav::content {

using namespace kv;
using namespace kv::ui;

namespace {

constexpr float kHeight = 1.7f;
// At this scale the officer's 360-unit bubble is about 1.3 m wide and a 34-unit letter about 12 cm
// high.
constexpr float kMetresPerUnit = 0.0036f;  // canvas units to metres: a line reads across the room

// A person of the police or of the cell, placed in the parent's frame and animated by the person
// controller.
GameObject* Body(GameObject* parent, const char* name, PersonRole role, Vector3 at, Quaternion facing) {
    GameObject* root = BuildPerson(name, role, BodySize::Adult, RoleLook(role));
    // Attached without keeping the world pose, then placed by local values: a mark passed in by a
    // caller has to share this parent, or the person ends up in the wrong spot.
    root->transform().SetParent(&parent->transform(), false);
    root->transform().SetLocalPosition(at);
    root->transform().SetLocalRotation(facing);
    // Looked up under the name at which person::Register puts the controller, so the registration
    // has to come before anyone is built.
    root->AddComponent<Animator>()->controller =
        RT().resources().Load<AnimatorController>(std::string(person::kController));
    return root;
}

// Punches land on him: the police's tag on the layer the punch hits.
void Punchable(GameObject* root) {
    root->SetLayer(layer::InteractableNPC);
    root->SetTag("Polisi");
    auto* body = root->AddComponent<CapsuleCollider>();
    body->radius = 0.28f;
    body->height = kHeight;
    // The capsule's middle at half the height, so that it stands on the floor at the root instead
    // of sinking halfway into it.
    body->center = {0, kHeight * 0.5f, 0};
}

// A world-space canvas over a head that turns to the player.
GameObject* HeadCanvas(GameObject* person, const char* name, float height, Vector2 size) {
    // Created switched off and returned so: the caller either turns it on or leaves that to the
    // script that holds it.
    GameObject* go = GameObject::Create(name, person, false);
    go->transform().SetLocalPosition({0, height, 0});
    go->transform().SetLocalScale(Vector3(kMetresPerUnit));
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 2;
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, size);
    go->AddComponent<NPCCanvasScript>();
    return go;
}

// One centred line of text that fits itself to its box: it starts at fontSize and may shrink to
// half of that, so 34 goes no lower than 17. Its own object is on, so the canvas above it decides
// whether it shows.
LanguageText* Line(GameObject* parent, const char* name, Vector2 size, float fontSize, Color color) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, size);
    auto* text = go->AddComponent<LanguageText>();
    text->font = theme::BoldFont();
    text->fontSize = text->maxSize = fontSize;
    text->minSize = fontSize * 0.5f;
    text->bestFit = true;
    text->wrap = true;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = color;
    text->raycastTarget = false;
    go->SetActive(true);
    return text;
}

}  // namespace

PoliceNPCScript* AddArrestingOfficer(GameObject* parent) {
    GameObject* root = Body(parent, "ArrestingOfficer", PersonRole::Police, {0, 0, 0}, Quaternion(1, 0, 0, 0));
    Punchable(root);
    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->speed = 2.8f;
    agent->radius = 0.28f;
    agent->height = kHeight;
    agent->acceleration = 8;
    agent->stoppingDistance = 0.05f;
    agent->SetEnabled(false);
    auto* gait = root->AddComponent<Gait>();
    gait->speedParameter = person::kSpeed;
    // Half is the walk in the person controller's "speed" blend, where 0 stands and 1 runs.
    gait->walkAt = 0.5f;
    auto* sfx = root->AddComponent<AudioSource>();
    sfx->playOnAwake = false;
    sfx->spatialBlend = 1;
    sfx->maxDistance = 20;

    auto* officer = root->AddComponent<PoliceNPCScript>();
    officer->nmAgent = agent;
    // Body has already put the Animator on the root, so this finds it.
    officer->anim = root->GetComponent<Animator>();
    officer->sfx = sfx;
    officer->tweenToIdlePosDur = 0.4f;
    // His bubble: a light panel with the charge in dark letters.
    GameObject* bubble = HeadCanvas(root, "Dialogue", kHeight + 0.45f, {360, 130});
    theme::Panel(bubble, "Panel", theme::Slot{{0.5f, 0.5f}, {0, 0}, {360, 130}});
    // The text box is 30 units narrower and 20 lower than the panel, which leaves a margin of 15
    // at the sides and 10 above and below.
    officer->dialogueText = Line(bubble, "Line", {330, 110}, 34, Paint(Tone::Charcoal, -0.2f));
    officer->dialogueCanvas = bubble;
    root->SetActive(true);
    return officer;
}

GameObject* AddDutyOfficer(GameObject* parent, const Transform& mark) {
    // The mark's local pose is used as it is, so the mark must be a child of the same parent.
    GameObject* root = Body(parent, "DutyOfficer", PersonRole::Police, mark.localPosition(), mark.localRotation());
    Punchable(root);
    root->SetActive(true);
    return root;
}

OnTriggerNPCPrisoner* AddPrisoner(GameObject* parent, const Transform& mark, bool sitting, bool isAds) {
    GameObject* root = Body(parent, isAds ? "AdPrisoner" : "PayingPrisoner", PersonRole::Prisoner, mark.localPosition(),
                            mark.localRotation());
    // Without this the controller stays in its standing pose, as nothing here gives him a speed.
    if (sitting) root->GetComponent<Animator>()->SetBool(person::kSit, true);
    // The player talks to him standing in front of him; the zone keeps clear of where the cell
    // takes the player in, as leaving any zone forgets the one the player is in.
    auto* zone = root->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = {1.1f, 2.0f, 1.2f};
    // With a depth of 1.2 the zone runs from his own root to 1.2 m in front of him, since the rig
    // faces +z, and from the floor up to 2 m.
    zone->center = {0, 1.0f, 0.6f};
    auto* prisoner = root->AddComponent<OnTriggerNPCPrisoner>();
    prisoner->isAds = isAds;
    prisoner->interactionNameEn = "Talk to the prisoner";
    prisoner->interactionNameId = "Ngobrol sama napi";
    // A seated head is lower: the offer hangs at 1.7 m over a sitting prisoner and at 2.15 m over
    // a standing one.
    GameObject* offer = HeadCanvas(root, "Offer", (sitting ? 1.25f : kHeight) + 0.45f, {520, 120});
    prisoner->text = Line(offer, "Line", {500, 110}, 34, Paint(Tone::Lemon, 0.3f));
    // There is no panel behind this line, so a dark shadow sets the pale letters off from the
    // room.
    prisoner->text->shadowColor = {0, 0, 0, 0.85f};
    prisoner->text->shadowOffset = {2, -2};
    // The reverse of the officer's bubble: here the canvas stays on and the text object is what
    // gets switched, so Line's activation is undone.
    prisoner->text->gameObject().SetActive(false);
    offer->SetActive(true);
    root->SetActive(true);
    return prisoner;
}

}  // namespace kav::content
