#include "content/places/StreetScene.hpp"
#include "content/kit/KitNames.hpp"

#include "content/cafe/CafeScene.hpp"
#include "content/characters/PlayerRig.hpp"
#include "content/characters/Stroller.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/kit/SolidBodies.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Cafe.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/DecorPlaces.hpp"
#include "content/places/Depot.hpp"
#include "content/places/Furniture.hpp"
#include "content/places/Landscape.hpp"
#include "content/places/PolicePost.hpp"
#include "content/places/Quarters.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetProps.hpp"
#include "content/places/Yards.hpp"
#include "content/story/Chapter1Story.hpp"
#include "content/story/StoryPlaces.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/EnvironmentScript.hpp"

namespace kav::content {

namespace {

constexpr float kCafeHalfWidth = 5.0f;
constexpr float kYard = 4.0f;  // the side yard west of the cafe, with its washing line and bins

void Shops(GameObject* street, const ContentData& data) {
    GameObject* shops = AddNode(street, "Shops");
    for (const ShopFront& s : data.shops) {
        const Spot& at = StreetSpot(s.at);
        // The courier's shop front is the depot, where what the cafe buys arrives.
        if (at.name == "Depot")
            BuildDepot(shops, s);
        else
            BuildShop(shops, s, at.position, at.yaw);
    }
}

// The neighbours along the street: the house with the four quest walls, the rival cafe, houses
// at the ends of both rows and the household stalls before one of them.
void Neighbours(GameObject* street) {
    GameObject* houses = AddNode(street, "Houses");
    const Color terracotta = Paint(Tone::Terracotta, 0.04f);
    auto at = [](const char* spot) { return StreetSpot(spot); };
    const Spot& walls = at("QuestWalls");
    BuildHouse(houses, "House QuestWalls",
               {.width = 8,
                .floors = 2,
                .plaster = Paint(Tone::Cream, -0.05f),
                .trim = Paint(Tone::Apricot, -0.1f),
                .roof = terracotta},
               walls.position, walls.yaw);
    const Spot& rival = at("RivalCafe");
    const float doorX = at("RivalCafeDoor").position.x - rival.position.x;
    GameObject* musang = BuildHouse(houses, "RivalCafe",
                                    {.width = 10,
                                     .floors = 1,
                                     .doorX = doorX,
                                     .windows = {1.2f, 3.4f},
                                     .plaster = Paint(Tone::Lilac, -0.25f),
                                     .trim = Paint(Tone::Charcoal, 0.15f),
                                     .roof = Paint(Tone::TerracottaDark, -0.1f)},
                                    rival.position, rival.yaw);
    AddBoard(musang, "WARNET MUSANG", Paint(Tone::Charcoal, -0.1f), Paint(Tone::AccentRed, 0.1f), {0.6f, 2.45f, -0.03f},
             0, 5.6f, 0.7f);
    BuildHouse(houses, "House Stalls",
               {.width = 9,
                .floors = 2,
                .windows = {-3.0f, 3.0f},
                .plaster = Paint(Tone::Mint, -0.1f),
                .trim = Paint(Tone::PlasterWhite),
                .roof = terracotta},
               at("HouseholdStalls").position + Vector3(0, 0, 3.0f), 0);
    PlaceStall(houses, at("HouseholdStall1").position + Vector3(0, 0, 1.3f), 0, Paint(Tone::AccentBlue, -0.1f));
    PlaceStall(houses, at("HouseholdStall2").position + Vector3(0, 0, 1.3f), 0, Paint(Tone::AccentOrange));
    BuildHouse(houses, "House AcrossWest",
               {.width = 9,
                .floors = 2,
                .doorX = 1.0f,
                .windows = {-2.6f, 3.2f},
                .plaster = Paint(Tone::Sky, -0.05f),
                .trim = Paint(Tone::PlasterWhite),
                .roof = Paint(Tone::TerracottaLight, -0.05f)},
               {-24.5f, 0, -kPavementEdge}, 180);
    BuildHouse(houses, "House AcrossEast",
               {.width = 8,
                .floors = 1,
                .doorX = -1.0f,
                .windows = {1.8f},
                .plaster = Paint(Tone::Apricot, -0.1f),
                .trim = Paint(Tone::Cream),
                .roof = terracotta},
               {36.0f, 0, -kPavementEdge}, 180);
}

void StreetLife(GameObject* street) {
    GameObject* props = AddNode(street, "Props");
    const float kerbZ = kRoadHalf - 0.5f;
    PlaceScooter(props, {-9.5f, -kRoadDrop, kerbZ}, 75, Paint(Tone::AccentRed));
    PlaceScooter(props, {-11.0f, -kRoadDrop, kerbZ + 0.1f}, 80, Paint(Tone::PlasterWhite));
    PlaceScooter(props, {3.3f, 0, 5.5f}, 100, Paint(Tone::AccentBlue));  // clear of the pole: the way to the paint shop
    PlaceScooter(props, {7.0f, -kRoadDrop, -kerbZ}, -100, Paint(Tone::Charcoal, 0.1f));
    const Spot& cart = StreetSpot("MeatballCart");
    PlaceMeatballCart(props, cart.position, cart.yaw);
    PlaceStool(props, cart.position + Vector3(-0.7f, 0, -0.9f), Paint(Tone::AccentRed));
    PlaceStool(props, cart.position + Vector3(0.2f, 0, -1.0f), Paint(Tone::AccentBlue));
    PlaceStool(props, cart.position + Vector3(1.2f, 0, -0.7f), Paint(Tone::AccentRed));
    // The yard beside the cafe: washing, a banana tree, the tank on its stand.
    PlaceWashingLine(props, {-kCafeHalfWidth - kYard * 0.5f, 0, 12.8f}, 90);
    PlaceBananaTree(props, {-kCafeHalfWidth - kYard * 0.5f, 0, 16.4f}, 30);
    PlaceWaterTank(props, {3.0f, 0, 24.2f}, Paint(Tone::AccentOrange));
    PlaceWaterTank(props, {-8.0f, 0, -15.6f}, Paint(Tone::AccentBlue, -0.1f));
    PlaceWaterTank(props, {14.0f, 0, 15.8f}, Paint(Tone::Steel, 0.1f));
    // A stool and crates outside the shop across the road.
    const Spot& stop = StreetSpot("BusStopAcross");
    PlaceStool(props, stop.position, Paint(Tone::AccentBlue));
    PlaceStool(props, stop.position + Vector3(0.6f, 0, 0.2f), Paint(Tone::AccentRed));

    std::vector<Vector3> poles;
    // Poles stand in line with the alley east of the cafe, so none hides its sign.
    for (float x = -20.5f; x <= 20; x += 13) poles.push_back({x, 0, kRoadHalf + 0.55f});
    GameObject* line = PlacePowerLine(street, poles, 1);
    // The service drop to the cafe's roof.
    MeshBuilder drop;
    drop.Sag(poles[2] + Vector3(0, 7.05f, 0), {0.9f, 3.7f, kPavementEdge - 0.1f}, 0.25f, 0.015f,
             Paint(Tone::Charcoal, -0.3f));
    AddMesh(line, "ServiceDrop", drop);
}

// The clock turns the sun through the day in its own vertical arc. Its holder turns the arc so
// that the afternoon, the dusk and the moon light the fronts along the road, and leans it south,
// so that the sun stands high over the road at noon.
kv::Quaternion SunArcLean() {
    constexpr float kArcYaw = -47.651f + 180, kLean = 40;
    const kv::Vector3 horizon = kv::math::Euler(0, kArcYaw, 0) * kv::math::Forward;
    return glm::angleAxis(glm::radians(-kLean), horizon) * kv::math::Euler(0, 180, 0);
}

void Lighting(GameObject* street, const ContentData& data) {
    GameObject* arc = AddNode(street, "SunArc", {0, 30, 0});
    arc->transform().SetLocalRotation(SunArcLean());
    auto* light = AddNode(arc, "Sun")->AddComponent<kv::Light>();
    light->type = kv::LightType::Directional;
    light->shadows = true;
    kv::RT().Service<kv::RenderSettings>().sun = light;
    // The cafe's and the buildings' walls, floors and ceilings: a view that leaves out only a
    // panel's layer is still hidden from by them.
    kv::RT().Service<kv::RenderSettings>().roomWallLayers =
        kv::LayerMask::Of(kv::Layers::kDefault) | kv::LayerMask::Of(layer::Wall) | kv::LayerMask::Of(layer::Ceiling) |
        kv::LayerMask::Of(layer::Ground);

    auto* clock = street->AddComponent<DayNightManager>();
    clock->directionalLight = light;
    clock->lightPreset = MakeLightingPreset(data.daylight);
    auto* look = street->AddComponent<DaylightLook>();
    look->clock = clock;
    look->SetHours(data.daylight);
    look->windows.push_back(WindowMaterial());
    auto* streetLights = street->AddComponent<EnvironmentScript>();
    std::vector<kv::Light*> lights;
    street->GetComponentsInChildren(lights, true);
    for (kv::Light* l : lights) {
        if (l == light) continue;
        // Lamps under a roof are lit at every hour; those outside burn at night.
        const bool indoors = l->transform().IsChildOf(street->transform().Find("Cafe")) ||
                             l->transform().IsChildOf(street->transform().Find("Shops")) ||
                             l->transform().IsChildOf(street->transform().Find("PolicePost"));
        if (indoors)
            look->roomLamps.push_back(l);
        else
            streetLights->streetLights.push_back(&l->gameObject());
    }
    std::vector<kv::LightRoom*> rooms;
    street->GetComponentsInChildren(rooms, true);
    for (kv::LightRoom* room : rooms) look->rooms.push_back(room);
}

// Unseen walls round the first town, so nobody walks out into the fields and off the map. The road
// leaves through gaps that only the player is stopped at: people walk on out of town.
void Edge(GameObject* street) {
    constexpr float kX = 44, kSouth = -20, kNorth = 80, kH = 4, kT = 0.5f, kGap = kRoadHalf + 0.2f;
    const float sideLength = kNorth - kGap, sideZ = (kNorth + kGap) * 0.5f;
    const float backLength = kGap - kSouth, backZ = (kSouth - kGap) * 0.5f;
    GameObject* edge = AddNode(street, "TownEdge");
    AddSolids(edge, SolidKind::Static,
              {{{0, kH * 0.5f, kNorth}, {2 * kX, kH, kT}},
               {{0, kH * 0.5f, kSouth}, {2 * kX, kH, kT}},
               {{kX, kH * 0.5f, sideZ}, {kT, kH, sideLength}},
               {{-kX, kH * 0.5f, sideZ}, {kT, kH, sideLength}},
               {{kX, kH * 0.5f, backZ}, {kT, kH, backLength}},
               {{-kX, kH * 0.5f, backZ}, {kT, kH, backLength}}});
    for (float x : {-kX, kX}) {
        auto* gate =
            AddNode(edge, x < 0 ? "RoadOutWest" : "RoadOutEast", {x, kH * 0.5f, 0})->AddComponent<kv::BoxCollider>();
        gate->size = {kT, kH, 2 * kGap};
    }
}

// The second city and the four arenas lie apart in the fields, walled round: only a teleport or
// the story takes anyone there.
void ClosedPlaces(GameObject* street) {
    constexpr float kH = 4, kT = 0.5f;
    GameObject* closed = AddNode(street, "ClosedPlaces");
    auto wallRound = [&](std::string_view spot, float halfX, float halfZ) {
        const Spot& s = StreetSpot(spot);
        GameObject* go = AddNode(closed, std::string(spot), s.position);
        AddSolids(go, SolidKind::Static,
                  {{{0, kH * 0.5f, halfZ}, {2 * halfX, kH, kT}},
                   {{0, kH * 0.5f, -halfZ}, {2 * halfX, kH, kT}},
                   {{halfX, kH * 0.5f, 0}, {kT, kH, 2 * halfZ}},
                   {{-halfX, kH * 0.5f, 0}, {kT, kH, 2 * halfZ}}});
    };
    wallRound("SecondCity", 30, 16);
    for (const char* arena : {"Arena1", "Arena2", "Arena3", "Arena4"}) wallRound(arena, 12, 12);
}

void SpotMarkers(GameObject* street) {
    GameObject* spots = AddNode(street, "Spots");
    for (const Spot& s : StreetSpots()) AddNode(spots, std::string(s.name), s.position, {0, s.yaw, 0});
}

}  // namespace

GameObject* BuildStreet(const ContentData& data) {
    GameObject* street = GameObject::Create("Street", nullptr, false);
    BuildLandscape(street);
    BuildQuarters(street);
    BuildPolicePost(street);
    BuildCafe(street);
    Shops(street, data);
    BuildRecycleYard(street);
    BuildTrashArea(street);
    Neighbours(street);
    BuildDecorPlaces(street);
    BuildStoryPlaces(street);
    StreetLife(street);
    SpotMarkers(street);
    Edge(street);
    ClosedPlaces(street);
    Lighting(street, data);
    AddWalkableMesh(street);
    AddStroller(street, "Characters/Customer", {"CustomerSpawnWest", "MeatballCart", "StreetEast", "BusStopAcross"});
    AddStroller(street, "Characters/Mother", {"MeatballCart", "CustomerSpawnWest", "CafeDoor"});
    return street;
}

void BuildStreetScene(kv::Runtime&, const ContentData& data) {
    CafeScene scene{data};
    scene.root = BuildStreet(data);
    scene.managers = AddNode(scene.root, "Managers");
    const Spot& start = StreetSpot("PlayerStart");
    scene.player = BuildPlayer(start.position, start.yaw);
    AddGameManager(scene);
    AddPlayerParts(scene);
    AddItemSystems(scene);
    AddSeatSystems(scene);
    AddCustomerSystems(scene);
    AddOperatorDesk(scene);
    AddStaff(scene);
    AddCustomerGivers(scene);
    AddThreats(scene);
    AddDecorations(scene);
    AddFuseBox(scene);
    AddPolice(scene);
    AddStory(scene);
    AddChapter1(scene);
    AddDevTools(scene);
    scene.root->SetActive(true);
    scene.player->SetActive(true);
}

}  // namespace kav::content
