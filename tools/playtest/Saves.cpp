#include "Saves.hpp"

#include "DeskRoute.hpp"
#include "content/Content.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/places/Spots.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <optional>
#include <span>

#include <unistd.h>

namespace kv::playtest {

namespace {

using kav::KaveloObjectData;

constexpr float kItemCell = 0.9f;
constexpr float kClearance = 1.2f;                      // metres kept free round the door and the operator's desk
constexpr float kRouteAisle = 0.6f;                     // and either side of the operator's way to it
constexpr float kFloorLow = -0.3f, kFloorHigh = 0.35f;  // the road lies a kerb below the pavement
constexpr float kGap = 0.03f;                           // between parts, so that nothing touches
constexpr float kChairGap = 0.08f;                      // between a table's front and its chair
// A seat's volume reaches 0.35 m past its table's ends: a neighbour's parts stay outside it, or
// the two seats would fight over them.
constexpr float kVolumeReach = 0.38f;
constexpr float kTableGap = 0.1f;
constexpr float kAisle = 1.0f;  // kept free in front of each chair for its customer

// The parts of one kind of seat, by item id: table, chair, screen, keyboard or controller, tower
// or console machine, and a mouse (none on a console seat).
struct SeatKind {
    std::array<const char*, 6> parts;
};
constexpr std::array kKinds{
    SeatKind{{"Desk", "Chair", "Monitor", "Keyboard", "Tower", "Mouse"}},
    SeatKind{{"DeskSteel", "ChairOffice", "MonitorFlat", "KeyboardSlim", "TowerBlack", "MouseOptical"}},
    SeatKind{{"DeskGaming", "ChairGaming", "MonitorWide", "KeyboardRGB", "TowerRGB", "MouseGaming"}},
    SeatKind{{"ConsoleTable", "ConsoleChair", "ConsoleTV", "Controller", "ConsoleMachine", nullptr}},
    SeatKind{{"AlienDesk", "AlienChair", "AlienMonitor", "AlienKeyboard", "AlienTower", "AlienMouse"}},
    SeatKind{{"GoldDesk", "GoldChair", "GoldMonitor", "GoldKeyboard", "GoldTower", "GoldMouse"}},
    SeatKind{{"PelitoDesk", "PelitoChair", "PelitoMonitor", "PelitoKeyboard", "PelitoTower", "PelitoMouse"}},
    SeatKind{{"GalaxyConsoleTable", "GalaxyChair", "GalaxyTV", "GalaxyController", "GalaxyConsole", nullptr}},
};
enum Part { kTable, kChair, kMonitor, kKeyboard, kTower, kMouse };

// How an item sits: how far its origin stands above its base, and its half extents.
struct Footprint {
    float lift = 0;
    Vector3 extents{0.2f};
};

Footprint Measure(const kav::BuildItem& item) {
    Footprint f;
    GameObject* go = Instantiate(item.Prefab, Vector3{0, -500, 0}, math::Identity());
    if (!go) return f;
    std::vector<Renderer*> drawn;
    go->GetComponentsInChildren(drawn, true);
    std::optional<Bounds> box;
    for (const Renderer* r : drawn) {
        if (box)
            box->Encapsulate(r->bounds());
        else
            box = r->bounds();
    }
    if (box) f = {go->transform().position().y - box->min().y, box->extents};
    RT().DestroyImmediate(go);
    return f;
}

// One kind of seat, measured: where each part stands from the table's centre on the floor, in the
// table's frame (its chair on the -z side). The screen and the tower share the back of the top,
// the keyboard and mouse its front, so that the parts keep clear of the table's ends.
struct SeatPlan {
    std::array<const kav::BuildItem*, 6> items{};
    std::array<Vector3, 6> at{};
    float halfWidth = 0;  // the table's
    float partsHalf = 0;  // how far any part reaches from the middle, sideways
    float front = 0;      // the chair's back edge, from the table's centre (negative)
    float back = 0;       // the table's back edge
};

std::optional<SeatPlan> PlanSeat(const SeatKind& kind) {
    SeatPlan plan;
    std::array<Footprint, 6> size;
    for (int i = 0; i < 6; ++i) {
        if (!kind.parts[i]) continue;
        const auto* c = kav::content::FindCatalogueItem(kind.parts[i]);
        if (!c || !c->build || !c->build->Prefab) return std::nullopt;
        plan.items[i] = c->build.get();
        size[i] = Measure(*c->build);
    }
    const Vector3 table = size[kTable].extents, chair = size[kChair].extents;
    const Vector3 screen = size[kMonitor].extents, keys = size[kKeyboard].extents, tower = size[kTower].extents;
    const float top = table.y * 2;
    const float gap = std::clamp(table.x - screen.x - tower.x, 0.0f, kGap);
    const float group = screen.x + gap + tower.x;  // half the back row's width
    const float screenX = -group + screen.x, towerX = group - tower.x;
    const float frontZ = -table.z + keys.z + kGap;
    const auto lifted = [&](int i, Vector3 p) { return p + Vector3{0, size[i].lift + 0.005f, 0}; };
    plan.at[kTable] = lifted(kTable, {});
    plan.at[kChair] = lifted(kChair, {0, 0, -(table.z + chair.z + kChairGap)});
    plan.at[kMonitor] = lifted(kMonitor, {screenX, top, table.z - screen.z - kGap});
    plan.at[kTower] = lifted(kTower, {towerX, top, table.z - tower.z - kGap});
    plan.at[kKeyboard] = lifted(kKeyboard, {screenX, top, frontZ});
    if (plan.items[kMouse]) {
        const float mouseX =
            std::min(screenX + keys.x + size[kMouse].extents.x + 0.06f, table.x - size[kMouse].extents.x);
        plan.at[kMouse] = lifted(kMouse, {mouseX, top, frontZ});
    }
    plan.halfWidth = table.x;
    plan.partsHalf = std::max({group, chair.x, std::abs(plan.at[kMouse].x) + size[kMouse].extents.x});
    plan.front = -(table.z + chair.z * 2 + kChairGap);
    plan.back = table.z;
    return plan;
}

// How far apart two neighbouring seats in a row stand, centre to centre.
float Pitch(const SeatPlan& a, const SeatPlan& b) {
    return std::max({a.halfWidth + b.halfWidth + kTableGap, a.partsHalf + b.halfWidth + kVolumeReach,
                     b.partsHalf + a.halfWidth + kVolumeReach});
}

// A stretch of free floor: ground under it, nothing solid standing in it, and whether it is indoors.
struct FreeSpot {
    Vector3 floor;
    bool indoors = false;
};

class Surveyor {
public:
    Surveyor() {
        ground_ = RT().layers().NameToLayer("Ground");
        ceiling_ = RT().layers().NameToLayer("Ceiling");
        for (const auto& spot : kav::content::StreetSpots())
            if (spot.name == "CafeDoor" || spot.name == "OperatorDesk") keepClear_.push_back(spot.position);
        // The operator walks it in a straight line from point to point: nothing stands across it.
        const std::vector<Vector3> route = DeskRoute();
        for (std::size_t i = 1; i < route.size(); ++i)
            for (float f = 0; f <= 1; f += 0.05f) way_.push_back(math::Lerp(route[i - 1], route[i], f));
    }
    std::optional<FreeSpot> Free(float x, float z, float width, float depth) const {
        for (const Vector3& p : keepClear_) {
            const float dx = std::max(std::abs(p.x - x) - width * 0.5f, 0.0f);
            const float dz = std::max(std::abs(p.z - z) - depth * 0.5f, 0.0f);
            if (dx * dx + dz * dz < kClearance * kClearance) return std::nullopt;
        }
        for (const Vector3& p : way_)
            if (std::abs(p.x - x) < width * 0.5f + kRouteAisle && std::abs(p.z - z) < depth * 0.5f + kRouteAisle)
                return std::nullopt;
        RaycastHit hit;
        if (!Physics::Raycast({x, 2.4f, z}, {0, -1, 0}, hit, 3, LayerMask::All(), QueryTriggerInteraction::Ignore))
            return std::nullopt;
        const Collider* c = hit.collider.get();
        if (!c || c->gameObject().layer() != ground_ || hit.point.y < kFloorLow || hit.point.y > kFloorHigh)
            return std::nullopt;
        const Vector3 centre{x, hit.point.y + 0.85f, z};
        if (!Physics::OverlapBox(centre, {width * 0.5f, 0.75f, depth * 0.5f}, math::Identity(), ~LayerMask::Of(ground_),
                                 QueryTriggerInteraction::Ignore)
                 .empty())
            return std::nullopt;
        RaycastHit above;
        const bool roofed = Physics::Raycast(hit.point + Vector3{0, 0.5f, 0}, {0, 1, 0}, above, 4,
                                             LayerMask::Of(ceiling_), QueryTriggerInteraction::Ignore);
        return FreeSpot{hit.point, roofed};
    }

private:
    int ground_ = -1, ceiling_ = -1;
    std::vector<Vector3> keepClear_;  // the way in and the operator's place
    std::vector<Vector3> way_;        // points along the operator's way from the door to the desk
};

// Free cells of one size over the town, indoors first, then nearest the cafe door.
std::vector<FreeSpot> FreeCells(const Surveyor& survey, float width, float depth, bool indoorsOnly) {
    std::vector<FreeSpot> cells;
    for (float x = -30; x <= 30; x += width)
        for (float z = -20; z <= 22; z += depth)
            if (auto s = survey.Free(x, z, width * 0.9f, depth * 0.9f); s && (s->indoors || !indoorsOnly))
                cells.push_back(*s);
    std::ranges::stable_sort(cells, [](const FreeSpot& a, const FreeSpot& b) {
        if (a.indoors != b.indoors) return a.indoors;
        return math::Length(a.floor - Vector3{0, 0, 6.5f}) < math::Length(b.floor - Vector3{0, 0, 6.5f});
    });
    return cells;
}

// Floor taken by a seat and the aisle its customer walks up, as a box on the ground.
struct Taken {
    Vector3 centre;
    float halfX, halfZ;
};

bool Overlaps(const Vector3& p, float half, const std::vector<Taken>& taken) {
    return std::ranges::any_of(taken, [&](const Taken& t) {
        return std::abs(p.x - t.centre.x) < half + t.halfX && std::abs(p.z - t.centre.z) < half + t.halfZ;
    });
}

// A row of seats in the cafe, in the cafe's own frame (x across, z in from the street front): the
// tables' back edges stand on one line, their chairs on the side `facing` points away from.
struct Row {
    float back;
    float facing;  // +1: the customers look north, -1: south
    float x0, x1;
};

// Both rooms: the first from z 0.2 to 6.9 with the door at its front and the operator's counter
// along its east side, the second behind the arch from 7.1 to 11.8. The rows leave the way in,
// the counter's north end (the operator's way round it), an aisle before every row of chairs and
// a gap at the east end of the middle rows to walk through to the back. A few seats stand against
// the arch, facing it, with the first room's floor clear before them.
constexpr std::array kRows{
    Row{6.85f, 1, -4.15f, 3.4f},    // against the arch from the front
    Row{7.15f, -1, -4.75f, 3.4f},   // and from behind
    Row{11.78f, 1, -4.78f, 4.78f},  // along the back wall
    Row{3.2f, -1, -3.8f, 0.8f},     // the first room, facing the arch
    Row{0.25f, -1, -1.3f, 2.3f},    // under the front windows, east of the door
};

// The middle of a seat's floor, its table and chair, across the row.
float MiddleZ(const Row& row, const SeatPlan& plan) {
    const float centreZ = row.back - row.facing * plan.back;
    return centreZ + row.facing * (plan.back + plan.front) * 0.5f;
}

void AddSeat(std::vector<KaveloObjectData>& out, const SeatPlan& plan, Vector3 floor, const Quaternion& turn) {
    for (int i = 0; i < 6; ++i)
        if (const kav::BuildItem* item = plan.items[i])
            out.push_back({item->assetName, floor + turn * plan.at[i], turn, ""});
}

// Seats along the rows in the given order, each where the floor is free; how many were laid.
int LaySeats(const PreparedCafe& cafe, const std::vector<SeatPlan>& plans, const Surveyor& survey,
             std::span<const std::size_t> rowOrder, std::vector<KaveloObjectData>& placed, std::vector<Taken>& taken) {
    const auto& spot = kav::content::StreetSpot("Cafe");
    const Quaternion cafeTurn = math::Euler(0, spot.yaw, 0);
    int seats = 0;
    std::vector<int> laid(plans.size(), 0);  // seats of each kind so far
    const auto full = [&] { return seats >= cafe.seats; };
    for (std::size_t r : rowOrder) {
        const Row& row = kRows[r];
        const Quaternion turn = cafeTurn * math::Euler(0, row.facing > 0 ? 0.0f : 180.0f, 0);
        const SeatPlan* previous = nullptr;
        float previousX = 0, slide = 0;
        while (!full()) {
            // Of the kinds laid least so far, or up to two more, the seat that ends soonest along the row
            // is laid: the rows fill tightly, and no kind runs more than two seats ahead of the scarcest.
            const int least = *std::ranges::min_element(laid);
            bool roomLeft = false;
            const SeatPlan* best = nullptr;
            std::size_t bestKind = 0;
            float bestX = 0, bestEnd = 0;
            std::optional<FreeSpot> bestFloor;
            for (std::size_t k = 0; k < plans.size(); ++k) {
                const SeatPlan& plan = plans[k];
                const int parts = plan.items[kMouse] ? 6 : 5;
                if (laid[k] > least + 2 || int(placed.size()) + parts > cafe.items) continue;
                const float x = (previous ? previousX + Pitch(*previous, plan) : row.x0 + plan.halfWidth) + slide;
                if (x + plan.halfWidth > row.x1) continue;
                roomLeft = true;
                if (best && x + plan.halfWidth >= bestEnd) continue;
                const Vector3 middle = spot.position + cafeTurn * Vector3{x, 0, MiddleZ(row, plan)};
                const auto free = survey.Free(middle.x, middle.z, plan.halfWidth * 2, plan.back - plan.front);
                if (!free || !free->indoors) continue;
                best = &plan;
                bestKind = k;
                bestX = x;
                bestEnd = x + plan.halfWidth;
                bestFloor = free;
            }
            if (best) {
                const SeatPlan& plan = *best;
                const float centreZ = row.back - row.facing * plan.back;
                const auto at = [&](float z) { return spot.position + cafeTurn * Vector3{bestX, 0, z}; };
                const Vector3 seat = at(centreZ);
                AddSeat(placed, plan, Vector3{seat.x, bestFloor->floor.y, seat.z}, turn);
                taken.push_back(
                    {at(MiddleZ(row, plan)), plan.halfWidth + kVolumeReach, (plan.back - plan.front) * 0.5f});
                taken.push_back(
                    {at(centreZ + row.facing * (plan.front - kAisle * 0.5f)), plan.halfWidth, kAisle * 0.5f});
                previous = &plan;
                previousX = bestX;
                slide = 0;
                ++laid[bestKind];
                ++seats;
                continue;
            }
            if (!roomLeft) break;
            slide += 0.02f;  // something stands there: try a little further along
        }
    }
    return seats;
}

// Which kinds fit where depends on the order the rows are filled in: the rows are tried in every
// order, from the one written, until all the seats asked for fit.
void LaySeats(const PreparedCafe& cafe, const Surveyor& survey, std::vector<KaveloObjectData>& placed,
              std::vector<Taken>& taken) {
    std::vector<SeatPlan> plans;
    for (const SeatKind& k : kKinds) {
        if (auto p = PlanSeat(k))
            plans.push_back(*p);
        else
            Log::Error("The prepared cafe has no " + std::string(k.parts[kTable]) + " seat to lay out");
        if (!cafe.everyKind) break;
    }
    if (plans.empty()) return;
    std::array<std::size_t, kRows.size()> order;
    std::iota(order.begin(), order.end(), 0);
    int most = -1;
    do {
        std::vector<KaveloObjectData> p;
        std::vector<Taken> t;
        const int n = LaySeats(cafe, plans, survey, order, p, t);
        if (n > most) {
            most = n;
            placed = std::move(p);
            taken = std::move(t);
        }
    } while (most < cafe.seats && std::ranges::next_permutation(order).found);
    if (most < cafe.seats)
        Log::Error("The prepared cafe has room for " + std::to_string(most) + " of the " + std::to_string(cafe.seats) +
                   " seats asked for");
}

std::vector<KaveloObjectData> LayOut(const PreparedCafe& cafe) {
    std::vector<KaveloObjectData> placed;
    const Surveyor survey;
    std::vector<Taken> taken;
    LaySeats(cafe, survey, placed, taken);
    // Decorations on the floor that fit a cell, taken in turn.
    std::vector<std::pair<const kav::BuildItem*, Footprint>> decorations;
    for (const auto& c : kav::content::ItemCatalogue()) {
        if (!c.build || !c.build->Prefab || !c.tab.starts_with("Dekor") || c.build->isWallObject ||
            c.build->isCeilingObject)
            continue;
        const Footprint f = Measure(*c.build);
        if (f.extents.x <= kItemCell * 0.45f && f.extents.z <= kItemCell * 0.45f)
            decorations.push_back({c.build.get(), f});
    }
    if (decorations.empty()) return placed;
    std::size_t next = 0;
    for (const FreeSpot& s : FreeCells(survey, kItemCell, kItemCell, false)) {
        if (static_cast<int>(placed.size()) >= cafe.items) break;
        if (Overlaps(s.floor, kItemCell * 0.5f, taken)) continue;
        const auto& [item, size] = decorations[next++ % decorations.size()];
        placed.push_back({item->assetName, s.floor + Vector3{0, size.lift + 0.005f, 0}, math::Identity(), ""});
    }
    return placed;
}

}  // namespace

kav::PlayerSaveData PrepareCafeRecord(const PreparedCafe& cafe) {
    Runtime* previous = Runtime::HasCurrent() ? &Runtime::Current() : nullptr;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("kv-prepared-" + std::to_string(::getpid()));
    kav::PlayerSaveData record;
    {
        Runtime rt{3};
        rt.MakeCurrent();
        rt.Service<kav::SaveSystem>().Configure(scratch);  // a new player's folder, thrown away after
        if (!kav::content::RegisterContent(rt)) {
            Log::Error("The prepared save has no content to lay out");
        } else {
            rt.LoadScene("street");
            rt.Frame(1.0f / 60.0f);
            record = kav::SaveLoadDataManager::Instance()->playerSaveData();
            record.KaveloObjects = LayOut(cafe);
            // A furnished cafe uses both rooms: the wall between them is bought away.
            if (!record.KaveloObjects.empty() &&
                std::ranges::find(record.ListSkills, "special1") == record.ListSkills.end())
                record.ListSkills.push_back("special1");
            record.KaveloHandObjects.clear();
            for (const std::string& id : cafe.hotbar)
                if (id.empty())
                    record.KaveloHandObjects.emplace_back();
                else
                    record.KaveloHandObjects.push_back(KaveloObjectData{id, {0, 0, 0}, math::Identity(), ""});
        }
        rt.Service<kav::SaveSystem>().WaitForPendingWrites(kav::SaveSystem::kWaitMs);
    }
    std::filesystem::remove_all(scratch);
    if (previous) previous->MakeCurrent();
    return record;
}

void WriteSave(Runtime& rt, const kav::PlayerSaveData& record) {
    rt.MakeCurrent();
    rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);
    // A game already past its start keeps the record it read: it is handed the new one, as a
    // returning player's record would have been read.
    if (kav::SaveLoadDataManager::HasInstance() && kav::SaveLoadDataManager::Instance()->Done())
        kav::SaveLoadDataManager::Instance()->SetPlayerSaveData(record);
}

void WritePreparedSave(Runtime& rt, const PreparedCafe& cafe) { WriteSave(rt, PrepareCafeRecord(cafe)); }

}  // namespace kv::playtest
