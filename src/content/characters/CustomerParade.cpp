/*
 * Steps a row of customers through a fixed show. AddCustomerParade sets out the desks and kerb
 * points and sends each customer to his seat; from then on Update waits until they sit, and moves
 * one phase further after each `pause`. The actions of a phase run once, in the frame it begins.
 */
#include "content/characters/CustomerParade.hpp"

#include "content/characters/Customers.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Furniture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerReactionCanvasScript.hpp"

#include <algorithm>

namespace kav::content {

using namespace kv;

namespace {

// What each kind pays in the show: money, double for the rich, special tokens for aliens.
float Bill(const CustomerNPCScript& c) {
    // The alien is tested first, so the rich flag has no say in his bill.
    if (c.custType == CustomerType::Alien) return 5;
    return c.isSultan ? 24000 : 12000;
}

}  // namespace

void CustomerParade::Update() {
    // A customer who is gone counts as seated, or the show would wait for him for good. An empty
    // list passes at once too.
    const auto seated = [](const Ref<CustomerNPCScript>& c) { return !c || c->state == CustomerState::OnPC; };
    if (phase_ == Phase::Walking) {
        if (std::all_of(customers.begin(), customers.end(), seated)) phase_ = Phase::Seated;
        return;
    }
    if (phase_ == Phase::Leaving) return;
    timer_ += RT().time().deltaTime;
    if (timer_ < pause) return;
    timer_ = 0;
    // Relies on the order of the values in Phase. Leaving returned above, so this cannot step past
    // the last one.
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    for (std::size_t i = 0; i < customers.size(); ++i) {
        CustomerNPCScript* c = customers[i].get();
        if (!c) continue;
        if (phase_ == Phase::Raging && c->custType == CustomerType::Alien) c->SetAngry(true);
        // The first customer is left out, since he runs off with his bill in the next phase.
        if (phase_ == Phase::Paying && i > 0) {
            // Out of the cafe there is no player for the bubble to face: it faces the onlooker.
            if (CustomerReactionCanvasScript* bubble = c->reactionCanvas.get(); bubble && !bubble->mainCam)
                if (Camera* eye = Camera::main()) bubble->mainCam = &eye->transform();
            c->SetAngry(false);
            c->SetReactionBayar(Bill(*c), c->custType == CustomerType::Alien ? 3 : 2);
        }
        if (phase_ == Phase::Leaving) {
            if (i == 0)
                c->Kabur(3600, 2, false, 2);  // the first one runs off with his bill
            else
                c->Exit();
        }
    }
}

CustomerParade* AddCustomerParade(GameObject* parent, Vector3 first, Vector3 step, float yaw, float from) {
    GameObject* show = AddNode(parent, "CustomerParade");
    auto* parade = show->AddComponent<CustomerParade>();
    const std::string_view kinds[]{customers::kCustomer, customers::kSchoolboy,   customers::kKid,
                                   customers::kRichMan,  customers::kGoldRichMan, customers::kPelitoFan,
                                   customers::kAlien,    customers::kAlienKid};
    int i = 0;
    for (std::string_view kind : kinds) {
        const Vector3 at = first + step * float(i);
        GameObject* seat = PlacePcSeat(show, "Seat", at, yaw);
        // Where a seated customer's feet go: under the chair, facing the desk.
        GameObject* chair = AddNode(seat, "CustomerSeat", {0, 0, -0.62f});
        // Set back along z whatever the seat's `yaw`: with `from` 6, a seat at z = 2 gets its kerb
        // at z = −4.
        GameObject* kerb = AddNode(show, "Kerb", at - Vector3{0, 0, from}, {0, 0, 0});
        GameObject* go = Instantiate(RT().resources().LoadTemplate(std::string(kind)), kerb->transform().position(),
                                     math::Identity(), &show->transform());
        if (auto* c = go ? go->GetComponent<CustomerNPCScript>() : nullptr) {
            c->SetTarget(&chair->transform(), nullptr, &kerb->transform());
            parade->customers.emplace_back(c);
        }
        // Counts even when no customer could be made, so the later desks keep their places.
        ++i;
    }
    return parade;
}

}  // namespace kav::content
