/*
 * Plays a list of shots in order: Start begins the first, Update counts the time and keeps the
 * camera aimed, and BeginShot sets up what the shot needs. Both work from the index _shot, which
 * must be advanced before BeginShot is called, and from the clock _time, which BeginShot resets.
 * When the last shot runs out, its bubble is hidden and endSignal goes to the
 * TimelineSignalsScript on the same object.
 */
#include "game/story/chapter1/ShotTimeline.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/LanguageText.hpp"
#include "game/story/TimelineSignalsScript.hpp"

namespace kav {

using namespace kv;

namespace {

// The camera's turn to look from eye at target.
Quaternion Looking(Vector3 eye, Vector3 target) {
    const Vector3 d = target - eye;
    // Points closer than 0.0001 (1e-8 squared) give no usable direction, and normalizing a zero
    // vector would yield NaN.
    if (glm::dot(d, d) < 1e-8f) return Quaternion{1, 0, 0, 0};
    return math::LookRotation(glm::normalize(d), math::Up);
}

constexpr float kHeadHeight = 1.5f;

}  // namespace

void ShotTimeline::Start() {
    _shot = 0;
    BeginShot();
}

void ShotTimeline::BeginShot() {
    _time = 0;
    if (_shot >= shots.size()) return;
    const TimelineShot& s = shots[_shot];
    // Hidden before this shot's bubble is shown, so a speaker with lines in two shots running
    // stays visible.
    if (_shot > 0)  // the last shot's speaker falls silent
        if (GameObject* bubble = shots[_shot - 1].speaker.get()) bubble->SetActive(false);
    if (GameObject* bubble = s.speaker.get(); bubble && !s.line.empty()) {
        bubble->SetActive(true);
        if (LanguageText* text = s.speakerText.get()) {
            text->stringText = s.line;
            text->UpdateCurrentLanguage();
        }
    }
    if (Transform* walker = s.walker.get(); walker && s.walkTo) {
        // The walk takes 85% of the shot: in a 3 second shot the actor arrives at 2.55 s, when the
        // delayed call stops his stride and turns him to the spot's own rotation.
        tween::Move(*walker, s.walkTo->position(), s.seconds * 0.85f);
        walker->SetRotation(Looking(walker->position(), s.walkTo->position() + Vector3(0, 0, 0)));
        if (Animator* anim = s.walkerAnim.get()) anim->SetFloat("speed", 0.5f);
        Ref<Animator> a(s.walkerAnim);
        Ref<Transform> w(s.walker), to(s.walkTo);
        tween::DelayedCall(this, s.seconds * 0.85f, [a, w, to] {
            if (Animator* anim = a.get()) anim->SetFloat("speed", 0);
            if (w && to) w->SetRotation(to->rotation());
        });
    }
    Camera* cam = camera.get();
    Transform* end = s.camera.get();
    if (!cam || !end) return;
    Transform& t = cam->transform();
    // Without a look target the camera faces its end spot; with no from spot either, eye and
    // target coincide and Looking gives the identity.
    const Vector3 look = s.look ? s.look->position() + Vector3(0, kHeadHeight, 0) : end->position();
    t.SetPosition(s.from ? s.from->position() : end->position());
    t.SetRotation(Looking(t.position(), look));
    if (s.from) tween::Move(t, end->position(), s.seconds).SetEase(Ease::InOutSine);
}

void ShotTimeline::Update() {
    // An empty shot list stops here, so shots.back() below has an element to return.
    if (_ended || _shot >= shots.size()) return;
    _time += RT().time().deltaTime;
    const TimelineShot& s = shots[_shot];
    if (Camera* cam = camera.get(); cam && s.look)
        cam->transform().SetRotation(
            Looking(cam->transform().position(), s.look->position() + Vector3(0, kHeadHeight, 0)));
    if (_time < s.seconds) return;
    ++_shot;
    if (_shot < shots.size()) {
        BeginShot();
        return;
    }
    _ended = true;
    if (GameObject* bubble = shots.back().speaker.get()) bubble->SetActive(false);
    if (auto* signals = GetComponent<TimelineSignalsScript>()) signals->OnAnimationEvent(endSignal);
}

}  // namespace kav
