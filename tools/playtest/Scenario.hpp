#pragma once
#include "Playtest.hpp"

#include <span>

namespace kv::playtest {

// A named play-through: registers the scenes it needs, then plays its steps.
struct Scenario {
    const char* name;
    const char* summary;
    void (*play)(Playtest&);
};

std::span<const Scenario> Scenarios();

// Each scenario, in its own file under scenarios/.
void PlayButton(Playtest& t);
void PlayLoad(Playtest& t);
void PlayCloud(Playtest& t);
void PlayMenu(Playtest& t);
void PlayTour(Playtest& t);
void PlayAds(Playtest& t);
void PlayItems(Playtest& t);
void PlayHands(Playtest& t);
void PlayTrouble(Playtest& t);
void PlayTroublemakers(Playtest& t);
void PlaySchool(Playtest& t);
void PlayTouch(Playtest& t);
void PlayDesk(Playtest& t);
void PlayCafeReload(Playtest& t);
void PlayPlacing(Playtest& t);
void PlayCustomers(Playtest& t);
void PlayCustomerVisit(Playtest& t);
void PlayFirstCustomer(Playtest& t);
void PlayCafeDay(Playtest& t);
void PlayStaff(Playtest& t);
void PlayGivers(Playtest& t);
void PlayStaffAtWork(Playtest& t);
void PlayFuse(Playtest& t);
void PlayJail(Playtest& t);
void PlayPolice(Playtest& t);
void PlayDecorate(Playtest& t);
void PlayDecorateTour(Playtest& t);
void PlayChapter1Tour(Playtest& t);
void PlayChapter1(Playtest& t);
// Steps of the tour, each in its own file.
void TourAds(Playtest& t);
void TourSignIn(Playtest& t);           // the sign-in corner and the cloud save's pop-ups
void TourSignInInEnglish(Playtest& t);  // the same on another computer, in English; the tour's last
void TourItems(Playtest& t);            // every item in a showroom, and every icon
void TourPlacing(Playtest& t);          // a furnished cafe: the placing ghost, the trash area and the recycle yard
void TourDesk(Playtest& t);             // the operator desk's apps and the tablet, in both languages

// The tour's stop at the main menu.
void TourMainMenu(Playtest& t);

}  // namespace kv::playtest
