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
    // The box is hidden from the eye by walls wherever it is in the view.
    bool Hides(const Bounds& worldBox) const;

private:
    struct Room {
        Matrix4 toLocal{1.0f};
        Vector3 half{0, 0, 0};
        std::vector<ViewRect> openings;  // where its openings are seen
        std::vector<ViewRect> through;   // where its inside is seen from the eye
    };
    enum class Side { Inside, Outside, Across };
    static Side SideOf(const Room& room, const Bounds& worldBox);
    bool SeenThrough(const Bounds& worldBox, const std::vector<ViewRect>& through) const;

    std::vector<Room> rooms_;
    int eyeRoom_ = -1;
    Matrix4 viewProj_{1.0f};
};

}  // namespace kv
