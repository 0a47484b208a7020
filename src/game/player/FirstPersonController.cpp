/*
 * Moves the player's body and camera from the values held in FirstPersonInputs. Start takes the
 * standing pose from the scene and derives the crouched one from it. Each Update handles jumping
 * and gravity with the Grounded value of the frame before, then checks the ground anew, then
 * moves; look is applied in LateUpdate. Crouching runs as tweens over several frames and changes
 * the walking speed only when they end.
 */
#include "game/player/FirstPersonController.hpp"

#include "engine/input/PlayerInput.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/FirstPersonInputs.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <cmath>

namespace kav {

using namespace kv;

void FirstPersonController::Start() {
    _controller = GetComponent<CharacterController>();
    _input = GetComponent<FirstPersonInputs>();
    _playerInput = GetComponent<PlayerInput>();
    if (_controller) {
        standingHeight = _controller->height;
        _standingCenterY = _controller->center.y;
    }
    if (CameraTargetParent) _standingCamPosY = CameraTargetParent->transform().localPosition().y;
    // The centre drops by half the height lost, which keeps the feet in place: going from height 2
    // and centre 1 to height 1 and centre 0.5 leaves the bottom at 0.
    float half = (standingHeight - crouchHeight) / 2;
    _crouchCenterY = _standingCenterY - half;
    _crouchCamPosY = _standingCamPosY - half;
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
    SetRotationSpeedBasedOnSave();
}

// An old or default record holds 0, which means 1.
void FirstPersonController::SetRotationSpeedBasedOnSave() {
    float saved =
        SaveLoadDataManager::HasInstance() ? SaveLoadDataManager::Instance()->playerSaveData().CameraSensitivity : 0;
    RotationSpeed = saved == 0 ? 1 : saved;
}

void FirstPersonController::Update() {
    if (!_controller || !_input) return;
    JumpAndGravity();
    GroundedCheck();
    Move();
    if (RT().Service<Input>().GetKeyDown(crouchKey)) ToggleCrouch();
}

void FirstPersonController::LateUpdate() { CameraRotation(); }

void FirstPersonController::JumpAndGravity() {
    float dt = RT().time().deltaTime;
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        // A small downward speed holds the body to the ground; without this reset gravity would
        // pile up while standing.
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;
        // With the defaults this is sqrt(1.2 * 30) = 6, the launch speed whose rise peaks at about
        // 1.2. Gravity must be negative, or the root is not a number.
        if (_input->jump && _jumpTimeoutDelta <= 0.0f) _verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    } else {
        // Refilled in the air and run down on the ground, so after landing a jump has to wait
        // JumpTimeout again.
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0.0f) _fallTimeoutDelta -= dt;
        // A press made in the air is dropped, not kept for the landing.
        _input->jump = false;
    }
    // The test is on the signed velocity, so a fall is never capped.
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void FirstPersonController::GroundedCheck() {
    Vector3 p = transform().position();
    // The negative offset raises the centre: with the defaults it sits 0.14 above the position,
    // and the sphere reaches 0.36 below it.
    Vector3 sphere{p.x, p.y - GroundedOffset, p.z};
    Grounded = Physics::CheckSphere(sphere, GroundedRadius, GroundLayers, QueryTriggerInteraction::Ignore);
}

void FirstPersonController::Move() {
    if (!_controller->enabled()) return;
    float dt = RT().time().deltaTime;
    // Crouching outranks sprinting, so holding sprint while crouched has no effect.
    float targetSpeed = _isCrouching ? crouchMoveSpeed : _input->sprint ? SprintSpeed : MoveSpeed;
    Vector2 mv = _input->move;
    if (mv.x * mv.x + mv.y * mv.y < 1e-10f) targetSpeed = 0.0f;

    Vector3 v = _controller->velocity();
    float currentHorizontalSpeed = std::sqrt(v.x * v.x + v.z * v.z);
    const float speedOffset = 0.1f;
    float inputMagnitude = _input->analogMovement ? std::sqrt(mv.x * mv.x + mv.y * mv.y) : 1.0f;
    if (currentHorizontalSpeed < targetSpeed - speedOffset || currentHorizontalSpeed > targetSpeed + speedOffset) {
        // From rest towards 4 with a frame of 0.02 s the factor is 0.2, giving 0.8. Each step
        // covers a share of what remains, so the approach slows near the target.
        _speed = math::Lerp(currentHorizontalSpeed, targetSpeed * inputMagnitude, dt * SpeedChangeRate);
        _speed = std::nearbyint(_speed * 1000.0f) / 1000.0f;
    } else {
        _speed = targetSpeed;
    }

    Vector3 dir{0, 0, 0};
    // Normalized, so diagonal input is no faster. With no input dir stays zero, and horizontal
    // motion ends at once even while _speed is still easing down.
    if (mv.x != 0 || mv.y != 0) dir = math::Normalized(transform().right() * mv.x + transform().forward() * mv.y);
    _controller->Move(dir * (_speed * dt) + Vector3{0, _verticalVelocity * dt, 0});
}

void FirstPersonController::CameraRotation() {
    if (!_input) return;
    Vector2 look = _input->look;
    if (look.x * look.x + look.y * look.y < _threshold) return;
    bool mouse = _playerInput && _playerInput->currentControlScheme() == PlayerInput::kKeyboardMouse;
    // Mouse look takes a fixed scale and does not depend on frame time; other schemes turn at a
    // rate per second.
    float mult = mouse ? MouseLookScale : RT().time().deltaTime;
    _cameraTargetPitch += look.y * RotationSpeed * mult;
    _rotationVelocity = look.x * RotationSpeed * mult;
    if (_cameraTargetPitch < -360.0f) _cameraTargetPitch += 360.0f;
    if (_cameraTargetPitch > 360.0f) _cameraTargetPitch -= 360.0f;
    _cameraTargetPitch = math::Clamp(_cameraTargetPitch, BottomClamp, TopClamp);
    if (CameraTarget) CameraTarget->transform().SetLocalRotation(math::Euler(_cameraTargetPitch, 0, 0));
    // Yaw turns the whole body while pitch turns only the camera target, so walking follows the
    // view sideways but never tilts up or down.
    transform().SetRotation(math::AngleAxis(_rotationVelocity, math::Up) * transform().rotation());
}

void FirstPersonController::ToggleCrouch() {
    if (_isInCrouchAnim || !_controller || !CameraTargetParent) return;
    bool standUp = _isCrouching;
    // Volumes are no ceilings: a seat's parts volume over a table must not keep the player down.
    if (standUp && Physics::Raycast(CameraTargetParent->transform().position(), math::Up, crouchRaycastUpCheckDist,
                                    kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
        return;
    // Blocks further toggles until the tweens end; a second set would fight over the same height,
    // centre and camera position.
    _isInCrouchAnim = true;
    float h0 = standUp ? crouchHeight : standingHeight, h1 = standUp ? standingHeight : crouchHeight;
    float cam0 = standUp ? _crouchCamPosY : _standingCamPosY, cam1 = standUp ? _standingCamPosY : _crouchCamPosY;
    float c0 = standUp ? _crouchCenterY : _standingCenterY, c1 = standUp ? _standingCenterY : _crouchCenterY;
    CharacterController* cc = _controller.get();
    Transform* camParent = &CameraTargetParent->transform();
    tween::Value(this, h0, h1, crouchTweenDuration, [cc](float h) { cc->height = h; });
    tween::Value(this, cam0, cam1, crouchTweenDuration, [camParent](float y) {
        camParent->SetLocalPosition({0, y, 0});
    });
    tween::Value(this, c0, c1, crouchTweenDuration, [cc](float c) {
        cc->center = {0, c, 0};
    }).OnComplete([this, standUp] {
        // The flag flips only here, so crouch speed and the HUD follow the finished pose, not the
        // key press.
        _isCrouching = !standUp;
        _isInCrouchAnim = false;
        if (GameManager* gm = GameManager::Instance())
            if (gm->PlayerScript) gm->PlayerScript->SetCrouchedHUD(_isCrouching);
    });
}

}  // namespace kav
