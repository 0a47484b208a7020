#include "content/places/StreetScene.hpp"
#include "content/kit/KitNames.hpp"

#include "content/cafe/CafeScene.hpp"
#include "content/characters/PlayerRig.hpp"
#include "content/characters/Stroller.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/kit/SolidBodies.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Cafe.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Furniture.hpp"
#include "content/places/Landscape.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetProps.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/EnvironmentScript.hpp"

namespace kav::content {

namespace {

constexpr float kCafeHalfWidth = 5.0f;
constexpr float kYard = 4.0f;  // the side yard west of the cafe, with its washing line
constexpr float kAlley = 1.0f;

void Shops(GameObject* street, const ContentData& data) {
    GameObject* shops = AddNode(street, "Shops");
    // Cafe side: alternately west (past the yard) and east of the cafe. Across: centred on it.
    float west = -kCafeHalfWidth - kYard, east = kCafeHalfWidth + kAlley;
    float acrossWidth = 0;
    for (const ShopFront& s : data.shops)
        if (s.acrossRoad) acrossWidth += s.width + kAlley;
    float across = -acrossWidth * 0.5f;
    bool goWest = true;
    for (const ShopFront& s : data.shops) {
        if (s.acrossRoad) {
            // Facing north across the road: its own +x runs west, so place by its centre.
            BuildShop(shops, s, {across + s.width * 0.5f, 0, -kPavementEdge}, 180);
            across += s.width + kAlley;
        } else if (goWest) {
            BuildShop(shops, s, {west - s.width * 0.5f, 0, kPavementEdge}, 0);
            west -= s.width + kAlley;
            goWest = false;
        } else {
            BuildShop(shops, s, {east + s.width * 0.5f, 0, kPavementEdge}, 0);
            east += s.width + kAlley;
            goWest = true;
        }
    }
}

void StreetLife(GameObject* street) {
    GameObject* props = AddNode(street, "Props");
    const float kerbZ = kRoadHalf - 0.5f;
    PlaceScooter(props, {-9.5f, -kRoadDrop, kerbZ}, 75, Paint(Tone::AccentRed));
    PlaceScooter(props, {-11.0f, -kRoadDrop, kerbZ + 0.1f}, 80, Paint(Tone::PlasterWhite));
    PlaceScooter(props, {4.2f, 0, 5.5f}, 100, Paint(Tone::AccentBlue));
    PlaceScooter(props, {7.0f, -kRoadDrop, -kerbZ}, -100, Paint(Tone::Charcoal, 0.1f));
    const Spot& cart = StreetSpot("MeatballCart");
    PlaceMeatballCart(props, cart.position, cart.yaw);
    PlaceStool(props, cart.position + Vector3(-0.7f, 0, -0.9f), Paint(Tone::AccentRed));
    PlaceStool(props, cart.position + Vector3(0.2f, 0, -1.0f), Paint(Tone::AccentBlue));
    PlaceStool(props, cart.position + Vector3(1.2f, 0, -0.7f), Paint(Tone::AccentRed));
    // The yard beside the cafe: washing, a banana tree, the tank on its stand.
    PlaceWashingLine(props, {-kCafeHalfWidth - kYard * 0.5f, 0, 11.0f}, 90);
    PlaceBananaTree(props, {-kCafeHalfWidth - kYard * 0.5f, 0, 7.8f}, 30);
    PlaceWaterTank(props, {3.0f, 0, 17.6f}, Paint(Tone::AccentOrange));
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
                             l->transform().IsChildOf(street->transform().Find("Shops"));
        if (indoors)
            look->roomLamps.push_back(l);
        else
            streetLights->streetLights.push_back(&l->gameObject());
    }
}

// Unseen walls round the town's edge, so nobody walks out into the fields and off the map.
void Edge(GameObject* street) {
    constexpr float kX = 34, kZ = 24, kH = 4, kT = 0.5f;
    GameObject* edge = AddNode(street, "TownEdge");
    AddSolids(edge, SolidKind::Static,
              {{{0, kH * 0.5f, kZ}, {2 * kX, kH, kT}},
               {{0, kH * 0.5f, -kZ}, {2 * kX, kH, kT}},
               {{kX, kH * 0.5f, 0}, {kT, kH, 2 * kZ}},
               {{-kX, kH * 0.5f, 0}, {kT, kH, 2 * kZ}}});
}

void SpotMarkers(GameObject* street) {
    GameObject* spots = AddNode(street, "Spots");
    for (const Spot& s : StreetSpots()) AddNode(spots, std::string(s.name), s.position, {0, s.yaw, 0});
}

}  // namespace

GameObject* BuildStreet(const ContentData& data) {
    GameObject* street = GameObject::Create("Street", nullptr, false);
    BuildLandscape(street);
    BuildCafe(street);
    Shops(street, data);
    StreetLife(street);
    SpotMarkers(street);
    Edge(street);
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
    scene.root->SetActive(true);
    scene.player->SetActive(true);
}

}  // namespace kav::content
