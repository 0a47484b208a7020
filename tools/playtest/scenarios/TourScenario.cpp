// The tour: the main menu, then the street and the cafe's rooms by day and by night at both quality levels, walked as
// a player walks, with a picture at each stop.
#include "Customers.hpp"
#include "Pause.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/characters/Stroller.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/RenderSettings.hpp"

#include <fmt/format.h>

#include <cmath>

namespace kv::playtest {

namespace {

void Visit(Playtest& t, QualityLevel quality, bool night) {
    Runtime& rt = t.runtime();
    rt.LoadScene("street");
    // The variant is how the run is prepared, as a save would prepare it: its quality and the
    // clock's hour.
    rt.Service<RenderSettings>().quality = quality;
    kav::content::SetTimeOfDay(night ? kav::content::kLateEvening : kav::content::kNoon);
    std::string tag = fmt::format("{}-{}", quality == QualityLevel::Low ? "low" : "high", night ? "night" : "day");
    t.Play(0.5f);
    auto* walker = rt.FindObjectOfType<kav::content::Stroller>();
    Vector3 from = walker ? walker->transform().position() : Vector3{0, 0, 0};
    t.Step("a townsperson walks along the street (" + tag + ")", 6,
           [&] { return walker && math::HorizontalDistance(walker->transform().position(), from) > 2.0f; });
    Vector3 eye = ThePlayer(t).transform().position(), seen = walker->transform().position();
    TurnTo(t, "watch the townsperson (" + tag + ")", std::atan2(seen.x - eye.x, seen.z - eye.z) * math::Rad2Deg);
    t.SavePicture("townsperson-" + tag);
    TurnTo(t, "look down the street (" + tag + ")", 180);
    t.SavePicture("street-" + tag);
    TurnTo(t, "look at the cafe (" + tag + ")", 0);
    t.SavePicture("cafe-front-" + tag);
    using kav::content::StreetSpot;
    const Vector3 door = StreetSpot("CafeDoor").position;
    WalkTo(t, "walk up to the cafe's door (" + tag + ")", door - Vector3{0, 0, 0.9f}, 10, 0.3f);
    TurnTo(t, "face the door (" + tag + ")", 0);
    WalkTo(t, "walk through the cafe's door (" + tag + ")", door + Vector3{0, 0, 1.5f}, 8);
    TurnTo(t, "face the operator desk (" + tag + ")", 60);
    t.SavePicture("room-" + tag);
    TurnTo(t, "look back at the door (" + tag + ")", 200);
    t.SavePicture("room-door-" + tag);
}

}  // namespace

void PlayTour(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourMainMenu(t);
    for (QualityLevel q : {QualityLevel::Low, QualityLevel::High})
        for (bool night : {false, true}) Visit(t, q, night);
    TourPause(t);
    TourItems(t);
    TourSeats(t);
    TourCustomers(t);
    // The ads come last: their stand is a scene of the playtester's own.
    TourSignIn(t);
    TourAds(t);
}

}  // namespace kv::playtest
