/*
 * Sets up the arrest and jail part of the street. AddPolice finds the marked places under
 * PolicePost, gives them to a new PoliceSystemManager, adds the officers and prisoners, and links
 * the manager to the game manager. If the Marks node is not found, it logs an error and adds
 * nothing. The caught pop-up needs scene.hud to be set beforehand; otherwise the rest is built
 * without it.
 */
#include "content/cafe/CafeScene.hpp"

#include "content/characters/Police.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/police/OnTriggerNPCPrisoner.hpp"
#include "game/police/PoliceNPCScript.hpp"
#include "game/police/PoliceSystemManager.hpp"

namespace kav::content {

using namespace kv;

namespace {

// The caught pop-up: a red card across the upper screen with a siren on either side.
GameObject* CaughtPopUp(GameObject* hud) {
    using theme::Slot;
    GameObject* card = theme::Panel(hud, "PoliceCaught", Slot{{0.5f, 0.72f}, {0, 0}, {760, 170}});
    // The card's colour sits on its Face child; if there is no such child or it has no image, the
    // panel keeps its own colour.
    if (Transform* face = card->transform().Find("Face"))
        if (auto* image = face->GetComponent<ui::Image>()) image->color = Paint(Tone::AccentRed, -0.1f);
    // A siren 110 wide centred at 330 begins 275 from the middle, and the 520 wide text ends at
    // 260, so the two do not touch.
    for (float x : {-330.0f, 330.0f}) {
        // Created inactive and switched on after its text is set up, so that its components do not
        // come alive half configured. The line below is handled the same way.
        GameObject* siren = GameObject::Create("Siren", card, false);
        siren->AddComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {x, 0}, {110, 110});
        auto* t = siren->AddComponent<ui::Text>();
        t->SetText("\xF0\x9F\x9A\xA8");  // a police car's light
        t->fontSize = 84;
        t->alignment = ui::TextAnchor::MiddleCenter;
        t->raycastTarget = false;
        siren->SetActive(true);
    }
    GameObject* line = GameObject::Create("Line", card, false);
    line->AddComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {520, 150});
    auto* text = line->AddComponent<LanguageText>();
    text->stringText = {"BUSTED! THE POLICE ARE COMING FOR YOU", "WADUH! KAMU DICIDUK POLISI"};
    text->font = theme::DisplayFont();
    // Best fit starts from 52 and may shrink a long translation down to 24.
    text->fontSize = text->maxSize = 52;
    text->minSize = 24;
    text->bestFit = true;
    text->wrap = true;
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->color = Paint(Tone::PlasterWhite);
    text->shadowColor = {0, 0, 0, 0.6f};
    text->shadowOffset = {3, -3};
    text->raycastTarget = false;
    line->SetActive(true);
    return card;
}

}  // namespace

void AddPolice(CafeScene& scene) {
    Transform* post = scene.root->transform().Find("PolicePost");
    // A missing post also leaves marks null, so the one check below covers both, and post can be
    // used freely after it.
    Transform* marks = post ? post->Find("Marks") : nullptr;
    if (!marks) {
        Log::Error("The street has no police post");
        return;
    }
    // Gives null for an unknown name, which the manager's fields simply receive. DutyOfficer,
    // PayingPrisoner and AdPrisoner are passed by reference instead, so those three marks must
    // exist.
    auto mark = [&](const char* name) { return marks->Find(name); };
    GameObject* go = AddNode(scene.managers, "PoliceSystem");
    auto* police = go->AddComponent<PoliceSystemManager>();
    police->playerKetangkepPos = mark("Arrest");
    police->policeStartPos = mark("OfficerStart");
    police->policeEndPos = mark("OfficerEnd");
    police->playerJailPos = mark("Cell");
    police->playerFreePos = mark("Free");
    police->_spawnPos = mark("Toilet");
    police->_toiletPrefab = RT().resources().LoadTemplate("Items/Toilet");
    police->ketangkepPopUpDur = 2.5f;
    if (scene.hud) police->ketangkepPopUp = CaughtPopUp(scene.hud);
    GameObject* people = AddNode(&post->gameObject(), "People");
    police->police = AddArrestingOfficer(people);
    AddDutyOfficer(people, *mark("DutyOfficer"));
    police->prisoner.emplace_back(AddPrisoner(people, *mark("PayingPrisoner"), true, false));
    police->prisoner.emplace_back(AddPrisoner(people, *mark("AdPrisoner"), false, true));
    if (scene.gameManager) scene.gameManager->policeManager = police;
}

}  // namespace kav::content
