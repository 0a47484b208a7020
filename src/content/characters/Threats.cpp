/*
 * Assembles the cafe's troublemakers and their effects in code and registers each as a template
 * under its path. A character starts as a person model, gets the shared collider, agent, animator
 * and voice, and only then its own props, health and script, because those later steps fetch the
 * shared components from it. The effects are particle objects with a sound, made to remove
 * themselves. Registration stores builder functions and not finished objects, so a builder owns or
 * shares what it captures, and the assets it loads by name must be registered before it runs.
 */
#include "content/characters/Threats.hpp"

#include "content/characters/Gait.hpp"
#include "content/characters/Person.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/characters/Ragdoll.hpp"
#include "content/characters/ThreatAnimation.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/AudioManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/BomberNPCScript.hpp"
#include "game/npc/GuruNPCScript.hpp"
#include "game/npc/HantuNPCScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCTuyulScript.hpp"

#include <memory>

namespace kav::content {

using namespace kv;

namespace {

AudioClipRef Clip(std::string_view name) {
    const AudioData* row = AudioManager::Instance()->GetAudioData(name);
    // An unknown name costs only a warning and a null clip, so the character is still built,
    // without that sound. The AudioManager must exist before the first builder runs.
    if (!row) Log::Warning("No sound named {}", name);
    return row ? row->SoundClip : nullptr;
}

// The body every walker of them shares: a capsule, an agent, the controller and a voice.
struct Walker {
    // Height and radius serve both the collider and the agent, so what can be hit and what finds
    // its way between obstacles stay the same size. The braces at the call sites fill these fields
    // in this order.
    float height, radius, speed;
    std::string_view controller;
    const char* tag;
    int layer;
};

GameObject* Body(GameObject* root, const Walker& w) {
    root->SetTag(w.tag);
    root->SetLayer(w.layer);
    auto* body = root->AddComponent<CapsuleCollider>();
    body->radius = w.radius;
    body->height = w.height;
    // The root stands at the feet, so the capsule is raised by half its height: 1.7 tall puts the
    // centre at 0.85 and the bottom on the floor.
    body->center = {0, w.height * 0.5f, 0};
    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->speed = w.speed;
    agent->radius = w.radius;
    agent->height = w.height;
    agent->acceleration = 6;
    agent->stoppingDistance = 0.05f;
    // The controller is found by name, so it must already be among the resources.
    root->AddComponent<Animator>()->controller = RT().resources().Load<AnimatorController>(std::string(w.controller));
    auto* voice = root->AddComponent<AudioSource>();
    // Nothing sounds on spawning; the source waits until something plays it, unlike those made by
    // Sound for the effects.
    voice->playOnAwake = false;
    voice->spatialBlend = 1;
    voice->maxDistance = 22;
    return root;
}

// Returns the source that Body added, so it is of use only after Body has run on the same object.
AudioSource* Voice(GameObject* root) { return root->GetComponent<AudioSource>(); }

GameObject* BuildKid(const LookPalettes& looks) {
    GameObject* root =
        BuildPerson("Kid", PersonRole::Kid, BodySize::Child, RandomLook(PersonRole::Kid, looks, RT().random()));
    // The tag and layer passed here are how other code can tell the kinds apart, so they have to
    // match what that code looks for.
    Body(root, {1.25f, 0.22f, 1.3f, threat::kKidController, "Bocah", layer::InteractableNPC});
    root->AddComponent<Gait>();
    auto* kid = root->AddComponent<BocahNPCScript>();
    kid->targetMinDist = 0.35f;
    kid->kaburMoveSpeed = 4.2f;
    kid->hitSounds = {Clip("kidHit1"), Clip("kidHit2")};
    return root;
}

// A ruler in the right hand, for pointing the way back to school.
void AddRuler(GameObject* person) {
    Transform* hand = person::FindBone(person, "Hand.R");
    // A model without that bone simply goes without the ruler.
    if (!hand) return;
    kv::MeshRef ruler = SharedMesh("TeacherRuler", [](MeshBuilder& b) {
        b.Box({0, -0.02f, 0.2f}, {0.035f, 0.006f, 0.5f}, Paint(Tone::Wood, 0.25f), 0.002f);
        // Nine marks, 0.05 apart, run from 0 to 0.4 along the ruler's length.
        for (int i = 0; i < 9; ++i)
            b.Box({0.012f, -0.016f, float(i) * 0.05f}, {0.008f, 0.002f, 0.004f}, Paint(Tone::Charcoal));
    });
    AddMesh(&hand->gameObject(), "Ruler", ruler, {0, -0.06f, 0.02f}, {0, 0, 0});
}

GameObject* BuildTeacher(const LookPalettes& looks) {
    GameObject* root = BuildPerson("Teacher", PersonRole::Teacher, BodySize::Adult,
                                   RandomLook(PersonRole::Teacher, looks, RT().random()));
    // The teacher moves with the customers' controller and is on the customers' layer, while the
    // other characters here have controllers of their own and the InteractableNPC layer.
    Body(root, {1.7f, 0.28f, 1.35f, person::kCustomerController, "Guru", layer::Customer});
    root->AddComponent<Gait>();
    Voice(root)->clip = Clip("teacherScold");
    AddRuler(root);
    auto* teacher = root->AddComponent<GuruNPCScript>();
    teacher->targetMinDist = 0.9f;
    teacher->kaburMoveSpeed = 4.4f;
    return root;
}

// A round black bomb with a burning fuse, carried in the left hand.
GameObject* AddBomb(GameObject* person) {
    Transform* hand = person::FindBone(person, "Hand.L");
    // The caller stores this result as the bomber's fireEffect, so without a left hand that field
    // is null.
    if (!hand) return nullptr;
    kv::MeshRef bomb = SharedMesh("BomberBomb", [](MeshBuilder& b) {
        b.Sphere({0, 0, 0}, Vector3(0.11f), Paint(Tone::Charcoal, -0.5f), 8, 12);
        b.Cylinder({0, 0.09f, 0}, 0.035f, 0.04f, Paint(Tone::SteelDark), 8);
        b.Cylinder({0, 0.13f, 0}, 0.008f, 0.07f, Paint(Tone::Wood, 0.2f), 5);
        b.Sphere({-0.04f, 0.04f, 0.08f}, Vector3(0.025f), Paint(Tone::Steel, 0.4f), 3, 6);  // the shine
    });
    GameObject* held = AddMesh(&hand->gameObject(), "Bomb", bomb, {0, -0.14f, 0.04f}, {0, 0, 0});
    // The sparks are a child of the bomb, which is a child of the hand, so they follow the arm
    // through every clip. This node, not the bomb, is what gets returned.
    GameObject* fire = AddNode(held, "Fuse", {0, 0.21f, 0});
    auto* sparks = fire->AddComponent<ParticleSystem>();
    sparks->rateOverTime = 45;
    sparks->shape = ParticleShape::Sphere;
    sparks->shapeRadius = 0.01f;
    sparks->startLifetime = {0.15f, 0.35f};
    sparks->startSpeed = {0.4f, 1.2f};
    sparks->startSize = {0.02f, 0.05f};
    sparks->startColor = Paint(Tone::AccentYellow);
    sparks->gravityModifier = 0.3f;
    // In world space the sparks stay where they were thrown off and trail behind him as he walks,
    // where local ones would move along with his hand.
    sparks->simulationSpace = SimulationSpace::World;
    sparks->additive = true;
    sparks->texture = ui::CircleSprite(32)->texture;
    return fire;
}

GameObject* BuildBomber() {
    GameObject* root = BuildPerson("Bomber", PersonRole::Bomber, BodySize::Adult, RoleLook(PersonRole::Bomber));
    Body(root, {1.7f, 0.28f, 1.6f, threat::kBomberController, "Bomber", layer::InteractableNPC});
    root->AddComponent<Gait>();
    AudioSource* fuse = Voice(root);
    fuse->clip = Clip("fuse");
    // The hiss repeats for as long as the fuse burns, and this same source is handed to the script
    // below.
    fuse->loop = true;
    auto* hc = root->AddComponent<HealthController>();
    hc->isNPC = true;
    hc->maxHealth = 3;
    hc->SetHealth(3);
    // The ragdoll is made from the finished person, and its result goes to the health component as
    // the body to use.
    hc->mesh = AddRagdoll(root);
    hc->takeDamageAudio = {Clip("npcHit1"), Clip("npcHit2")};
    hc->deadAudio = {Clip("npcDeath")};
    auto* bomber = root->AddComponent<BomberNPCScript>();
    // The script is given its parts by hand: agent and animator come from Body, so calling Body
    // later would leave these two null.
    bomber->nmAgent = root->GetComponent<NavMeshAgent>();
    bomber->anim = root->GetComponent<Animator>();
    bomber->hc = hc;
    bomber->audio = fuse;
    bomber->timeToExplode = 6;
    bomber->distToExplode = 0.7f;
    bomber->explosionRadius = 5;
    bomber->explosionForce = 30;
    bomber->explosionUpwardsForce = 0.6f;
    bomber->fireEffect = AddBomb(root);
    // The blast's template is looked up while the bomber is being built, so it must be registered
    // by then.
    bomber->explosionEffect = RT().resources().LoadTemplate(std::string(threats::kBlast));
    bomber->deadRagdollForce = 6;
    return root;
}

// The pale light that hangs about a ghost.
void AddGhostMist(GameObject* person, const TextureRef& puff) {
    GameObject* mist = AddNode(person, "Mist", {0, 0.15f, 0});
    auto* ps = mist->AddComponent<ParticleSystem>();
    // Eight puffs a second that live about 1.6 seconds keep some thirteen in the air at once,
    // enough for a thin haze at a quarter opacity.
    ps->rateOverTime = 8;
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.3f;
    ps->startLifetime = {1.2f, 2.0f};
    ps->startSpeed = {0.05f, 0.2f};
    ps->startSize = {0.25f, 0.45f};
    ps->startColor = Color(0.75f, 0.8f, 1.0f, 0.25f);
    // A slightly negative gravity lets the mist rise, and world space leaves it hanging behind as
    // the ghost moves on.
    ps->gravityModifier = -0.02f;
    ps->simulationSpace = SimulationSpace::World;
    ps->texture = puff;
}

GameObject* BuildGhost(const TextureRef& puff) {
    GameObject* root = BuildPerson("Ghost", PersonRole::Ghost, BodySize::Adult, RoleLook(PersonRole::Ghost));
    // No Gait is added after this, since the ghost's controller has no speed or pace parameter for
    // one to drive.
    Body(root, {1.75f, 0.3f, 1.0f, threat::kGhostController, "Hantu", layer::InteractableNPC});
    AudioSource* laugh = Voice(root);
    laugh->clip = Clip("ghostLaugh");
    AddGhostMist(root, puff);
    auto* hc = root->AddComponent<HealthController>();
    hc->maxHealth = 5;
    hc->SetHealth(5);
    hc->takeDamageAudio = {Clip("horrorWoosh")};
    // As with the bomber, the script gets its agent, animator, health and voice by hand, so it has
    // to come after all of them.
    auto* ghost = root->AddComponent<HantuNPCScript>();
    ghost->nmAgent = root->GetComponent<NavMeshAgent>();
    ghost->anim = root->GetComponent<Animator>();
    ghost->hc = hc;
    ghost->audio = laugh;
    ghost->targetMinDist = 0.4f;
    ghost->tweenToPosDur = 0.8f;
    // Like the bomber's blast, this effect must be registered before a ghost is built.
    ghost->disappearEffect = RT().resources().LoadTemplate(std::string(threats::kGhostVanish));
    return root;
}

GameObject* BuildThiefSpirit() {
    GameObject* root =
        BuildPerson("ThiefSpirit", PersonRole::ThiefSpirit, BodySize::Child, RoleLook(PersonRole::ThiefSpirit));
    root->transform().SetLocalScale(Vector3(0.85f));  // smaller than any child
    Body(root, {1.1f, 0.2f, 1.5f, threat::kThiefController, "Tuyul", layer::InteractableNPC});
    auto* gait = root->AddComponent<Gait>();
    // This controller spells its parameter in lower case and has its walk clip at 0.5, so both
    // settings must agree with it; otherwise he would slide without stepping or blend the wrong
    // clips.
    gait->speedParameter = "speed";
    gait->walkAt = 0.5f;
    auto* thief = root->AddComponent<NPCTuyulScript>();
    thief->targetMinDist = 0.4f;
    thief->tweenToPosDur = 0.4f;
    thief->exitSpeed = 4.6f;
    thief->nyolongSound = Clip("tuyulSteal");
    thief->dipukulSound = Clip("tuyulHit");
    return root;
}

// A soft round puff, white and fading to clear at its rim, for smoke, dust and mist: a particle
// drawn with it reads as a cloud, not as a square.
TextureRef MakePuff() {
    Picture puff(64, 64);
    // The gradient is already clear at radius 32, where it touches the sides of the 64 pixel
    // picture, so no straight edge shows. White lets each particle system tint it with its own
    // start colour.
    puff.RadialGradient(32, 32, 32, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0));
    // A second, smaller gradient thickens the middle, so the puff has a core and a soft rim.
    puff.RadialGradient(32, 32, 18, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0));
    return puff.ToTexture("puff", TextureFilter::Bilinear, TextureWrap::Clamp);
}

Color WithAlpha(Color c, float a) {
    // The colour came in by value, so the caller's own is left as it was.
    c.a = a;
    return c;
}

// Fades each particle out over its life, from its start colour.
Gradient FadeOut() { return Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0)); }

// One burst of particles that removes its object once the last one is gone.
ParticleSystem* Burst(GameObject* go, int count, Color color, FloatRange speed, FloatRange size, float life,
                      const TextureRef& texture) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 0;
    // With the rate at 0, all the particles come from this one burst at time 0, and the short
    // duration only has to cover that moment.
    ps->bursts = {{0, count}};
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.25f;
    // Lifetimes spread from 60 percent up to the full value, so a life of 2.6 gives 1.56 to 2.6
    // seconds and the cloud thins out bit by bit, not all at once.
    ps->startLifetime = {life * 0.6f, life};
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startRotation = {0, 360};
    ps->startColor = color;
    ps->colorOverLifetime = FadeOut();
    ps->simulationSpace = SimulationSpace::World;
    ps->stopAction = ParticleStopAction::Destroy;
    ps->texture = texture;
    // The system is handed back so that a caller can override single settings, as the blast does
    // for its fire and the ghost's effect for its radius.
    return ps;
}

void Sound(GameObject* go, std::string_view clip, bool loop) {
    auto* a = go->AddComponent<AudioSource>();
    a->clip = Clip(clip);
    a->loop = loop;
    // An effect is heard as soon as it appears, with no script to start it. The source sits on the
    // effect's own object, so a sound longer than the particles is cut short when that object
    // goes.
    a->playOnAwake = true;
    a->spatialBlend = 1;
    a->maxDistance = 35;
}

GameObject* BuildBlast(const TextureRef& puff) {
    // The smoke lasts longest: it carries the fireball and removes both.
    GameObject* go = GameObject::Create("Blast", nullptr, false);
    ParticleSystem* smoke =
        Burst(go, 30, WithAlpha(Paint(Tone::Charcoal, 0.1f), 0.75f), {0.6f, 2.0f}, {0.8f, 1.6f}, 2.6f, puff);
    // Negative gravity makes the smoke climb.
    smoke->gravityModifier = -0.08f;
    smoke->sizeOverLifetime = AnimationCurve::Linear(0, 0.6f, 1, 1.6f);  // the cloud swells as it thins
    GameObject* fire = AddNode(go, "Fire", {0, 0.4f, 0});
    ParticleSystem* ball = Burst(fire, 40, Paint(Tone::AccentOrange), {3, 7}, {0.35f, 0.8f}, 0.7f, puff);
    ball->additive = true;
    // Burst asked for removal at the end; the fire is only a child and is over after 0.7 seconds
    // at most, while the smoke's first puffs last 1.56, so that is switched off here.
    ball->stopAction = ParticleStopAction::None;
    Sound(go, "explosion", false);
    return go;
}

// Dust and stars over two kids rolling about, with their yelps; it goes once stopped.
GameObject* BuildKidFight(const TextureRef& puff) {
    GameObject* go = GameObject::Create("KidFight", nullptr, false);
    auto* dust = go->AddComponent<ParticleSystem>();
    // A steady rate, not a burst: about fifteen puffs hang over the fight for as long as it goes
    // on, and whoever starts this effect has to stop it.
    dust->rateOverTime = 18;
    dust->shape = ParticleShape::Sphere;
    dust->shapeRadius = 0.45f;
    dust->startLifetime = {0.6f, 1.1f};
    dust->startSpeed = {0.3f, 0.9f};
    dust->startSize = {0.35f, 0.65f};
    dust->startRotation = {0, 360};
    dust->startColor = Color(0.72f, 0.62f, 0.46f, 0.7f);
    dust->colorOverLifetime = FadeOut();
    dust->simulationSpace = SimulationSpace::World;
    // Removal is tied to the dust alone; the stars and the sound go along with the object it sits
    // on.
    dust->stopAction = ParticleStopAction::Destroy;
    dust->texture = puff;
    GameObject* stars = AddNode(go, "Stars", {0, 1.1f, 0});
    auto* star = stars->AddComponent<ParticleSystem>();
    star->rateOverTime = 6;
    star->shape = ParticleShape::Sphere;
    star->shapeRadius = 0.3f;
    star->startLifetime = {0.4f, 0.7f};
    star->startSpeed = {0.4f, 1.0f};
    star->startSize = {0.08f, 0.14f};
    star->startColor = Paint(Tone::AccentYellow);
    star->colorOverLifetime = FadeOut();
    star->additive = true;
    star->texture = ui::CircleSprite(32)->texture;
    // Looped, because a fight has no set length.
    Sound(go, "kidFight", true);
    return go;
}

GameObject* BuildGhostVanish(const TextureRef& puff) {
    GameObject* go = GameObject::Create("GhostVanish", nullptr, false);
    ParticleSystem* ps = Burst(go, 34, Color(0.8f, 0.85f, 1.0f, 0.5f), {0.4f, 1.6f}, {0.3f, 0.7f}, 1.4f, puff);
    // Twice the radius Burst gives, so the puffs start spread over a body and not from one point.
    ps->shapeRadius = 0.5f;
    ps->gravityModifier = -0.1f;
    Sound(go, "horrorWoosh", false);
    return go;
}

void Add(Runtime& rt, std::string_view path, std::function<GameObject*()> build) {
    const std::string p(path);
    // The path is both the key and the template's own name. The builder is moved into the template
    // and may run long after this returns, so it must not hold references to the caller's locals.
    rt.resources().AddTemplate(p, MakeTemplate(p, std::move(build)));
}

}  // namespace

void RegisterThreats(Runtime& rt, const ContentData& data) {
    // Controllers come first, since Body loads them by name whenever a character is built.
    threat::Register(rt.resources());
    // The palettes are copied out of data and shared by the kid and teacher builders, which keep
    // them alive through the pointer; capturing data itself would tie them to the caller's object.
    auto looks = std::make_shared<const LookPalettes>(data.looks);
    const TextureRef puff = MakePuff();
    // One puff texture is made and shared by the three effects and the ghost's mist. The effects
    // are registered ahead of the bomber and the ghost, whose builders look two of them up.
    Add(rt, threats::kBlast, [puff] { return BuildBlast(puff); });
    Add(rt, threats::kKidFight, [puff] { return BuildKidFight(puff); });
    Add(rt, threats::kGhostVanish, [puff] { return BuildGhostVanish(puff); });
    Add(rt, threats::kKid, [looks] { return BuildKid(*looks); });
    Add(rt, threats::kTeacher, [looks] { return BuildTeacher(*looks); });
    // This builder and the thief's capture nothing, as their looks come from the role alone and
    // not from the palettes.
    Add(rt, threats::kBomber, BuildBomber);
    Add(rt, threats::kGhost, [puff] { return BuildGhost(puff); });
    Add(rt, threats::kThiefSpirit, BuildThiefSpirit);
}

}  // namespace kav::content
