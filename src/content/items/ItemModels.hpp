#pragma once
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Solids.hpp"
#include "engine/render/Mesh.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kav::content {

// What a model puts in its mesh's slots: the lit body, a monitor's screen, and parts that glow.
inline constexpr int kScreenSlot = 1;
inline constexpr int kGlowSlot = 2;

// An item's model as its builder writes it: standing on y = 0 at its origin, its front (where a
// user sits or stands) towards -z, in metres.
struct ItemModelParts {
    MeshBuilder mesh;
    std::vector<SolidBox> boxes;  // what it collides with; the first is its main body
    float mass = 1;               // kilograms
    kv::Vector2 screen{0, 0};     // a monitor's screen, metres: a Grid from its top left, u right, v down
    kv::Color glow = kv::Color::Black();
    std::vector<std::pair<std::string, kv::Vector3>> points;  // named anchors ("SitPosition")
};

// A model built once per Runtime and shared by every copy of its items.
struct ItemModel {
    kv::MeshRef mesh;
    std::vector<SolidBox> boxes;
    float mass = 1;
    kv::Vector2 screen{0, 0};
    kv::Color glow = kv::Color::Black();
    std::vector<std::pair<std::string, kv::Vector3>> points;
};

// A monitor's glass facing -z, from its top left corner: the screen slot, its wallpaper spanning it.
void AddScreen(ItemModelParts& m, kv::Vector3 topLeft, float width, float height);
// Where the people of a seat go, in the chair's frame: the sitter's feet on the floor under the
// middle of the seat, facing the desk (+z); the watching kids stand beside it.
void AddChairAnchors(ItemModelParts& m);
// Shapes that follow go into the glow slot, which shines in this colour.
void BeginGlow(ItemModelParts& m, kv::Color glow);

bool HasItemModel(std::string_view name);
// The model of that name, built on first use; null for a name the table lacks.
const ItemModel* FindItemModel(std::string_view name);

// The builders, by family; each file adds its models to the table.
using ItemModelBuilder = void (*)(ItemModelParts&);
struct NamedModel {
    std::string_view name;
    ItemModelBuilder build;
};
std::vector<NamedModel> SeatPartModels();
std::vector<NamedModel> ThemedPartModels();
std::vector<NamedModel> ConsoleModels();
std::vector<NamedModel> DecorationModels();
std::vector<NamedModel> DecorItemModels();  // posters, paint cans and discs
std::vector<NamedModel> JailModels();
std::vector<NamedModel> StaffItemModels();  // what the staff's quests ask for
std::vector<NamedModel> StoryItemModels();  // what the story's quests ask for, and the fights' items

}  // namespace kav::content
