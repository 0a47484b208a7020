#pragma once
#include "engine/core/Math.hpp"

#include <string>

namespace kv {
class GameObject;
namespace ui {
class Text;
}
}  // namespace kv

namespace kav::content {

// All of the below, from the street's builder.
void BuildDecorPlaces(kv::GameObject* street);
// The paint shop's racks, group cards and delivery points.
void BuildPaintShop(kv::GameObject* street);
// The household stalls' posters, the disc seller's table and the travelling seller with his wares.
void BuildStands(kv::GameObject* street);
// The cafe's jukebox and the neighbours' four walls that the painting quest asks for.
void BuildJukeboxAndQuestWalls(kv::GameObject* street);

// A small world canvas read from -z of its own frame, `width` metres across `units` canvas units,
// placed in its parent's frame.
kv::GameObject* AddWorldCanvas(kv::GameObject* parent, const std::string& name, kv::Vector3 at, kv::Vector3 euler,
                               kv::Vector2 units, float width);
// A price tag on such a canvas: the price in light letters, on a dark plate when asked.
kv::ui::Text* AddPriceTag(kv::GameObject* canvas, const std::string& name, kv::Vector2 at, kv::Vector2 size,
                          bool plate = true);

}  // namespace kav::content
