/*
 * Assembles the first chapter under one holder node and hands its pieces to the StoryManager, the
 * reward list and the story references. AddChapter1 finds the marks in the street, makes the
 * people and the paid spots, turns table rows into cutscene records, then adds the fight and two
 * timelines. Places is the shared lookup from a spot's name to its transform. The order matters:
 * people must exist before cutscenes name them as speakers, and the officer and the warning before
 * the references are filled.
 */
#include "content/story/Chapter1Story.hpp"

#include "content/cafe/CafeScene.hpp"
#include "content/items/ItemTemplates.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "content/story/Chapter1Fight.hpp"
#include "content/story/StoryCast.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/LanguageText.hpp"
#include "game/npc/NPCCanvasScript.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerAddQuestProgress.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/QuestRewardManager.hpp"
#include "game/story/StoryReferenceManager.hpp"
#include "game/story/TimelineSignalsScript.hpp"
#include "game/story/chapter1/ShotTimeline.hpp"
#include "game/story/chapter1/StoryManager.hpp"

#include <map>

namespace kav::content {

using namespace kv;

namespace {

constexpr float kFacingDistance = 2.9f;  // where a cutscene puts the player before its speaker

// Looks up spots by name and makes new marks beside them. The transforms belong to the scene; this
// only points at them, so copies are cheap and share the same marks node.
struct Places {
    Transform* spots = nullptr;
    Transform* cell = nullptr;
    GameObject* marks = nullptr;
    Transform* operator()(const std::string& name) const {
        // The cell stands in the police post and not among the spots, so its name is answered
        // here. Without a cell the name goes through the ordinary search.
        if (name == "Jail" && cell) return cell;
        return spots ? spots->Find(name) : nullptr;
    }
    // A mark facing `to` from `distance` before it along its own facing, or at `from` facing it.
    Transform* Facing(Transform* to, Transform* from, float distance) const {
        // A missing target gives a null mark, so a cutscene whose stage is not found gets no
        // player position instead of a wrong one.
        if (!to) return nullptr;
        // With `to` at the origin facing +x and a distance of 2.9, the mark is at (2.9, 0, 0) and
        // looks back along -x. Each call adds a new node, even for the same target.
        Vector3 at = from ? from->position() : to->position() + (to->rotation() * math::Forward) * distance;
        GameObject* go = AddNode(marks, "Facing " + to->gameObject().name(), at);
        Vector3 d = to->position() - at;
        // Height is dropped so that the mark stays upright when the two places are at different
        // levels.
        d.y = 0;
        // Normalising a zero vector would give an invalid rotation. A mark closer than a
        // millimetre, as with distance 0, therefore keeps the rotation it was made with.
        if (glm::dot(d, d) > 1e-6f) go->transform().SetRotation(math::LookRotation(glm::normalize(d), math::Up));
        return &go->transform();
    }
};

// Turns one table row into the record the StoryManager plays. Names left empty have defaults: the
// player stands 2.9 metres before the stage and stays there afterwards, and the speaker ends where
// he spoke.
CutsceneStuff Record(const StoryCutscene& c, GameObject* speaker, const Places& at) {
    CutsceneStuff r;
    r.questID = c.quest;
    for (const StoryLine& line : c.lines) r.dialogues.push_back({line.text[0], line.text[1], line.seconds});
    r.npcToMove = speaker;
    Transform* stage = at(c.at);
    r.npcCutscenePos = stage;
    r.playerCutscenePos = at.Facing(stage, c.player.empty() ? nullptr : at(c.player), kFacingDistance);
    // Uses the position just stored, so it must come after the line above.
    r.playerDonePos = c.done.empty() ? r.playerCutscenePos.get() : at(c.done);
    r.npcDonePos = c.npcDone.empty() ? stage : at(c.npcDone);
    return r;
}

// A full-screen picture: a title and a line on a panel over a darkened screen.
GameObject* Picture(GameObject* hud, const char* name, const StoryImage& image, Tone tint) {
    GameObject* go = theme::StretchedPanel(hud, name, 0);
    // The tint is optional: a panel without a "Face" child or without an image on it keeps the
    // theme's colour.
    if (Transform* face = go->transform().Find("Face"))
        if (auto* img = face->GetComponent<ui::Image>()) img->color = Paint(tint, -0.45f);
    // Each text is filled while inactive and then switched on. Long lines wrap and shrink from
    // `size` down to 18, so both languages can use the same box.
    auto words = [&](const char* what, const LanguageTexts& text, theme::Slot slot, float size, Color ink) {
        GameObject* t = GameObject::Create(what, go, false);
        t->AddComponent<ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
        auto* lt = t->AddComponent<LanguageText>();
        lt->stringText = text;
        lt->font = theme::DisplayFont();
        lt->fontSize = lt->maxSize = size;
        lt->minSize = 18;
        lt->bestFit = true;
        lt->wrap = true;
        lt->alignment = ui::TextAnchor::MiddleCenter;
        lt->color = ink;
        lt->raycastTarget = false;
        t->SetActive(true);
    };
    words("Title", image.title, {{0.5f, 0.5f}, {0, 70}, {1100, 140}}, 96, Paint(Tone::AccentYellow, 0.2f));
    words("Line", image.line, {{0.5f, 0.5f}, {0, -70}, {1000, 110}}, 40, Paint(Tone::PlasterWhite));
    // Handed over hidden; the picture appears only when something switches it on.
    go->SetActive(false);
    return go;
}

// An actor of a timeline: a body of its own that stands, walks and speaks only there.
struct Actor {
    // Empty by default, so an actor that was never cast has null pointers throughout.
    GameObject* root = nullptr;
    GameObject* bubble = nullptr;
    LanguageText* text = nullptr;
};
Actor MakeActor(StaffBody body, GameObject* parent, Transform* at) {
    Actor a{body.root};
    // The local pose is kept on reparenting and then overwritten by the world pose of the mark.
    // With a null mark the actor keeps his own pose under the parent.
    a.root->transform().SetParent(&parent->transform(), false);
    if (at) a.root->transform().SetPositionAndRotation(at->position(), at->rotation());
    // The bubble is not switched on here; it is passed along with each shot in which the actor
    // speaks.
    a.bubble = AddSpeechBubble(a.root, 2.1f, &a.text);
    a.root->SetActive(true);
    return a;
}

// Returns a template whose builder makes the cast, the camera and the shots. `ending` chooses
// between the two scenes: mayor and vendor at the start, mayor and officer at the end.
TemplateRef Timeline(const std::string& name, std::vector<StoryShot> shots, const Places& at, std::string signal,
                     bool ending) {
    // The builder can run after AddChapter1 has returned, so it captures everything by value and
    // holds the places through Ref handles instead of raw pointers.
    Ref<Transform> spots(at.spots), cell(at.cell);
    return MakeTemplate(name, [=] {
        Places places{spots.get(), cell.get(), nullptr};
        GameObject* root = GameObject::Create(name, nullptr, false);
        // The timeline gets its own marks node, so whatever is made there belongs to its root and
        // not to the chapter's holder.
        places.marks = AddNode(root, "Marks");
        auto* cam = AddNode(root, "Camera")->AddComponent<Camera>();
        // Set so that it draws over cameras of lower depth while the scene plays.
        cam->depth = 8;
        cam->fieldOfView = 50;
        std::map<StorySpeaker, Actor> actors;
        if (!ending) {
            // This mark must exist. The mayor takes his facing from it, and is then set back by
            // (7, 0, -1.5), which leaves him about 7.2 metres to walk to it.
            Transform* arrive = places("TimelineMayorArrives");
            Actor mayor = MakeActor(BuildMayor("TimelineMayor"), root, arrive);
            // He comes in from up the road.
            mayor.root->transform().SetPosition(arrive->position() + Vector3(7, 0, -1.5f));
            actors[StorySpeaker::Mayor] = mayor;
            actors[StorySpeaker::Vendor] =
                MakeActor(BuildMeatballVendor("TimelineVendor"), root, places("MeatballVendorCart"));
        } else {
            Actor mayor = MakeActor(BuildMayor("TimelineMayor"), root, places("MayorBossStart"));
            if (auto* anim = mayor.root->GetComponent<Animator>()) anim->SetBool("sit", true);  // beaten, on the ground
            actors[StorySpeaker::Mayor] = mayor;
            Transform* arrive = places("TimelineOfficerArrives");
            Actor officer = MakeActor(BuildOfficer("TimelineOfficer"), root, arrive);
            // Only the position changes, so he keeps the mark's facing. The way back to the mark
            // is about 6.7 metres.
            officer.root->transform().SetPosition(arrive->position() + Vector3(6, 0, -3));
            actors[StorySpeaker::Officer] = officer;
        }
        auto* play = root->AddComponent<ShotTimeline>();
        play->camera = cam;
        play->endSignal = signal;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const StoryShot& s = shots[i];
            TimelineShot shot;
            shot.camera = places(s.camera);
            // Without a `from` name the field is left unset, which tells the shot apart from one
            // that has a second camera place.
            if (!s.from.empty()) shot.from = places(s.from);
            shot.look = places(s.look);
            shot.seconds = s.seconds;
            if (s.who) {
                // Speakers should belong to this timeline's cast. For another one, such as the
                // vendor in the ending, the map makes an empty Actor and the shot has a line but
                // no bubble or text.
                Actor& a = actors[*s.who];
                shot.speaker = a.bubble;
                shot.speakerText = a.text;
                shot.line = s.line;
            }
            // The first shot of the start walks the mayor in; the second of the end walks the officer in.
            const std::optional<StorySpeaker> walker =
                !ending && i == 0 ? std::optional(StorySpeaker::Mayor)
                                  : (ending && i == 1 ? std::optional(StorySpeaker::Officer) : std::nullopt);
            // The walker is tied to the shot's index, counted from 0: index 0 at the start, index
            // 1 in the ending. Reordering the table's shots moves the walk to another shot, and an
            // ending of a single shot has none.
            if (walker && actors.count(*walker)) {
                Actor& a = actors[*walker];
                shot.walker = &a.root->transform();
                // The same mark the actor was set back from, so the walk ends where he was first
                // placed.
                shot.walkTo = places(ending ? "TimelineOfficerArrives" : "TimelineMayorArrives");
                shot.walkerAnim = a.root->GetComponent<Animator>();
            }
            play->shots.push_back(std::move(shot));
        }
        root->AddComponent<TimelineSignalsScript>();
        return root;
    });
}

// Police tape across the mayor's porch once he is taken away, and his smiling portrait gone.
GameObject* PoliceTape(GameObject* office) {
    MeshBuilder b;
    for (const auto& [y, tilt] : {std::pair{1.1f, 4.0f}, std::pair{1.5f, -5.0f}}) {
        // Strip and dark marks are drawn in the same tilted frame, so the marks follow the slant.
        // Each push needs its pop, or the second strip would inherit the first one's tilt.
        b.PushTransform({0, y, -1.95f}, {0, 0, tilt});
        b.Box({0, 0, 0}, {6.2f, 0.08f, 0.01f}, Paint(Tone::AccentYellow));
        // Thirteen marks 0.45 apart run from -2.7 to 2.7, inside the strip's ends at 3.1. Their
        // front lies 3 millimetres before the tape's, which keeps the two surfaces from
        // flickering.
        for (int i = -6; i <= 6; ++i)
            b.Box({float(i) * 0.45f, 0, -0.006f}, {0.2f, 0.05f, 0.004f}, Paint(Tone::Charcoal));
        b.PopTransform();
    }
    GameObject* tape = AddMesh(office, "PoliceTape", b);
    tape->SetActive(false);
    return tape;
}

}  // namespace

// Needs the "Spots" node and the cell under "PolicePost/Marks". If either is missing it logs an
// error and returns before adding anything, so there is no half-built chapter.
void AddChapter1(CafeScene& scene) {
    Transform* spots = scene.root->transform().Find("Spots");
    Transform* post = scene.root->transform().Find("PolicePost");
    // Each step is guarded, so a missing post or a missing "Marks" node ends as a null cell and is
    // caught by the check below.
    Transform* cell = post ? post->transform().Find("Marks") : nullptr;
    cell = cell ? cell->Find("Cell") : nullptr;
    if (!spots || !cell) {
        Log::Error("Chapter 1 finds no spots or no cell in the street");
        return;
    }
    GameObject* holder = AddNode(scene.root, "Chapter1");
    Places at{spots, cell, AddNode(holder, "Marks")};
    auto* story = holder->AddComponent<StoryManager>();

    // The people.
    GameObject* cast = AddNode(holder, "People");
    story->mayor =
        MakeStoryNPC(BuildMayor("Mayor"), cast, at("MayorQuest1"), "Talk to the mayor", "Ngobrol dengan Pak Wali");
    // The list is positional. "MayorQuest3" is entered twice, for indices 2 and 3, which keeps
    // "MayorQuest5" at index 4 and the later spots in step.
    for (const char* slot :
         {"MayorQuest1", "MayorQuest2", "MayorQuest3", "MayorQuest3", "MayorQuest5", "MayorQuest6", "MayorQuest7"})
        story->mayorIdlePos.push_back(at(slot));
    NPCMayorScript* officer = MakeStoryNPC(BuildOfficer("Officer"), cast, at("OfficerPost"), "Talk to the officer",
                                           "Ngobrol dengan Pak Polisi");
    officer->gameObject().SetLayer(layer::InteractableNPC);
    officer->gameObject().SetTag("Polisi");
    story->polisi = officer;
    story->polisiIdlePos = {at("OfficerPost")};
    // A child of the officer, so the reward spot moves with him while having a layer and a
    // collider of its own. It starts a metre up, so the two metre box reaches from his feet to 2
    // metres, and 1.1 metres to each side.
    GameObject* reward = AddNode(&officer->gameObject(), "AskForTheReward", {0, 1, 0});
    reward->SetLayer(Layers::kIgnoreRaycast);
    auto* rewardBox = reward->AddComponent<BoxCollider>();
    rewardBox->isTrigger = true;
    rewardBox->size = {2.2f, 2, 2.2f};
    auto* ask = reward->AddComponent<OnTriggerAddQuestProgress>();
    ask->interactionNameEn = "Ask for your reward";
    ask->interactionNameId = "Minta hadiahmu";
    story->polisiAdvanceQuest7InteractionTrigger = ask;
    story->tukangBaksoPenjara = MakeStoryNPC(BuildMeatballVendor("JailedVendor"), cast, at("JailVendor"),
                                             "Talk to the meatball seller", "Ngobrol dengan tukang bakso");
    // A second body of the same vendor. The jailed one and this one are separate objects, so each
    // can be shown, moved and spoken to without the other.
    story->tukangBaksoDayNight = MakeStoryNPC(BuildMeatballVendor("MeatballVendor"), cast, at("MeatballVendorCart"),
                                              "Talk to the meatball seller", "Ngobrol dengan tukang bakso");
    // The spots are crossed between the two quests: the Siang place of quest 9 is the Malem place
    // of quest 10, and the other way round.
    story->tukangBaksoSiangPosQuest9 = at("MeatballVendorCart");
    story->tukangBaksoMalemPosQuest9 = at("MeatballVendorHome");
    story->tukangBaksoSiangPosQuest10 = at("MeatballVendorHome");
    story->tukangBaksoMalemPosQuest10 = at("MeatballVendorCart");

    // What the player pays: the mayor's fee at a table beside him, the inmate by the cell's back door.
    Transform* desk = at.Facing(at("MayorQuest1"), nullptr, 0);
    desk->SetPosition(at("MayorQuest1")->position() + Vector3(2.7f, 0, 0));
    story->mayorPayTrigger = AddPayTrigger(holder, "MayorFee", desk, 500000, "Pay the permit fee", "Bayar uang izin");
    // The table hangs under the trigger, so it is hidden with it until the fee is asked for.
    PlaceItemProp(&story->mayorPayTrigger->gameObject(), "DeskWood", {0, 0, 0.35f}, 0, SolidKind::Static);
    Transform* backDoor = at.Facing(at("JailVendor"), nullptr, 0);
    // The offset is turned by the cell's rotation, so the payer's place stays behind the cell
    // whichever way the post faces.
    backDoor->SetPosition(cell->position() + cell->rotation() * Vector3(-1.4f, 0, -1.9f));
    story->napiPayTrigger = AddPayTrigger(holder, "InmateFee", backDoor, 300000, "Pay the inmate to open the back door",
                                          "Bayar napi buat buka pintu belakang");
    story->napiPayTrigger->canGoNegative = true;  // nobody is left in the cell for want of money
    story->playerPrisonPos = cell;

    // The stolen goods and the warning over the cart while the last quest waits.
    story->quest6ItemPrefab = RT().resources().LoadTemplate("Items/StolenGoods");
    for (const char* s : {"StolenGoods1", "StolenGoods2", "StolenGoods3", "StolenGoods4"})
        story->randomSpawnPos.push_back(at(s));
    GameObject* warning = AddNode(holder, "Quest10Warning", at("MeatballVendorCart")->position() + Vector3(0, 3.0f, 0));
    LanguageText* warn = nullptr;
    // Height 0, because the node itself is already 3 metres above the cart.
    GameObject* sign = AddSpeechBubble(warning, 0, &warn);
    warn->stringText = {"THE MAYOR IS FURIOUS! COME BACK AT NIGHT", "PAK WALI NGAMUK! DATANG MALAM HARI"};
    warn->color = Paint(Tone::AccentRed, -0.15f);
    // Switched on at once, unlike the people's bubbles, so that showing or hiding the warning node
    // is enough.
    sign->SetActive(true);
    story->quest10Warning = warning;

    // The cutscenes, from the chapter's data.
    const std::map<StorySpeaker, GameObject*> speakers{
        {StorySpeaker::Mayor, &story->mayor->gameObject()},
        {StorySpeaker::Officer, &officer->gameObject()},
        {StorySpeaker::JailedVendor, &story->tukangBaksoPenjara->gameObject()},
        {StorySpeaker::Vendor, &story->tukangBaksoDayNight->gameObject()}};
    const StoryTable& table = scene.data.chapter1;
    // The finish flag chooses the list, and rows keep their table order within it. A speaker
    // outside the map above makes `at` throw, so a new speaker in the data needs an entry there.
    for (const StoryCutscene& c : table.cutscenes)
        (c.finish ? story->finishQuestCutscenes : story->startingQuestCutscenes)
            .push_back(Record(c, speakers.at(c.npc), at));
    // A scene without a reward manager simply gets no rewards; otherwise the rows are added to
    // those already listed.
    if (QuestRewardManager* rewards = scene.questRewards)
        for (const StoryReward& r : table.rewards)
            rewards->questRewards.push_back({.questID = r.quest, .money = r.money, .sp = r.sp, .gold = r.gold});

    // The fight and the scenes round it.
    std::vector<BossDefendPos> defend;
    story->bossFightStuff = BuildMayorFight(holder, spots, defend);
    story->playerBossFightPos = at("BossFightPlayer");
    // The last argument must suit the table's shots, as it decides both who is cast and which shot
    // has the walk.
    story->timelineBossFightStarts =
        Timeline("TimelineBossFightStarts", table.bossFightStarts, at, "StartBossFight", false);
    story->timelineBossFightEnds =
        Timeline("TimelineBossFightEnds", table.bossFightEnds, at, "FinalCutsceneFinished", true);

    // Each piece of the street is looked up on its own, so a missing door, office or portrait
    // leaves just its own field unset.
    if (StoryReferenceManager* refs = scene.storyReferences) {
        if (Transform* door = scene.root->transform().Find("Story1")) {
            if (Transform* d = door->Find("NeighbourDoor")) refs->pintuGedungSebelah = &d->gameObject();
            if (Transform* office = door->Find("MayorOffice")) {
                refs->ch1ObjectsToActivateAfterFinalQuest = {PoliceTape(&office->gameObject())};
                if (Transform* portrait = office->Find("Portrait"))
                    refs->ch1ObjectsToDeactivateAfterFinalQuest = {&portrait->gameObject()};
            }
        }
        // Set outside the building's check, since the officer and the warning exist whether or not
        // "Story1" is found.
        refs->polisiChapter1 = &officer->gameObject();
        refs->ch1ObjectsToDeactivateDuringBossFight = {warning};
        if (scene.hud) {
            refs->kaveloCompleteImage = Picture(scene.hud, "ChapterComplete", table.complete, Tone::AccentBlue);
            refs->kaveloCompleteDur = table.complete.seconds;
            refs->baksoComingSoonImage = Picture(scene.hud, "ComingSoon", table.comingSoon, Tone::AccentRed);
            refs->baksoComingSoonDur = table.comingSoon.seconds;
        }
    }
}

}  // namespace kav::content
