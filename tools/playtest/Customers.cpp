#include "Customers.hpp"

#include "Saves.hpp"
#include "Walking.hpp"
#include "content/characters/CustomerParade.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/CustomerNPCScript.hpp"

#include <cmath>
#include <vector>

namespace kv::playtest {

kav::CustomerNPCScript& WaitForSeatedCustomer(Playtest& t, const std::string& step, float limitSeconds) {
    kav::CustomerNPCScript* seated = nullptr;
    t.Step(step, limitSeconds, [&] {
        std::vector<kav::CustomerNPCScript*> all;
        for (GameObject* root : t.runtime().AllRootObjects()) root->GetComponentsInChildren(all);
        for (kav::CustomerNPCScript* c : all)
            if (c->state == kav::CustomerState::OnPC) seated = c;
        return seated != nullptr;
    });
    return *seated;
}

namespace {

// Looks along the row of desks from the kerb, in two pictures.
void Pictures(Playtest& t, const std::string& what, const std::string& tag) {
    const float yaws[]{-20, 26};
    const char* parts[]{"left", "right"};
    for (int i = 0; i < 2; ++i) {
        TurnTo(t, "look at the customers " + what + ", " + parts[i] + " (" + tag + ")", yaws[i]);
        t.SavePicture("customers-" + what + "-" + parts[i] + "-" + tag);
    }
}

void Show(Playtest& t, bool night) {
    using Phase = kav::content::CustomerParade::Phase;
    Runtime& rt = t.runtime();
    rt.LoadScene("street");
    t.Play(0.2f);  // the cafe sets its clock from the save as it starts; the hour is set after that
    kav::content::SetTimeOfDay(night ? kav::content::kLateEvening : kav::content::kNoon);
    const std::string tag = night ? "night" : "day";
    GameObject* street = rt.Find("Street");
    if (!street) throw Playtest::Failed{"customers (" + tag + ")", "no street"};
    // Desks side on to the road, so that the seated are seen from beside the screen.
    auto* parade = kav::content::AddCustomerParade(street, {-4.6f, 0, 5.3f}, {1.3f, 0, 0}, 90, 4.5f);
    parade->pause = 2.5f;
    WalkTo(t, "stand back from the desks (" + tag + ")", {-0.4f, 0, 0.2f}, 10, 0.3f);
    Pictures(t, "walking", tag);
    auto reach = [&](const char* step, Phase phase) {
        t.Step(std::string(step) + " (" + tag + ")", 30, [&] { return parade->phase() == phase; });
        t.Play(0.6f);
    };
    reach("every customer sits at his desk", Phase::Seated);
    Pictures(t, "sitting", tag);
    reach("the aliens rage", Phase::Raging);
    Pictures(t, "raging", tag);
    reach("they pay", Phase::Paying);
    Pictures(t, "paying", tag);
    reach("they leave, one of them running", Phase::Leaving);
    Pictures(t, "leaving", tag);
}

}  // namespace

void TourCustomers(Playtest& t) {
    // The same furnished cafe with empty hands: a held plant stood in the middle of every picture.
    WritePreparedSave(t.runtime(), {.seats = 2, .items = 14});
    for (bool night : {false, true}) Show(t, night);
}

}  // namespace kv::playtest
