// The seats on the tour: a stand of the playtester's own with two tables, one still missing
// parts and one finished, and the billing window beside them, as the operator desk shows it.
#include "Seats.hpp"

#include "content/Content.hpp"
#include "content/cafe/CafeScene.hpp"
#include "content/data/ContentData.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Solids.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "content/seats/BillingRow.hpp"
#include "content/seats/SeatRig.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/BillingPrefab.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/shop/ShopItems.hpp"

#include <algorithm>
#include <functional>
#include <map>

namespace kv::playtest {

using kav::ComputerSetScript;
using kav::PCState;

// Table numbers start at 1 and the list at 0, so number 2 reads entry 1. The test for numbers
// below 1 has to stay: 0 would pass the size comparison and then index with -1 turned into a huge
// value. Null means no manager yet or no such seat.
ComputerSetScript* SeatNumbered(Runtime&, int tableNumber) {
    auto* gm = kav::GameManager::Instance();
    if (!gm || tableNumber < 1 || static_cast<std::size_t>(tableNumber) > gm->computers.size()) return nullptr;
    return gm->computers[static_cast<std::size_t>(tableNumber - 1)].get();
}

// A seat that does not exist also reads as NotReady, so a step can poll this while a scene is
// still starting. To tell the two cases apart, ask WorkingSeats first.
PCState SeatState(Runtime& rt, int tableNumber) {
    ComputerSetScript* seat = SeatNumbered(rt, tableNumber);
    return seat ? seat->State() : PCState::NotReady;
}

int WorkingSeats(Runtime&) {
    auto* gm = kav::GameManager::Instance();
    return gm ? static_cast<int>(gm->computers.size()) : 0;
}

namespace {

using kav::content::Paint;
using kav::content::Tone;
namespace th = kav::content::theme;

// The cheapest PC part of the catalogue with that tag, as a new player buys it; null when the
// catalogue has none.
TemplateRef CheapestPart(std::string_view tag) {
    TemplateRef best;
    float bestPrice = 0;
    for (const auto& item : kav::content::ItemCatalogue()) {
        // Items without a prefab or a shop entry are passed over here because the lines below
        // dereference both.
        if (!item.build || !item.build->Prefab || !item.shop) continue;
        // The tag and the set flags are read from a built object, so each candidate is built once
        // as a probe and destroyed again before the next.
        GameObject* probe = item.build->Prefab->build();
        const auto* flag = probe->GetComponent<kav::EntityEnumFlag>();
        // A part with no flag component counts as plain; one with flags must belong to the normal
        // PC set and not be a console part.
        const bool plain =
            !flag || (flag->Has(kav::EntityEnum::NormalPCSet) && !flag->Has(kav::EntityEnum2::ConsolePart));
        const bool fits = probe->CompareTag(std::string(tag)) && plain;
        // The answer is already in fits, since neither probe nor flag may be touched after this.
        RT().DestroyImmediate(probe);
        // The first fit is taken whatever it costs, as bestPrice means nothing until then. The
        // strict comparison keeps the earlier item on a tie: with prices 50, 30 and 30 the second
        // wins.
        if (fits && (!best || item.shop->Price() < bestPrice)) {
            best = item.build->Prefab;
            bestPrice = item.shop->Price();
        }
    }
    return best;
}

// The templates the stand is furnished from, looked up before it is built.
struct StandParts {
    // std::less<> lets find take a string_view without building a string. TourSeats fills the map
    // through its runtime and MakePart reads it through RT(), so both must be the same Runtime.
    std::map<std::string, TemplateRef, std::less<>> byTag;
};

// The tag must already be in the map, because the result of find is used untested. TourSeats
// stores all six tags before the scene loads, or throws.
GameObject* MakePart(GameObject* parent, std::string_view tag, Vector3 at) {
    const auto& parts = RT().Statics<StandParts>().byTag;
    return Instantiate(parts.find(tag)->second, at, Quaternion(1, 0, 0, 0), &parent->transform());
}

// A table at x with the parts of `tags` set where a player would put them.
void Seat(GameObject* parent, float x, std::initializer_list<std::string_view> tags) {
    GameObject* table = MakePart(parent, "Table", {x, 0, 0});
    float top = 0.75f;
    // Raises the table top to its highest solid box: a centre at 0.7 with height 0.2 gives 0.8,
    // and parts then rest at 0.81. Without a higher box, 0.75 stands.
    if (const auto* solids = table->GetComponent<kav::content::Solids>())
        for (const auto& b : solids->boxes) top = std::max(top, b.center.y + b.size.y * 0.5f);
    for (std::string_view tag : tags) {
        // The place for a tag with no line of its own below, which here is the monitor. The chair
        // and tower go to the floor instead.
        Vector3 at{x, top + 0.01f, 0.1f};
        if (tag == ComputerSetScript::kChairTag) at = {x, 0.02f, -0.55f};
        if (tag == ComputerSetScript::kKeyboardTag) at = {x - 0.05f, top + 0.01f, -0.16f};
        if (tag == ComputerSetScript::kMouseTag) at = {x + 0.3f, top + 0.01f, -0.16f};
        if (tag == ComputerSetScript::kTowerTag) at = {x + 0.45f, 0.02f, 0.05f};
        MakePart(parent, tag, at);
    }
}

void BuildSeatStand(Runtime& rt) {
    auto data = std::make_shared<kav::content::ContentData>();
    std::vector<kav::content::DataProblem> problems;
    kav::content::LoadContentData(KV_SOURCE_DATA_DIR, *data, problems);
    rt.Statics<std::shared_ptr<kav::content::ContentData>>() = data;
    kav::SaveLoadDataManager::Instance();

    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = Paint(Tone::Cream, -0.1f);
    camera->isMain = true;
    camera->transform().SetPosition({0, 1.55f, -2.3f});
    camera->transform().LookAt({0, 0.85f, 0});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->transform().SetEulerAngles({50, 30, 0});

    // The room stays inactive until the last line, so the seat systems, the row parents and both
    // tables are in place before it is switched on.
    GameObject* room = GameObject::Create("Stand", nullptr, false);
    auto* floor = GameObject::Create("Floor", room)->AddComponent<kav::content::Solids>();
    floor->kind = kav::content::SolidKind::Ground;
    // The slab's top lies at 0 and it runs from x = -5 to 11, so the tables TourSeats adds at 6
    // and 8 have floor too.
    floor->boxes = {{{3, -0.05f, 0}, {16, 0.1f, 8}}};
    GameObject* managers = GameObject::Create("Managers", room);
    // The hub registers but never starts: the stand has no items to load and no opening hours.
    auto* gm = managers->AddComponent<kav::GameManager>();
    gm->SetEnabled(false);
    kav::content::CafeScene scene{*data, room, managers, nullptr, nullptr, gm};
    kav::content::AddSeatSystems(scene);

    // The billing window's list, as the operator screen holds it.
    ui::Canvas* canvas = th::MakeScreenCanvas("BillingStand");
    GameObject* panel = th::Panel(&canvas->gameObject(), "Billing", {{1, 0}, {-24, 24}, {600, 300}});
    th::TitleBar(panel, "Billing", 52);
    GameObject* list = GameObject::Create("Rows", panel);
    list->AddComponent<ui::RectTransform>()->Stretch({20, 16}, {20, 64});
    auto* layout = list->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 6;
    // Must follow AddSeatSystems, which supplies the manager found here. The true argument is
    // needed because the room is still inactive.
    auto* billing = managers->GetComponentInChildren<kav::BillingManager>(true);
    billing->BillingSpawnParent = &list->transform();
    billing->BillingSpawnParentTablet = &GameObject::Create("TabletRows", room)->transform();
    canvas->gameObject().SetActive(false);

    // Lacking a monitor, keyboard and mouse, this table should not join the working seats, so the
    // second one built is expected as number 1.
    Seat(room, -0.75f, {ComputerSetScript::kChairTag, ComputerSetScript::kTowerTag});
    Seat(room, 0.75f,
         {ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag, ComputerSetScript::kKeyboardTag,
          ComputerSetScript::kTowerTag, ComputerSetScript::kMouseTag});
    room->SetActive(true);
}

}  // namespace

void TourSeats(Playtest& t) {
    Runtime& rt = t.runtime();
    auto& parts = rt.Statics<StandParts>().byTag;
    for (std::string_view tag :
         {std::string_view("Table"), ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag,
          ComputerSetScript::kKeyboardTag, ComputerSetScript::kTowerTag, ComputerSetScript::kMouseTag}) {
        TemplateRef part = CheapestPart(tag);
        if (!part) throw Playtest::Failed{"furnish the seat stand", "the catalogue sells no " + std::string(tag)};
        parts.emplace(tag, part);
    }
    rt.RegisterScene("PlaytestSeatStand", BuildSeatStand);
    rt.LoadScene("PlaytestSeatStand");
    t.Step("the finished table works as seat 1", 3, [&] { return WorkingSeats(rt) == 1; });
    t.Step("seat 1 waits for a customer", 1, [&] { return SeatState(rt, 1) == PCState::Standby; });
    t.Play(0.5f);
    t.SavePicture("seats-card-and-number");

    // The billing window with a seat in each state a row shows.
    auto* billing = kav::BillingManager::Instance();
    GameObject* stand = rt.Find("Stand");
    GameObject* extra = GameObject::Create("More", stand, false);
    Seat(extra, 6.0f,
         {ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag, ComputerSetScript::kKeyboardTag,
          ComputerSetScript::kTowerTag, ComputerSetScript::kMouseTag});
    Seat(extra, 8.0f,
         {ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag, ComputerSetScript::kKeyboardTag,
          ComputerSetScript::kTowerTag, ComputerSetScript::kMouseTag});
    extra->SetActive(true);
    // Waiting for all three matters, as the calls below use SeatNumbered(rt, 2) and (rt, 3)
    // without a null test.
    t.Step("three seats work", 3, [&] { return WorkingSeats(rt) == 3; });
    // Proposals count seats from 0, so 1 here goes with seat 2 below. Each proposal is set before
    // its seat enters WaitBilling.
    billing->SetBillingProposal(1, 120, 3, false, kav::CustomerType::Normal, false, 4);
    SeatNumbered(rt, 2)->SetState(PCState::WaitBilling);
    billing->SetBillingProposal(2, 120, 4.5f, false, kav::CustomerType::Alien, false, 6);
    SeatNumbered(rt, 3)->SetState(PCState::WaitBilling);
    ComputerSetScript* playing = SeatNumbered(rt, 1);
    playing->billingDuration = 180;
    playing->SetState(PCState::WaitBilling);
    playing->SetState(PCState::InUse);
    billing->SetIsWindowOpen(true);
    billing->BillingSpawnParent->root()->gameObject().SetActive(true);  // the window opens
    // Indonesian comes last and stays set, so the close-up is taken in it.
    for (kav::Language lang : {kav::Language::English, kav::Language::Indonesia}) {
        kav::SaveLoadDataManager::Instance()->SetLanguage(lang, false);
        t.Play(1.5f);
        t.SavePicture(std::string("billing-rows-") + (lang == kav::Language::English ? "en" : "id"));
    }
    // Close up, the screens of a seat waiting for its billing and of one in play.
    billing->BillingSpawnParent->root()->gameObject().SetActive(false);
    Camera* camera = Camera::main();
    camera->transform().SetPosition({6.9f, 1.25f, -0.9f});
    camera->transform().LookAt({6.0f, 1.0f, 0.1f});
    t.Play(0.2f);
    t.Step("seat 2 still waits for its billing", 1, [&] { return SeatState(rt, 2) == PCState::WaitBilling; });
    t.SavePicture("seat-screen-waiting");
}

void PlaySeats(Playtest& t) {
    // Content is registered first because TourSeats picks its parts from the catalogue; a caller
    // that runs TourSeats directly must have done the same.
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourSeats(t);
}

}  // namespace kv::playtest
