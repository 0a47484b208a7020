/*
 * Turns a camera's settings and transform into view and projection matrices, and converts points
 * and rays between screen pixels and the world. The conversions share the camera's unscaled pose
 * and the half extent of its view, while pixelRect brings in the current Screen size. Enabled
 * cameras enter themselves in the RenderRegistry, which main searches.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Screen.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace kv {

namespace {

// Scale is fixed at one, so a scaled object does not stretch the view or its depths.
Matrix4 CameraToWorld(const Transform& t) { return math::TRS(t.position(), t.rotation(), {1, 1, 1}); }

// Half the view's width and height at one metre of depth (perspective) or in metres (orthographic).
Vector2 HalfExtent(const Camera& c, float aspect) {
    // At 60 degrees h is tan(30), about 0.577; an aspect of 2 makes the half width about 1.155.
    float h = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * math::Deg2Rad);
    return {h * aspect, h};
}

float Aspect(const Rect& r) { return r.height > 0 ? r.width / r.height : 1.0f; }

}  // namespace

Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    auto* reg = RT().FindService<RenderRegistry>();
    if (!reg || reg->cameras.empty()) return nullptr;
    for (Camera* c : reg->cameras)
        if (c->isMain) return c;
    return reg->cameras.front();
}

void Camera::OnEnable() { RenderRegistry::Add(RT().Service<RenderRegistry>().cameras, this); }
void Camera::OnDisable() { RenderRegistry::Remove(RT().Service<RenderRegistry>().cameras, this); }

Rect Camera::pixelRect() const {
    const Screen& s = RT().Statics<Screen>();
    // Both corners are clamped and the size is taken between them: x = -0.25 with width 0.5 leaves
    // 0 to 0.25.
    Rect v{math::Clamp01(viewport.x), math::Clamp01(viewport.y), 0, 0};
    v.width = math::Clamp01(viewport.x + viewport.width) - v.x;
    v.height = math::Clamp01(viewport.y + viewport.height) - v.y;
    return {v.x * float(s.width), v.y * float(s.height), v.width * float(s.width), v.height * float(s.height)};
}

Matrix4 Camera::viewMatrix() const { return glm::inverse(CameraToWorld(transform())); }

// Left-handed: camera z (forward) in [near, far] maps to depth -1..1, x right, y up.
Matrix4 Camera::projectionMatrix() const {
    Vector2 half = HalfExtent(*this, Aspect(pixelRect()));
    // Far is pushed just past near when the two meet or cross, because the depth terms divide by f
    // - n.
    float n = nearClip, f = std::max(farClip, nearClip + 1e-3f);
    Matrix4 p(0.0f);
    if (orthographic) {
        p[0][0] = 1.0f / half.x;
        p[1][1] = 1.0f / half.y;
        p[2][2] = 2.0f / (f - n);
        p[3][2] = -(f + n) / (f - n);
        p[3][3] = 1;
    } else {
        p[0][0] = 1.0f / half.x;
        p[1][1] = 1.0f / half.y;
        p[2][2] = (f + n) / (f - n);
        // At z = n the clip depth comes to -n and at z = f to f; divided by w = z they give -1 and
        // 1.
        p[3][2] = -2.0f * f * n / (f - n);
        p[2][3] = 1;
    }
    return p;
}

Ray Camera::ScreenPointToRay(Vector2 px) const {
    Rect r = pixelRect();
    // An empty rect has no position to measure, so the ray goes through the middle of the view.
    Vector2 v{r.width > 0 ? (px.x - r.x) / r.width : 0.5f, r.height > 0 ? (px.y - r.y) / r.height : 0.5f};
    return ViewportPointToRay(v);
}

Ray Camera::ViewportPointToRay(Vector2 v) const {
    Vector2 half = HalfExtent(*this, Aspect(pixelRect()));
    Vector2 ndc = v * 2.0f - 1.0f;
    Matrix4 toWorld = CameraToWorld(transform());
    Ray ray;
    if (orthographic) {
        ray.origin = Vector3(toWorld * Vector4(ndc.x * half.x, ndc.y * half.y, nearClip, 1));
        ray.direction = transform().forward();
    } else {
        Vector3 dir{ndc.x * half.x, ndc.y * half.y, 1};
        // dir lies at depth 1, so scaling it by nearClip starts the ray on the near plane. The 0
        // in the next line's vector keeps the camera's position out of the direction.
        ray.origin = Vector3(toWorld * Vector4(dir * nearClip, 1));
        ray.direction = math::Normalized(Vector3(toWorld * Vector4(dir, 0)));
    }
    return ray;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Rect r = pixelRect();
    Vector3 view = Vector3(viewMatrix() * Vector4(world, 1));
    Vector4 clip = projectionMatrix() * Vector4(view, 1);
    // A point level with a perspective camera has w = 0. One behind it gets a negative z and
    // mirrored x and y, so check z before using the pixel.
    float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vector2 ndc{clip.x / w, clip.y / w};
    return {r.x + (ndc.x + 1) * 0.5f * r.width, r.y + (ndc.y + 1) * 0.5f * r.height, view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    Vector2 half = HalfExtent(*this, Aspect(r));
    Vector2 ndc{r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0,
                r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0};
    // A perspective view widens with depth; an orthographic one is equally wide at each distance.
    float scale = orthographic ? 1.0f : screen.z;
    Vector3 view{ndc.x * half.x * scale, ndc.y * half.y * scale, screen.z};
    return Vector3(CameraToWorld(transform()) * Vector4(view, 1));
}

}  // namespace kv
