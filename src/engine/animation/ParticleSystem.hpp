#pragma once
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Gradient.hpp"

#include <vector>

namespace kv {

class DrawQueue;

// A value drawn evenly between two ends at each particle's birth.
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy };

// Sparks, smoke, dust and confetti: particles born by a rate and bursts from a cone, sphere or
// box, flying at their speed under gravity, fading by a gradient and sizing by a curve over
// their lives. Drawn as camera-facing quads handed to the draw queue each frame.
class ParticleSystem : public Component {
public:
    float duration = 1;  // seconds per cycle
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.2f};
    FloatRange startRotation{0};  // degrees
    Color startColor = Color::White();
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;  // cone half angle, degrees
    float shapeRadius = 0.2f;
    Vector3 shapeBox{1, 1, 1};
    Gradient colorOverLifetime;       // multiplies the start colour; empty is white
    AnimationCurve sizeOverLifetime;  // multiplies the start size; empty is 1
    int maxParticles = 200;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool useUnscaledTime = false;
    TextureRef texture;
    bool additive = false;

    void Play();
    // Stops emitting; the particles in flight live out their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or with particles still in flight.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return cycleTime_; }

    void Simulate(float seconds);
    void Submit(DrawQueue& queue) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
    };
    void Spawn();
    float Draw(const FloatRange& r);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool finished_ = true;  // the stop action has been taken for the last play
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

// Steps every enabled particle system after LateUpdate and hands their quads to the renderer.
class ParticleSystems : public RuntimeService {
public:
    explicit ParticleSystems(Runtime& rt) : rt_(rt) {}
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void OnLateUpdate() override;

private:
    Runtime& rt_;
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace kv
