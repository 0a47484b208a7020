#pragma once
// Internal to the render folder: what solid walls hide from one camera.
#include "engine/render/Mesh.hpp"

#include <vector>

namespace kv {

struct CameraView;
class Occluder;

class WallSight {
public:
    // `enabled` false hides nothing. Only walls in the view and on the camera's layers count, and
    // of those the few that cover most of it.
    WallSight(const CameraView& v, const std::vector<Occluder*>& occluders, bool enabled);
    // The box lies wholly beyond one wall, and every line from the eye to it passes through it.
    bool Hides(const Bounds& worldBox) const;

private:
    struct Wall {
        Vector3 centre, normal, u, v;  // u, v along its sides; normal towards the eye
        Vector2 half;
        float eyeAbove = 0;  // the eye's height above its middle plane
        float halfThickness = 0;
    };
    std::vector<Wall> walls_;
    Vector3 eye_{0, 0, 0};
};

}  // namespace kv
