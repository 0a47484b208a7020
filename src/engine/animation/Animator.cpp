/*
 * Runs the controller's state machines and gathers the events they raise. Advance is the path of a
 * frame: it smooths the parameters, steps each layer's playback, tries transitions, then has Apply
 * write the pose and Deliver hand out the events. Ready comes first in Play, CrossFade and
 * Advance: it rebuilds values, bones and layers when another controller has been assigned, so that
 * indices into values_ and layers_ match it. Layers share values_ and pendingEvents_, while each
 * has its own LayerRun. A state is known by its index in the layer, with -1 for none.
 */
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimatorSystem.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>

namespace kv {

// ---- set-up -------------------------------------------------------------------------------

bool Animator::Ready() {
    if (!controller) return false;
    if (bound_ != controller) Setup();
    return true;
}

void Animator::Setup() {
    bound_ = controller;
    values_.clear();
    for (const AnimatorParameter& p : controller->parameters)
        values_.push_back({p.defaultFloat, p.defaultFloat, p.defaultInt, p.defaultBool});
    // Must come before Restart, which sizes and fills the layer masks from the bones found here.
    Rebind();
    Restart();
}

void Animator::Restart() {
    layers_.assign(controller->layers.size(), LayerRun{});
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller->layers[i];
        LayerRun& run = layers_[i];
        // The first layer is the base that the others blend over, so the weight in its asset is
        // ignored.
        run.weight = i == 0 ? 1.0f : layer.weight;
        int first = layer.defaultState.empty() ? 0 : layer.StateIndex(layer.defaultState);
        // A layer without states, or with an unknown default name, gets -1; Step and AddState then
        // do nothing for it.
        run.current.state = first < static_cast<int>(layer.states.size()) ? first : -1;
        // An empty mask turns every bone on. Otherwise bones start off, and an entry turns on its
        // own path and what lies below it; the '/' test keeps "Spine" from matching "Spine2".
        run.mask.assign(bones_.size(), layer.mask.empty());
        for (auto& [path, index] : boneIndex_)
            for (const std::string& m : layer.mask)
                if (path == m || (path.size() > m.size() && path.compare(0, m.size(), m) == 0 && path[m.size()] == '/'))
                    run.mask[std::size_t(index)] = true;
    }
}

// Walks the path one segment at a time from this object: "Hips/Spine" looks for "Hips", then for
// "Spine" from there. An empty path is the object itself. Results are cached until Rebind.
int Animator::BoneOf(const std::string& path) {
    auto it = boneIndex_.find(path);
    if (it != boneIndex_.end()) return it->second;
    Transform* t = &transform();
    std::size_t start = 0;
    while (t && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        t = t->Find(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    if (!t) {
        Log::Warning("Animator on {}: no bone \"{}\"", gameObject().name(), path);
        // Remembering the miss keeps the search and its warning from repeating for each clip that
        // uses the path.
        boneIndex_[path] = -1;
        return -1;
    }
    Bone b;
    b.transform = Ref<Transform>(t);
    // The pose at binding time becomes the rest, which fills in for whatever a clip does not
    // drive.
    b.rest = {t->localPosition(), t->localRotation(), t->localScale()};
    bones_.push_back(b);
    int index = static_cast<int>(bones_.size()) - 1;
    boneIndex_[path] = index;
    return index;
}

// Maps the clip's tracks, by position, to bone indices. A missing bone still gets its -1 entry,
// because AddClip reads map and tracks side by side. The channel flags add up over the bound clips
// and tell Apply what it may write.
const std::vector<int>& Animator::Binding(const AnimationClip& clip) {
    auto it = bindings_.find(&clip);
    if (it != bindings_.end()) return it->second;
    std::vector<int> map;
    for (const BoneTrack& track : clip.tracks) {
        int b = BoneOf(track.path);
        map.push_back(b);
        if (b < 0) continue;
        Bone& bone = bones_[std::size_t(b)];
        bone.position |= !track.position.empty();
        bone.rotation |= !track.rotation.empty();
        bone.scale |= !track.scale.empty();
    }
    return bindings_[&clip] = std::move(map);
}

void Animator::Rebind() {
    bones_.clear();
    boneIndex_.clear();
    bindings_.clear();
    if (!controller) return;
    // Binding the clips up front reads the rest poses at one moment, rather than when a clip first
    // plays on bones already moved.
    for (const AnimatorLayer& layer : controller->layers)
        for (const AnimatorState& s : layer.states) {
            if (s.clip) Binding(*s.clip);
            for (const BlendChild& c : s.blend)
                if (c.clip) Binding(*c.clip);
        }
}

void Animator::Awake() { Ready(); }

// Switched on again, it starts over from the default states; the parameters stay.
void Animator::OnEnable() {
    // The first enable skips the restart: Setup has already put the layers at their defaults, and
    // a Play made before it is kept.
    if (Ready() && everEnabled_) Restart();
    everEnabled_ = true;
    RT().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    if (auto* s = RT().FindService<AnimatorSystem>()) s->Remove(this);
}

// ---- states -------------------------------------------------------------------------------

Animator::BlendWeights Animator::WeighBlend(const AnimatorState& s) const {
    // Works on the smoothed value, held at the end children outside their thresholds. Children
    // must be in ascending order of threshold, as AddBlendTree leaves them. An unknown parameter
    // counts as 0.
    BlendWeights w;
    if (s.blend.empty()) return w;
    int p = controller->ParameterIndex(s.blendParameter);
    float v = p >= 0 ? values_[std::size_t(p)].f : 0.0f;
    if (v <= s.blend.front().threshold) {
        w.w0 = 1;
        return w;
    }
    if (v >= s.blend.back().threshold) {
        w.first = s.blend.size() - 1;
        w.w0 = 1;
        return w;
    }
    for (std::size_t i = 0; i + 1 < s.blend.size(); ++i) {
        float a = s.blend[i].threshold, b = s.blend[i + 1].threshold;
        if (v >= a && v <= b) {
            // With thresholds 0, 2 and 6 and a value of 3, the second pair matches: f is 0.25, so
            // the child at 2 weighs 0.75 and the one at 6 weighs 0.25.
            float f = b > a ? (v - a) / (b - a) : 1.0f;
            w.first = i;
            w.w0 = 1 - f;
            w.w1 = f;
            break;
        }
    }
    return w;
}

float Animator::StateLength(const AnimatorState& s) const {
    if (s.clip) return s.clip->length;
    const BlendWeights w = WeighBlend(s);
    // Lap times blend by weight: 0.75 of a 1 s clip and 0.25 of a 0.6 s clip give 0.9 s. The lower
    // bound on child speed avoids a division by zero.
    float len = 0;
    for (std::size_t i = 0; i < s.blend.size(); ++i)
        if (s.blend[i].clip) len += w[i] * s.blend[i].clip->length / std::max(s.blend[i].speed, 1e-3f);
    return len;
}

bool Animator::StateLoops(const AnimatorState& s) const {
    const AnimationClip* c = MainClip(s);
    return c && c->loop;
}

float Animator::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (!s.speedParameter.empty()) {
        int p = controller->ParameterIndex(s.speedParameter);
        if (p >= 0) v *= values_[std::size_t(p)].target;
    }
    return v;
}

// The clip whose events count: the state's own, or the heaviest child of its blend.
const AnimationClip* Animator::MainClip(const AnimatorState& s) const {
    if (s.clip) return s.clip.get();
    const BlendWeights w = WeighBlend(s);
    const AnimationClip* best = nullptr;
    // Starting below zero lets a child of weight 0 count when no other has a clip. On a tie the
    // earlier child wins.
    float most = -1;
    for (std::size_t i = 0; i < s.blend.size(); ++i)
        if (s.blend[i].clip && w[i] > most) {
            most = w[i];
            best = s.blend[i].clip.get();
        }
    return best;
}

void Animator::Step(Playback& p, const AnimatorLayer& layer, float dt) {
    if (p.state < 0) return;
    const AnimatorState& s = layer.states[std::size_t(p.state)];
    float len = StateLength(s);
    float from = p.normalizedTime;
    // At speed 2, 0.1 s in a state 0.8 s long adds 0.25 of a lap. A state without length stands
    // still.
    if (len > 0) p.normalizedTime += dt * StateSpeed(s) / len;
    CollectEvents(s, from, p.normalizedTime, p.fresh);
    p.fresh = false;
}

// Queues the events in the span just played. The span excludes its start and includes its end, so
// an event on the border of two steps fires once; inclusive adds the start for a fresh playback.
// Playing backwards raises none.
void Animator::CollectEvents(const AnimatorState& s, float from, float to, bool inclusive) {
    const AnimationClip* clip = MainClip(s);
    if (!clip || clip->events.empty() || clip->length <= 0 || to < from) return;
    for (const AnimationEventKey& e : clip->events) {
        // Event times are turned into laps. In a looping clip, an event at 0.1 and a span from 0.9
        // to 1.2 are tried at 0.1, which is too early, then at 1.1, which fires.
        float at = e.time / clip->length;
        if (!clip->loop) {
            if ((inclusive ? at >= from : at > from) && at <= to) pendingEvents_.push_back(e.name);
            continue;
        }
        // Once for every lap that passes the event's time.
        for (float k = std::max(0.0f, std::floor(from - at)); at + k <= to; k += 1)
            if (inclusive ? at + k >= from : at + k > from) pendingEvents_.push_back(e.name);
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    int i = controller->ParameterIndex(c.parameter);
    // An unknown parameter fails the condition in every mode, IfNot included.
    if (i < 0) return false;
    const Value& v = values_[std::size_t(i)];
    AnimatorParameterType type = controller->parameters[std::size_t(i)].type;
    // Floats compare by the value as set, so smoothing does not delay a transition.
    float number = type == AnimatorParameterType::Int ? float(v.i) : v.target;
    switch (c.mode) {
        case AnimatorCondition::Mode::If:
            return v.b;
        case AnimatorCondition::Mode::IfNot:
            return !v.b;
        case AnimatorCondition::Mode::Greater:
            return number > c.threshold;
        case AnimatorCondition::Mode::Less:
            return number < c.threshold;
        case AnimatorCondition::Mode::Equals:
            return number == c.threshold;
        case AnimatorCondition::Mode::NotEqual:
            return number != c.threshold;
    }
    return false;
}

// Takes at most one transition, the first that qualifies, trying those from any state before the
// state's own. List order is therefore priority.
bool Animator::TryTransitions(LayerRun& run, const AnimatorLayer& layer, float previousTime) {
    if (run.current.state < 0) return false;
    const AnimatorState& s = layer.states[std::size_t(run.current.state)];
    bool loops = StateLoops(s);
    float now = run.current.normalizedTime;
    auto take = [&](const AnimatorTransition& t, bool fromAny) {
        int to = layer.StateIndex(t.to);
        if (to < 0) return false;
        if (fromAny && to == run.current.state && !t.canTransitionToSelf) return false;
        if (t.hasExitTime) {
            // In a looping state an exit time below 1 comes round every lap. With 0.75, a step
            // from 1.7 to 1.8 raises the floor from 0 to 1 and qualifies; the next step, to 1.9,
            // does not. Otherwise it is a plain minimum that stays reached.
            bool reached =
                loops && t.exitTime < 1
                    ? std::floor(now - t.exitTime) > std::floor(previousTime - t.exitTime) && now >= t.exitTime
                    : now >= t.exitTime;
            if (!reached) return false;
        }
        for (const AnimatorCondition& c : t.conditions)
            if (!Holds(c)) return false;
        // Triggers are cleared only once everything else has passed, so a failed attempt leaves
        // them set. Holds has ruled out unknown parameters, which makes the index valid. Values
        // are shared, so later layers find the trigger already used.
        for (const AnimatorCondition& c : t.conditions) {
            int i = controller->ParameterIndex(c.parameter);
            if (controller->parameters[std::size_t(i)].type == AnimatorParameterType::Trigger)
                values_[std::size_t(i)].b = false;
        }
        // The layer index comes from the address, so run must be an element of layers_.
        Begin(run, static_cast<int>(&run - layers_.data()), to, t.duration);
        return true;
    };
    for (const AnimatorTransition& t : layer.anyState)
        if (take(t, true)) return true;
    for (const AnimatorTransition& t : s.transitions)
        if (take(t, false)) return true;
    return false;
}

void Animator::Begin(LayerRun& run, int layerIndex, int to, float duration) {
    if (duration <= 0) {
        run.current = Playback{to, 0, true};
        run.inTransition = false;
        run.fromSnapshot = false;
        return;
    }
    if (run.inTransition) {
        // Interrupted mid-fade: freeze what shows now and fade from that. It is posed into a spare,
        // as what shows may itself be fading from the old snapshot.
        LayerPose(layerIndex, frozen_);
        // Swapping also keeps the old snapshot's storage for the next interruption.
        run.snapshot.swap(frozen_);
        run.fromSnapshot = true;
        // The interrupted target is now reported as current, but it is neither stepped nor posed
        // while the snapshot stands in for it.
        run.current = run.next;
    }
    run.next = Playback{to, 0, true};
    run.inTransition = true;
    run.fadeElapsed = 0;
    run.fadeDuration = duration;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!Ready() || layer < 0 || layer >= layerCount()) return;
    int to = controller->layers[std::size_t(layer)].StateIndex(state);
    if (to < 0) {
        WarnOnce("no state", state);
        return;
    }
    LayerRun& run = layers_[std::size_t(layer)];
    // Fresh, so an event lying exactly at normalizedTime still fires.
    run.current = Playback{to, normalizedTime, true};
    run.inTransition = run.fromSnapshot = false;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (!Ready() || layer < 0 || layer >= layerCount()) return;
    int to = controller->layers[std::size_t(layer)].StateIndex(state);
    if (to < 0) {
        WarnOnce("no state", state);
        return;
    }
    Begin(layers_[std::size_t(layer)], layer, to, seconds);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !controller) return {};
    const Playback& p = layers_[std::size_t(layer)].current;
    if (p.state < 0) return {};
    const AnimatorState& s = controller->layers[std::size_t(layer)].states[std::size_t(p.state)];
    return {s.name, p.normalizedTime, StateLength(s), StateLoops(s)};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    // Begin is only given valid states, so next.state needs no check during a transition.
    const Playback& p = layers_[std::size_t(layer)].next;
    const AnimatorState& s = controller->layers[std::size_t(layer)].states[std::size_t(p.state)];
    return {s.name, p.normalizedTime, StateLength(s), StateLoops(s)};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[std::size_t(layer)].inTransition;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[std::size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Ready() && layer > 0 && layer < layerCount()) layers_[std::size_t(layer)].weight = math::Clamp01(weight);
}

void Animator::Deliver() {
    if (pendingEvents_.empty()) return;
    std::vector<std::string> events;
    // Emptying the queue first keeps handlers from changing the list being walked. On an early
    // return the remaining events are dropped with it.
    events.swap(pendingEvents_);
    std::vector<Ref<Component>> receivers;
    // Handlers may add or remove components, so the receivers are fixed beforehand and held as
    // Refs that are checked before each call.
    for (auto& c : gameObject().components()) receivers.emplace_back(c.get());
    Ref<Animator> self(this);
    for (const std::string& name : events)
        for (const Ref<Component>& r : receivers) {
            // A handler may switch the animator off or destroy it: the rest are then not due.
            if (!self || IsBeingDestroyed(this) || !isActiveAndEnabled()) return;
            if (Component* c = r.get(); c && !c->IsDestroying()) c->OnAnimationEvent(name);
        }
}

void Animator::Smooth(float dt) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        float smoothing = controller->parameters[i].smoothing;
        Value& v = values_[i];
        if (smoothing <= 0 || v.f == v.target) continue;
        // Closes a share of the gap that depends on elapsed time: with smoothing 0.2 and dt 0.1 it
        // is 1 - exp(-0.5), about 0.39, so 0 moves to about 2.36 on the way to 6.
        v.f += (v.target - v.f) * (1 - std::exp(-dt / smoothing));
        // The curve only approaches its target, so the last bit is snapped to let the early exit
        // above apply.
        if (std::fabs(v.target - v.f) < 1e-4f) v.f = v.target;
    }
}

void Animator::Advance(float seconds) {
    if (!Ready()) return;
    float dt = seconds * speed;
    Smooth(dt);
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller->layers[l];
        LayerRun& run = layers_[l];
        float previous = run.current.normalizedTime;
        // A frozen snapshot has no playback to move, and its state raises no more events.
        if (!run.inTransition || !run.fromSnapshot) Step(run.current, layer, dt);
        if (run.inTransition) {
            Step(run.next, layer, dt);
            run.fadeElapsed += dt;
            if (run.fadeElapsed >= run.fadeDuration) {
                run.current = run.next;
                run.inTransition = run.fromSnapshot = false;
                run.snapshot.clear();
                // The earlier time belonged to the state just left. Comparing it with the new
                // state's time could fake an exit time crossing.
                previous = run.current.normalizedTime;
            }
        }
        // Transitions wait until a fade is over; only CrossFade and Play can cut one short.
        if (!run.inTransition) TryTransitions(run, layer, previous);
    }
    Apply();
    // Comes last, since a handler may destroy this animator.
    Deliver();
}

}  // namespace kv
