#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/ColliderMouse.hpp"

namespace kv {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace kv

namespace kav {

class OnTriggerEnterElectricBox;

// One draggable wire end of the fuse box's panel, a child of its holder: the holder's name is the
// wire's. Dragged with the mouse or a finger it follows it, snaps onto any terminal within reach and joins
// when that terminal's parent bears the holder's name; let go unjoined, it springs back.
class Wire final : public kv::Component, public kv::ui::IMouseHandler {
public:
    static constexpr float kSnapRadius = 0.2f;

    kv::Ref<kv::Camera> otherCamLmao;     // the panel's camera: the pointer's world point
    kv::Ref<kv::SpriteRenderer> wireEnd;  // the drawn wire, stretched from the holder
    kv::Ref<kv::GameObject> lightOn;      // lit once this wire is joined
    kv::Ref<OnTriggerEnterElectricBox> ElectricBoxTrigger;
    kv::Quaternion _startRotation{1, 0, 0, 0};
    kv::Vector3 startPoint{0, 0, 0};     // the holder's world position
    kv::Vector3 startPosition{0, 0, 0};  // the end's own
    kv::Vector2 _wireEndSizeOriginal{0, 0};

    // Holder, end and drawn wire back to where they started; unlit.
    void Restart();
    // The end to p, its right axis along the wire, the drawn wire as long as holder to p.
    void UpdateWire(kv::Vector3 newPosition);
    void Done();
    bool IsDone() const;

    void Start() override;
    void OnMouseDrag(kv::Vector2 pointer) override;
    void OnMouseUp(kv::Vector2 pointer) override;
};

}  // namespace kav
