#include "engine/render/WallSight.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Occluder.hpp"
#include "engine/render/RenderImpl.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace kv {

namespace {

// Each wall costs every box a test: the few that cover most of the view hide nearly all there is.
constexpr std::size_t kMostWalls = 24;

}  // namespace

WallSight::WallSight(const CameraView& v, const std::vector<Occluder*>& occluders, bool enabled) : eye_(v.position) {
    if (!enabled) return;
    std::vector<std::pair<float, Wall>> seen;
    for (const Occluder* o : occluders) {
        if (!v.camera->cullingMask.Contains(o->gameObject().layer())) continue;
        const Matrix4& m = o->transform().localToWorld();
        Wall w;
        w.centre = Vector3(m[3]);
        const float sx = glm::length(Vector3(m[0])), sy = glm::length(Vector3(m[1]));
        if (sx <= 0 || sy <= 0) continue;
        w.u = Vector3(m[0]) / sx;
        w.v = Vector3(m[1]) / sy;
        w.normal = glm::normalize(glm::cross(w.u, w.v));
        w.half = o->size * 0.5f * Vector2(sx, sy);
        w.halfThickness = o->thickness * 0.5f;
        w.eyeAbove = glm::dot(w.normal, eye_ - w.centre);
        if (w.eyeAbove < 0 && !o->bothSides) continue;  // seen from the side its panes hide nothing
        if (w.eyeAbove < 0) {
            w.normal = -w.normal;
            w.eyeAbove = -w.eyeAbove;
        }
        if (w.eyeAbove <= w.halfThickness) continue;  // the eye is in the wall
        const Bounds box{w.centre, glm::abs(w.u) * w.half.x + glm::abs(w.v) * w.half.y};
        if (!v.Visible(box)) continue;
        // How much of the view it covers, roughly: its area, as turned to the eye, over the distance squared.
        const float d = std::max(glm::distance(eye_, w.centre), 0.1f);
        seen.emplace_back(4 * w.half.x * w.half.y * w.eyeAbove / (d * d * d), w);
    }
    const std::size_t keep = std::min(seen.size(), kMostWalls);
    std::partial_sort(seen.begin(), seen.begin() + static_cast<long>(keep), seen.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keep; ++i) walls_.push_back(seen[i].second);
}

bool WallSight::Hides(const Bounds& worldBox) const {
    for (const Wall& w : walls_) {
        // Wholly beyond the wall's far face...
        const float beyond = -glm::dot(w.normal, worldBox.center - w.centre);
        if (beyond - glm::dot(glm::abs(w.normal), worldBox.extents) <= w.halfThickness) continue;
        // ...and every corner seen through it: the box is convex, and so is what it covers of the plane.
        bool through = true;
        for (int k = 0; k < 8 && through; ++k) {
            const Vector3 corner =
                worldBox.center + worldBox.extents * Vector3(k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
            const float below = -glm::dot(w.normal, corner - w.centre);
            const Vector3 at = eye_ + (corner - eye_) * (w.eyeAbove / (w.eyeAbove + below)) - w.centre;
            through = std::abs(glm::dot(at, w.u)) <= w.half.x && std::abs(glm::dot(at, w.v)) <= w.half.y;
        }
        if (through) return true;
    }
    return false;
}

}  // namespace kv
