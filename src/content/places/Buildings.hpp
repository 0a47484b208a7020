#pragma once
#include "content/data/ContentData.hpp"
#include "content/kit/MeshBuilder.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>
#include <vector>

namespace kv {
class LightRoom;
}

namespace kav::content {

// A hole in a wall, in the wall's own x (along it) and y (up).
struct Opening {
    float x0, x1, y0, y1;
};

// A wall in the xy plane between x0 and x1, from y0 up to y1, centred on z with a thickness,
// leaving the openings out.
void WallWithOpenings(MeshBuilder& b, float x0, float x1, float y0, float y1, float z, float thickness,
                      const std::vector<Opening>& openings, kv::Color color);
// A window: frame, sill and a pane of the window material (slot 1), set in a wall facing -z at z.
void WindowPane(MeshBuilder& b, const Opening& o, float z, kv::Color frame, bool shutters);
// The triangle that closes a gable end: at x across the building's depth, from y up by rise.
void Gable(MeshBuilder& b, float x, float depth, float zCentre, float y, float rise, kv::Color color);

// The back wall of a building of width w and depth d, h high, with small windows looking out
// behind it (glass on slot 1).
void BackWall(MeshBuilder& b, float w, float h, float d, const std::vector<Opening>& windows, kv::Color plaster,
              kv::Color trim);

// A roof gutter along the eave at the front, and a downpipe down each front corner of a wall
// of width w whose eave line is at height h, the eave reaching `eave` in front of the wall.
void GutterAndDownpipes(MeshBuilder& b, float w, float h, float eave, float rise, float depth);

// Storey heights of the street's buildings.
inline constexpr float kStorey = 3.2f;
inline constexpr float kShopDepth = 8.0f;

// A house of the street: closed front with a door and windows, plaster walls, a tile roof. Its
// origin is the middle of its front wall at the pavement; it faces -z before its yaw. Ground-floor
// windows stand where `windows` says (x along the front); the rest of the front is bare wall.
struct HouseLook {
    float width = 8, depth = 8, floors = 2;
    float doorX = 0;             // the door's middle, along the front
    std::vector<float> windows;  // ground-floor windows' middles
    kv::Color plaster, trim, roof;
    bool sideWindows = true;  // upstairs windows in the side walls
};
kv::GameObject* BuildHouse(kv::GameObject* parent, const std::string& name, const HouseLook& look, kv::Vector3 position,
                           float yaw);

// A shop with its open front, goods, awning, painted sign and tile roof. Its origin is the middle
// of its front wall at the pavement; it faces -z (the road) before its yaw.
// A room of the building, in its own frame, that keeps its lamps' light in and the street's lamps out.
kv::LightRoom* KeepLightIn(kv::GameObject* building, kv::Vector3 min, kv::Vector3 max);
// The room's walls hide what is behind them, but for these openings, each a box through its wall
// in the building's frame. Only for a room whose box lies within its walls.
void WallIn(kv::LightRoom* room, const std::vector<kv::Bounds>& openings);
// A room of walls alone, inside a larger one that keeps the light: it hides what its walls hide.
kv::LightRoom* WallsOnly(kv::GameObject* building, const std::string& name, kv::Vector3 min, kv::Vector3 max,
                         const std::vector<kv::Bounds>& openings);
// An opening of a front wall facing -z, from z0 outside to z1 inside.
kv::Bounds FrontOpening(const Opening& o, float z0, float z1);
// An opening of the back wall BackWall builds for a building of depth d: its panes face out, so
// that from inside it is a hole.
kv::Bounds BackOpening(const Opening& o, float d);
// The share of its lamps' light a room's plaster walls and white ceiling throw back, by day.
inline constexpr float kRoomBounce = 0.08f;

kv::GameObject* BuildShop(kv::GameObject* parent, const ShopFront& shop, kv::Vector3 position, float yaw);

}  // namespace kav::content
