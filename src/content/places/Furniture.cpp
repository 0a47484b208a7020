/*
 * Assembles a display PC seat from item props and a plastic stool from a generated mesh. Both hang
 * their parts under one new node, so the returned node moves the whole piece.
 */
#include "content/places/Furniture.hpp"
#include "content/kit/KitNames.hpp"

#include "content/items/ItemTemplates.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"

#include <array>
#include <string>

namespace kav::content {

GameObject* PlacePcSeat(GameObject* parent, const char* name, Vector3 position, float yaw) {
    GameObject* seat = AddNode(parent, name, position, {0, yaw, 0});
    // Height of the desk's surface, on which screen, keys and mouse stand; the tower stays at 0,
    // on the floor.
    constexpr float top = 0.75f;
    PlaceItemProp(seat, "DeskWood", {0, 0, 0}, 0, SolidKind::Static);
    PlaceItemProp(seat, "MonitorTube", {0, top, 0.12f}, 0, SolidKind::Static);
    PlaceItemProp(seat, "KeyboardBasic", {-0.05f, top, -0.14f}, 0, SolidKind::Static);
    PlaceItemProp(seat, "MouseBall", {0.36f, top, -0.12f}, 0, SolidKind::Static);
    PlaceItemProp(seat, "TowerBeige", {0.8f, 0, 0.04f}, 0, SolidKind::Static);
    // The chair alone is dynamic, so it can be moved while the rest stays fixed.
    PlaceItemProp(seat, "ChairWood", {0, 0, -0.62f}, 0, SolidKind::SmallDynamic);
    return seat;
}

GameObject* PlaceStool(GameObject* parent, Vector3 position, Color color) {
    GameObject* go = AddNode(parent, "Stool", position);
    const std::string key =
        "Furniture/Stool/" + std::to_string(int(color.r * 255)) + std::to_string(int(color.b * 255));
    AddMesh(go, "Mesh", SharedMesh(key, [color](MeshBuilder& b) {
                // The round-topped plastic stool of every warung: a dished seat on four splayed legs.
                const std::array top{Vector2{0.15f, 0.41f}, Vector2{0.16f, 0.45f}, Vector2{0.14f, 0.455f}};
                b.Lathe(top, color, 14);
                for (int i = 0; i < 4; ++i) {
                    // The outer turn picks the leg's direction, 45, 135, 225 or 315 degrees; the
                    // inner one then moves it 0.14 out and tilts it. Both must be popped before
                    // the next leg, or the turns would add up.
                    b.PushTransform({0, 0, 0}, {0, 45.0f + 90.0f * float(i), 0});
                    b.PushTransform({0, 0.21f, 0.14f}, {8, 0, 0});
                    b.Box({0, 0, 0}, {0.06f, 0.43f, 0.035f}, Shade(color, -0.08f), 0.012f);
                    b.PopTransform();
                    b.PopTransform();
                }
                b.Box({0, 0.16f, 0}, {0.26f, 0.02f, 0.02f}, Shade(color, -0.12f));
                b.Box({0, 0.16f, 0}, {0.02f, 0.02f, 0.26f}, Shade(color, -0.12f));
                b.DarkenNearGround(0, 0.3f, 0.25f);
            }));
    // A single box stands in for seat and legs: centred at 0.23 and 0.46 high, it rests on the
    // floor and just covers the seat's top at 0.455.
    AddSolids(go, SolidKind::SmallDynamic, {{{0, 0.23f, 0}, {0.34f, 0.46f, 0.34f}}}, 1.2f);
    CastBlobShadow(go);
    return go;
}

}  // namespace kav::content
