/*
 * Keeps an agent walking round its route: Update sends it on to the next point once it has reached
 * the last, and turns its real ground speed into the animator's gait parameters.
 */
#include "content/characters/Stroller.hpp"

#include "content/characters/PersonAnimation.hpp"
#include "content/places/Spots.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav::content {

using namespace kv;

namespace {
constexpr float kWalkSpeed = 1.2f;
}

void Stroller::Start() { GoTo(0); }

void Stroller::GoTo(std::size_t index) {
    auto* agent = GetComponent<NavMeshAgent>();
    if (!agent || route.empty()) return;
    // The index wraps, so with three stops 2 + 1 leads back to 0, and a single stop keeps leading
    // to itself.
    next_ = index % route.size();
    agent->SetDestination(route[next_]);
}

void Stroller::Update() {
    auto* agent = GetComponent<NavMeshAgent>();
    if (!agent || route.empty()) return;
    // arriveWithin has to stay above the agent's stoppingDistance, 0.5 against 0.2 here, or he
    // halts before he counts as arrived.
    if (!agent->pathPending() && agent->remainingDistance() <= arriveWithin) GoTo(next_ + 1);
    if (auto* anim = GetComponent<Animator>()) {
        Vector3 v = agent->velocity();
        float speed = std::sqrt(v.x * v.x + v.z * v.z);
        // Full walking speed, 1.2, gives 0.5 and 0.6 gives 0.25; the clamp holds him at 0.5
        // however fast he goes.
        float param = math::Clamp(0.5f * speed / kWalkSpeed, 0.0f, 0.5f);
        anim->SetFloat(std::string(person::kSpeed), param);
        anim->SetFloat(std::string(person::kPace), person::Pace(speed, param));
    }
}

GameObject* AddStroller(GameObject* parent, const std::string& templatePath,
                        const std::vector<std::string_view>& spots) {
    if (spots.empty()) return nullptr;
    const Spot& first = StreetSpot(spots.front());
    GameObject* person = Instantiate(RT().resources().LoadTemplate(templatePath), first.position,
                                     math::Euler(0, first.yaw, 0), parent ? &parent->transform() : nullptr);
    if (!person) return nullptr;
    auto* agent = person->AddComponent<NavMeshAgent>();
    agent->speed = kWalkSpeed;
    agent->radius = 0.3f;
    agent->height = 1.7f;
    agent->stoppingDistance = 0.2f;
    auto* walk = person->AddComponent<Stroller>();
    for (std::string_view s : spots) walk->route.push_back(StreetSpot(s).position);
    return person;
}

}  // namespace kav::content
