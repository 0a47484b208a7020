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
#include <filesystem>
#include <optional>

#include <unistd.h>

namespace kv::playtest {

namespace {

using kav::KaveloObjectData;

constexpr float kSeatWidth = 2.0f, kSeatDepth = 2.4f;  // a desk, its chair in front and room to pass
constexpr float kItemCell = 0.9f;
constexpr float kClearance = 1.2f;                      // metres kept free round the door and the operator's desk
constexpr float kAisle = 0.6f;                          // and either side of the operator's way to it
constexpr float kFloorLow = -0.3f, kFloorHigh = 0.35f;  // the road lies a kerb below the pavement
constexpr const char* kSeatParts[] = {"Desk", "Chair", "Monitor", "Keyboard", "Mouse", "Tower"};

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
        for (const Vector3& p : keepClear_)
            if (math::HorizontalDistance(p, {x, 0, z}) < kClearance + std::max(width, depth) * 0.5f)
                return std::nullopt;
        for (const Vector3& p : way_)
            if (std::abs(p.x - x) < width * 0.5f + kAisle && std::abs(p.z - z) < depth * 0.5f + kAisle)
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

bool Overlaps(const Vector3& p, float half, const std::vector<std::pair<Vector3, float>>& taken) {
    return std::ranges::any_of(taken, [&](const auto& t) {
        return std::abs(p.x - t.first.x) < half + t.second && std::abs(p.z - t.first.z) < half + t.second;
    });
}

KaveloObjectData Entry(const kav::BuildItem& item, const Footprint& f, Vector3 base) {
    return {item.assetName, base + Vector3{0, f.lift + 0.005f, 0}, math::Identity(), ""};
}

// One seat: the desk, its chair on the sitting side (-z), the screen at the back of the top, the
// keyboard and mouse at its front, the tower at its right end; nothing touches anything else.
void AddSeat(std::vector<KaveloObjectData>& out, Vector3 at) {
    const kav::BuildItem* parts[6] = {};
    Footprint size[6];
    for (int i = 0; i < 6; ++i) {
        const auto* c = kav::content::FindCatalogueItem(kSeatParts[i]);
        if (!c || !c->build || !c->build->Prefab) return;
        parts[i] = c->build.get();
        size[i] = Measure(*parts[i]);
    }
    const auto& [desk, chair, monitor, keyboard, mouse, tower] = size;
    const Vector3 top{at.x, at.y + desk.extents.y * 2, at.z};  // the base stands on the floor
    constexpr float kGap = 0.03f;
    const float left = -desk.extents.x * 0.2f;
    const float front = -desk.extents.z + keyboard.extents.z + kGap;
    out.push_back(Entry(*parts[0], desk, at));
    out.push_back(Entry(*parts[1], chair, at + Vector3{0, 0, -(desk.extents.z + chair.extents.z + 0.08f)}));
    out.push_back(Entry(*parts[2], monitor, top + Vector3{left, 0, desk.extents.z - monitor.extents.z - kGap}));
    out.push_back(Entry(*parts[3], keyboard, top + Vector3{left, 0, front}));
    out.push_back(
        Entry(*parts[4], mouse, top + Vector3{left + keyboard.extents.x + mouse.extents.x + 0.06f, 0, front}));
    out.push_back(Entry(*parts[5], tower, top + Vector3{desk.extents.x - tower.extents.x - kGap, 0, 0}));
}

std::vector<KaveloObjectData> LayOut(const PreparedCafe& cafe) {
    std::vector<KaveloObjectData> placed;
    const Surveyor survey;
    std::vector<std::pair<Vector3, float>> taken;
    for (const FreeSpot& s : FreeCells(survey, kSeatWidth, kSeatDepth, true)) {
        if (static_cast<int>(placed.size()) / 6 >= cafe.seats || static_cast<int>(placed.size()) + 6 > cafe.items)
            break;
        AddSeat(placed, s.floor);
        taken.push_back({s.floor, kSeatDepth * 0.5f});
    }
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
        placed.push_back(Entry(*item, size, s.floor));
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

void WritePreparedSave(Runtime& rt, const PreparedCafe& cafe) {
    const kav::PlayerSaveData record = PrepareCafeRecord(cafe);
    rt.MakeCurrent();
    rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);
    // A game already past its start keeps the record it read: it is handed the new one, as a
    // returning player's record would have been read.
    if (kav::SaveLoadDataManager::HasInstance() && kav::SaveLoadDataManager::Instance()->Done())
        kav::SaveLoadDataManager::Instance()->SetPlayerSaveData(record);
}

}  // namespace kv::playtest
