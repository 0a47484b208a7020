#pragma once
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layers.hpp"

namespace kv {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float d) const { return origin + direction * d; }
};

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 400;
    bool orthographic = false;
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};  // normalised
    float depth = 0;            // higher draws later
    CameraClear clear = CameraClear::Skybox;
    Color backgroundColor = Color::Hex(0x87CEEB);
    LayerMask cullingMask = LayerMask::All();
    bool isMain = false;  // tagged as the main camera

    // The enabled main camera, or the first enabled camera.
    static Camera* main();

    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;
    Ray ScreenPointToRay(Vector2 screenPixels) const;
    Ray ViewportPointToRay(Vector2 viewport01) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;   // pixels, z = distance
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;  // z = distance from the camera
    Rect pixelRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
