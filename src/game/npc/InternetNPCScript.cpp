/*
 * Sends the internet technician from his waiting corner to the router and back. The manager's
 * OnCallNPC event reaches CallTeknisi, whose speed argument also selects how he gets there.
 * SetState prepares agent and animation for each stage, while Update notices arrivals and the end
 * of the repair and then moves to the next stage. In Standby nothing advances until the next call.
 */
#include "game/npc/InternetNPCScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/InternetManager.hpp"
#include "game/npc/StaffMotion.hpp"

namespace kav {

using namespace kv;

namespace {
constexpr const char* kFixing = "fixing";
}

void InternetNPCScript::Start() {
    if (InternetManager* internet = InternetManager::Instance())
        internet->OnCallNPC.Add(this, &InternetNPCScript::CallTeknisi);
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    audio = GetComponent<AudioSource>();
    // Comes after the lookups because SetState works through nmAgent and anim. It also switches
    // the agent off before he is placed at the corner.
    SetState(TeknisiInternetState::Standby);
    if (Transform* corner = mangkalPos.get()) staff::PlaceAt(transform(), *corner);
}

void InternetNPCScript::SetState(TeknisiInternetState value) {
    _state = value;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    if (value == TeknisiInternetState::Fixing) {
        // Cleared on every entry, so each repair lasts the full FIXING_DURATION.
        timer = 0;
        staff::SetAgent(agent, false);
        if (a) a->SetBool(kFixing, true);
        if (AudioSource* source = audio.get()) source->Play();
        return;
    }
    // Reached for all states but Fixing, so the repair animation ends whichever state follows.
    if (a) a->SetBool(kFixing, false);
    switch (value) {
        case TeknisiInternetState::Exit:
            staff::SetAgent(agent, true);
            // He walks back at speed 1 however fast he was called; Update reads this value from
            // the agent again when it steers.
            if (agent) agent->speed = 1;
            // The agent is enabled above before this test, and the destination is set only if it
            // stands on the mesh. Update steers towards the corner each frame as well.
            if (Transform* corner = mangkalPos.get(); corner && agent && agent->isOnNavMesh())
                agent->SetDestination(corner->position());
            staff::SetSpeedParam(a, 0.5f);
            break;
        case TeknisiInternetState::WalkToRouter:  // the caller sets the speeds
            staff::SetAgent(agent, true);
            if (Transform* router = routerPos.get(); router && agent && agent->isOnNavMesh())
                agent->SetDestination(router->position());
            break;
        case TeknisiInternetState::Standby:
            staff::SetAgent(agent, false);
            staff::SetSpeedParam(a, 0);
            break;
        default:
            break;
    }
}

void InternetNPCScript::CallTeknisi(float speed) {
    // Speed 0 stands for no walk at all: he is put at the router and the repair starts at once.
    if (speed == 0) {
        if (Transform* router = routerPos.get()) staff::PlaceAt(transform(), *router);
        SetState(TeknisiInternetState::Fixing);
        return;
    }
    if (NavMeshAgent* agent = nmAgent.get()) agent->speed = speed;
    SetState(TeknisiInternetState::WalkToRouter);
    // The entry into WalkToRouter leaves the animation speed alone, so it is chosen here. The
    // comparison is exact: a speed equal to neither constant moves him at that speed but keeps the
    // animator's previous value.
    if (speed == InternetManager::SPEED_NPC_PRICE_FAST)
        staff::SetSpeedParam(anim.get(), 1);
    else if (speed == InternetManager::SPEED_NPC_PRICE_SLOW)
        staff::SetSpeedParam(anim.get(), 0.5f);
}

void InternetNPCScript::Update() {
    const Vector3 here = transform().position();
    switch (_state) {
        case TeknisiInternetState::WalkToRouter:
            if (Transform* router = routerPos.get()) {
                // The speed of the call is kept only in the agent, so it is read from there and
                // passed back unchanged.
                staff::Steer(nmAgent.get(), router->position(), nmAgent ? nmAgent->speed : 0);
                if (math::HorizontalDistance(here, router->position()) < targetMinDist) {
                    SetState(TeknisiInternetState::Fixing);
                    // Fixing has just switched the agent off, which leaves the glide alone in
                    // moving him the last stretch onto the router's spot.
                    staff::GlideOnto(transform(), *router, tweenToPosDur);
                }
            }
            break;
        case TeknisiInternetState::Fixing:
            timer += RT().time().deltaTime;
            if (timer >= FIXING_DURATION) {
                // The outage ends when the repair does, before he sets off, so it does not wait
                // for his walk back.
                if (GameManager* gm = GameManager::Instance()) gm->SetIsInternetMati(false);
                SetState(TeknisiInternetState::Exit);
            }
            break;
        case TeknisiInternetState::Exit:
            if (Transform* corner = mangkalPos.get()) {
                staff::Steer(nmAgent.get(), corner->position(), nmAgent ? nmAgent->speed : 0);
                if (math::HorizontalDistance(here, corner->position()) < targetMinDist) {
                    // Standby comes before the glide for the same reason as at the router: its
                    // entry turns the agent off.
                    SetState(TeknisiInternetState::Standby);
                    staff::GlideOnto(transform(), *corner, tweenToPosDur);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace kav
