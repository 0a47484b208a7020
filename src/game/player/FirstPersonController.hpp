/*
 * Holds the player's movement settings and the state carried between frames. The public values are
 * defaults that a scene may tune, but Start replaces RotationSpeed with the saved sensitivity and
 * standingHeight with the controller's own height. The crouch pose, timers and vertical speed are
 * private, since each frame's step builds on the last.
 */
#pragma once
#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Object.hpp"

namespace kv {
class CharacterController;
class PlayerInput;
class GameObject;
}  // namespace kv

namespace kav {

class FirstPersonInputs;

// Walking, sprinting, jumping, gravity, the ground check and look of the player, with a crouch
// toggle whose height is tweened and a stand-up check against the ceiling.
class FirstPersonController : public kv::Component {
public:
    float MoveSpeed = 4;
    float SprintSpeed = 6;
    float RotationSpeed = 1;
    float MouseLookScale = 0.016666668f;
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    // Must be negative: it is added to the vertical speed and also sets the jump's launch speed.
    float Gravity = -15;
    float JumpTimeout = 0.1f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    // Subtracted from the position's height, so a negative value raises the check sphere.
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    kv::LayerMask GroundLayers;
    kv::Ref<kv::GameObject> CameraTarget;
    kv::Ref<kv::GameObject> CameraTargetParent;
    float TopClamp = 90;
    float BottomClamp = -90;
    float crouchMoveSpeed = 2;
    kv::Key crouchKey = kv::Key::LeftControl;
    float crouchTweenDuration = 0.1f;
    float crouchHeight = 1;
    float standingHeight = 2;
    float crouchRaycastUpCheckDist = 0.5f;

    void ToggleCrouch();
    void SetRotationSpeedBasedOnSave();
    bool IsCrouching() const { return _isCrouching; }
    // Sets the flag alone; height, centre and camera position stay as they are.
    void SetIsCrouching(bool v) { _isCrouching = v; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Compared with the squared length of the look input, so input shorter than 0.1 is ignored.
    static constexpr float _threshold = 0.01f;
    void JumpAndGravity();
    void GroundedCheck();
    void Move();
    void CameraRotation();

    float _crouchCenterY = 0, _standingCenterY = 0;
    float _crouchCamPosY = 0, _standingCamPosY = 0;
    bool _isCrouching = false;
    bool _isInCrouchAnim = false;
    float _cameraTargetPitch = 0;
    float _speed = 0;
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;
    float _terminalVelocity = 53;
    // Counts down on the ground; a jump needs it at 0 or below.
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    kv::Ref<kv::CharacterController> _controller;
    kv::Ref<FirstPersonInputs> _input;
    kv::Ref<kv::PlayerInput> _playerInput;
};

}  // namespace kav
