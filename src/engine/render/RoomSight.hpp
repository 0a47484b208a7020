#pragma once
// Internal to the render folder: what the walls of rooms hide from one camera.
#include "engine/render/Mesh.hpp"

#include <array>
#include <vector>

namespace kv {

struct CameraView;
class LightRoom;

// A rectangle of the view in normalised device coordinates, inside -1..1 on both axes.
struct ViewRect {
    Vector2 min{1, 1}, max{-1, -1};  // empty until something is added
    bool Empty() const { return min.x > max.x || min.y > max.y; }
    bool Overlaps(const ViewRect& o) const;
    ViewRect Intersection(const ViewRect& o) const;
    static ViewRect Whole() { return {{-1, -1}, {1, 1}}; }
};

// Where a box, given by its corners in the world, is seen in the view, clipped to the view: empty
// when it is wholly behind the eye. Parts behind the eye are cut off where they pass it, so a box
// the eye is close to covers the side of the view it lies on.
ViewRect SeenAt(const Matrix4& viewProj, const std::array<Vector3, 8>& corners);
std::array<Vector3, 8> Corners(const Bounds& box, const Matrix4& toWorld);

// The walled rooms as one camera finds them: the room its eye is in, and where in the view each
// room's inside is seen through the openings.
class RoomSight {
public:
    // `enabled` false hides nothing: for a camera that does not draw every layer, whose walls
    // may be missing.
    RoomSight(const CameraView& v, const std::vector<LightRoom*>& rooms, bool enabled);
    // The box is hidden from the eye by walls wherever it is in the view. `outside` says that all
    // of it faces outwards, as a building's outer shell does: from within a walled room it is
    // seen only through the openings out, wherever its box lies.
    bool Hides(const Bounds& worldBox, bool outside = false) const;

private:
    struct Opening {
        ViewRect seen;     // where it is in the view
        Bounds world;      // around its box
        int leadsTo = -1;  // the walled room it opens into, or -1 outdoors
    };
    struct Room {
        Matrix4 toLocal{1.0f};
        Vector3 half{0, 0, 0};
        std::vector<Opening> openings;  // those open and in front of the eye
        std::vector<ViewRect> outward;  // where the outdoors is seen from inside, or its inside from outdoors
        std::vector<ViewRect> fromEye;  // where its inside is seen from the eye's room
    };
    enum class Side { Inside, Outside, Across };
    static Side SideOf(const Room& room, const Bounds& worldBox);
    static bool SeenThrough(const ViewRect& seen, const std::vector<ViewRect>& through);

    std::vector<Room> rooms_;
    int eyeRoom_ = -1;
    Matrix4 viewProj_{1.0f};
};

}  // namespace kv
