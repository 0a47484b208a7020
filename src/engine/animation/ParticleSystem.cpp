/*
 * Simulates particles on the CPU and turns them into one batch of quads per system. The service
 * calls Simulate and then Submit for each enabled system. Simulate moves and retires old
 * particles, emits new ones for the stretch of the cycle just covered, and takes the stop action
 * once emission has ended and the last particle is gone. Particles are stored in local or world
 * space, and that choice decides how they are spawned, pulled by gravity and drawn.
 */
#include "engine/animation/ParticleSystem.hpp"

#include "engine/render/UiBatch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr float kGravity = -9.81f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

}  // namespace

float ParticleSystem::Draw(const FloatRange& r) {
    // Ends given in the wrong order are accepted. A constant range takes no number from the shared
    // random sequence.
    return r.min == r.max ? r.min : RT().random().Range(std::min(r.min, r.max), std::max(r.min, r.max));
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { RT().Service<ParticleSystems>().Add(this); }

void ParticleSystem::OnDisable() {
    // The lookup may return null, in which case there is no list to leave.
    if (auto* s = RT().FindService<ParticleSystems>()) s->Remove(this);
}

void ParticleSystem::Play() {
    // Playing again while already playing keeps the cycle position and the carried fraction.
    if (!playing_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
    }
    playing_ = true;
    finished_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // Requests beyond the cap are dropped, not queued: with 195 alive and a cap of 200, Emit(10)
    // adds 5.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) Spawn();
    // Arms the stop action again, so a manual emission on a stopped system also triggers it when
    // its particles die.
    if (count > 0) finished_ = false;
}

void ParticleSystem::Spawn() {
    Random& rng = RT().random();
    Vector3 pos{0, 0, 0}, dir{0, 0, 1};
    switch (shape) {
        case ParticleShape::Cone: {
            // Out of a disc, tilted away from the axis the further out it starts.
            float u = std::sqrt(rng.Value()), phi = rng.Value() * kTau;
            // u is the square root of an even draw, which spreads births evenly over the disc's
            // area instead of crowding the centre. With a 25 degree angle, u = 0.5 starts at half
            // the radius and tilts 12.5 degrees.
            float theta = shapeAngle * math::Deg2Rad * u;
            pos = {shapeRadius * u * std::cos(phi), shapeRadius * u * std::sin(phi), 0};
            dir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
            break;
        }
        case ParticleShape::Sphere: {
            // An even z with an even angle about the axis covers the sphere's surface evenly.
            float z = rng.Range(-1.0f, 1.0f), phi = rng.Value() * kTau, r = std::sqrt(1 - z * z);
            dir = {r * std::cos(phi), r * std::sin(phi), z};
            // The cube root fills the volume evenly, since the volume within a radius grows with
            // its cube.
            pos = dir * (shapeRadius * std::cbrt(rng.Value()));
            break;
        }
        case ParticleShape::Box:
            pos = {rng.Range(-0.5f, 0.5f) * shapeBox.x, rng.Range(-0.5f, 0.5f) * shapeBox.y,
                   rng.Range(-0.5f, 0.5f) * shapeBox.z};
            break;
    }
    Particle p;
    float speed = Draw(startSpeed);
    if (simulationSpace == SimulationSpace::World) {
        // World particles take the transform only at birth, so moving the emitter later leaves
        // them behind.
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    // The floor keeps the age / lifetime division in Submit away from zero.
    p.lifetime = std::max(Draw(startLifetime), 1e-3f);
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // With time stopped nothing below runs, including the stop action.
    if (seconds <= 0) return;
    Vector3 gravity{0, kGravity * gravityModifier, 0};
    // Gravity points down in the world, so it is turned into the emitter's space before it is
    // added to local velocities.
    if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    // Existing particles move before new ones are born, so a newborn is first drawn at its birth
    // place with age 0.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        float from = cycleTime_;
        float to = cycleTime_ + seconds;
        emitCarry_ += rateOverTime * seconds;
        // Whole particles now, the fraction carried on; more than the cap could never show.
        float whole = std::floor(emitCarry_);
        // At a rate of 10 and a step of 0.25 s the carry is 2.5: two are born now and 0.5 waits
        // for later steps.
        emitCarry_ -= whole;
        int n = std::min(math::SaturateToInt(whole), maxParticles);
        // The window excludes its start, since the previous step covered it, except at time 0,
        // where a burst would otherwise be missed. It stops at duration, and the wrap below
        // handles the rest.
        for (const ParticleBurst& b : bursts)
            if ((from == 0 ? b.time >= from : b.time > from) && b.time <= std::min(to, duration)) n += b.count;
        Emit(n);
        cycleTime_ = to;
        if (cycleTime_ >= duration) {
            if (looping && duration > 0) {
                // With duration 1, a step from 0.9 to 1.2 has taken bursts up to 1 above. The
                // cycle time becomes 0.2, and bursts up to 0.2 are added here.
                cycleTime_ = std::fmod(cycleTime_, duration);
                // Bursts early in the next cycle that this step already reached.
                int again = 0;
                for (const ParticleBurst& b : bursts)
                    if (b.time <= cycleTime_) again += b.count;
                Emit(again);
            } else {
                cycleTime_ = duration;
                playing_ = false;
            }
        }
    }

    // finished_ lets the stop action run once per play. It is set before the action, which may
    // call back into this object.
    if (!playing_ && particles_.empty() && !finished_) {
        finished_ = true;
        switch (stopAction) {
            case ParticleStopAction::None:
                break;
            case ParticleStopAction::Disable:
                gameObject().SetActive(false);
                break;
            case ParticleStopAction::Destroy:
                Destroy(&gameObject());
                break;
        }
    }
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (particles_.empty()) return;
    ParticleBatch batch;
    batch.texture = texture;
    batch.additive = additive;
    batch.quads.reserve(particles_.size());
    const Matrix4& toWorld = transform().localToWorld();
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        Color tint = colorOverLifetime.Evaluate(life);
        float grow = sizeOverLifetime.empty() ? 1.0f : sizeOverLifetime.Evaluate(life);
        // Local particles are placed by the current transform each frame, so they follow the
        // emitter. Their size is not scaled by it.
        Vector3 at = simulationSpace == SimulationSpace::World ? p.position : Vector3(toWorld * Vector4(p.position, 1));
        batch.quads.push_back(
            {at,
             p.size * grow,
             p.rotation,
             {startColor.r * tint.r, startColor.g * tint.g, startColor.b * tint.b, startColor.a * tint.a}});
    }
    queue.particles.push_back(std::move(batch));
}

void ParticleSystems::Add(ParticleSystem* p) {
    if (std::find(systems_.begin(), systems_.end(), p) == systems_.end()) systems_.emplace_back(p);
}

void ParticleSystems::Remove(ParticleSystem* p) {
    std::erase_if(systems_, [p](const Ref<ParticleSystem>& r) { return !r || r.get() == p; });
}

void ParticleSystems::OnLateUpdate() {
    const Time& time = rt_.time();
    DrawQueue& queue = rt_.Service<DrawQueue>();
    // A stop action inside Simulate can disable a system, whose OnDisable then edits systems_, so
    // the walk uses a copy.
    std::vector<Ref<ParticleSystem>> live = systems_;
    for (const Ref<ParticleSystem>& r : live) {
        ParticleSystem* p = r.get();
        if (!p || p->IsDestroying() || !p->isActiveAndEnabled()) continue;
        p->Simulate(p->useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
        // Asked again because Simulate may just have switched the object off.
        if (p->isActiveAndEnabled()) p->Submit(queue);
    }
    std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
}

}  // namespace kv
