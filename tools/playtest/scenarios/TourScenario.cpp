// The tour: the main menu, then the street and the cafe's rooms by day and by night at both quality levels, walked as
// a player walks, with a picture at each stop.
#include "Customers.hpp"
#include "Decorate.hpp"
#include "Fuse.hpp"
#include "Hands.hpp"
#include "Jail.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Staff.hpp"
#include "Trouble.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/characters/Stroller.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/cafe/GameManager.hpp"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>

namespace kv::playtest {

namespace {

using kav::content::StreetSpot;

// Writes a new player's record with the wall unlock bought, as a returning player's save, so that
// the tour sees both rooms of the cafe.
void WriteUnlockedCafe(Runtime& rt) {
    kav::PlayerSaveData record = PrepareCafeRecord({});
    record.ListSkills.emplace_back(kav::GameManager::UNLOCK_WALL);
    WriteSave(rt, record);
}

// Runs a route through its points in turn, holding Shift, as a player in a hurry runs round corners.
void WalkRoute(Playtest& t, const std::string& step, std::initializer_list<Vector3> route) {
    Vector3 from = ThePlayer(t).transform().position();
    t.player().Press(Key::LeftShift);
    for (const Vector3& to : route) {
        // Twice the time a walk takes, and a little to turn.
        WalkTo(t, step, to, 3 + 2 * math::HorizontalDistance(from, to) / 4.0f, 0.6f);
        from = to;
    }
    t.player().Release(Key::LeftShift);
}

// A picture of what the player sees after turning to face `yaw`.
void LookAndPicture(Playtest& t, const std::string& what, const std::string& tag, float yaw) {
    TurnTo(t, "look at the " + what + " (" + tag + ")", yaw);
    t.SavePicture(what + "-" + tag);
}

// The street, the cafe's rooms, the depot, the recycle yard and the trash area.
void Visit(Playtest& t, QualityLevel quality, bool night) {
    Runtime& rt = t.runtime();
    rt.LoadScene("street");
    // The variant is how the run is prepared, as a save would prepare it: its quality and the
    // clock's hour, set once the cafe has loaded and set its clock from the record.
    WaitForTheCafeToLoad(t);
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
    LookAndPicture(t, "street", tag, 180);
    LookAndPicture(t, "cafe-front", tag, 0);
    const Vector3 door = StreetSpot("CafeDoor").position;
    WalkTo(t, "walk up to the cafe's door (" + tag + ")", door - Vector3{0, 0, 0.9f}, 10, 0.3f);
    TurnTo(t, "face the door (" + tag + ")", 0);
    WalkTo(t, "walk through the cafe's door (" + tag + ")", door + Vector3{0, 0, 1.5f}, 8);
    TurnTo(t, "face the operator desk (" + tag + ")", 60);
    t.SavePicture("room-" + tag);
    TurnTo(t, "look back at the door (" + tag + ")", 200);
    t.SavePicture("room-door-" + tag);

    // The second room, open in this cafe: through the arch and back towards the first room, then
    // across the room from its south-west corner.
    const Vector3 second = StreetSpot("SecondRoom").position;
    WalkRoute(t, "walk into the second room (" + tag + ")", {second});
    LookAndPicture(t, "second-room-arch", tag, 160);
    WalkRoute(t, "walk to the second room's corner (" + tag + ")", {second + Vector3{-3.6f, 0, -1.7f}});
    LookAndPicture(t, "second-room", tag, 68);
    WalkRoute(t, "walk back to the arch (" + tag + ")", {second});

    // Out to the bins in the cafe's side yard, next door, past the guard and the mother who wait
    // at its mouth.
    const Vector3 trash = StreetSpot("TrashArea").position;
    WalkRoute(t, "walk out to the trash area (" + tag + ")",
              {door + Vector3{0, 0, 1.2f},
               door - Vector3{0, 0, 1.9f},
               {trash.x + 0.6f, 0, door.z - 1.9f},
               {trash.x + 0.6f, 0, trash.z - 2.4f}});
    LookAndPicture(t, "trash-area", tag, 0);

    // Across the road to the depot, where what is bought arrives.
    const Vector3 depotFront{door.x, 0, -5.0f};
    WalkRoute(t, "walk across to the depot (" + tag + ")", {{door.x, 0, 4.6f}, depotFront});
    LookAndPicture(t, "depot", tag, 180);
    WalkRoute(t, "walk into the depot (" + tag + ")", {door - Vector3{0.2f, 0, 15.0f}});
    LookAndPicture(t, "depot-inside", tag, 215);

    // Along the pavement to the recycle yard, and in at its gate.
    const Vector3 gate = StreetSpot("RecycleYardGate").position;
    WalkRoute(t, "walk to the recycle yard (" + tag + ")",
              {depotFront, {gate.x, 0, -5.2f}, gate - Vector3{0, 0, 1.8f}});
    LookAndPicture(t, "recycle-yard", tag, 180);
}

// The quarters behind the main street, from the recycle yard: up the east lane to the alien alley,
// along the back lane and up the path to the outskirts, then round to the square.
void VisitQuarters(Playtest& t, const std::string& tag) {
    const Vector3 west = StreetSpot("LaneWest").position, east = StreetSpot("LaneEast").position;
    const Vector3 gate = StreetSpot("RecycleYardGate").position;
    WalkRoute(t, "walk up the lane to the alien alley (" + tag + ")",
              {{gate.x, 0, -5.2f}, {east.x, 0, -2.0f}, {east.x, 0, 27.0f}, StreetSpot("DiscSeller").position});
    LookAndPicture(t, "alien-alley", tag, 80);
    WalkRoute(
        t, "walk the back lane and the path north (" + tag + ")",
        {{east.x, 0, 27.0f}, {east.x, 0, 21.0f}, {0, 0, 21.0f}, StreetSpot("Outskirts").position - Vector3{0, 0, 8}});
    LookAndPicture(t, "outskirts", tag, 0);
    WalkRoute(
        t, "walk round to the square (" + tag + ")",
        {{0, 0, 21.0f}, {west.x, 0, 21.0f}, {west.x, 0, 24.5f}, StreetSpot("SquareFront").position - Vector3{0, 0, 2}});
    // The police post, with the monument at the side.
    LookAndPicture(t, "square", tag, -30);
}

}  // namespace

void PlayTour(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    WriteUnlockedCafe(t.runtime());
    TourMainMenu(t);
    for (QualityLevel q : {QualityLevel::Low, QualityLevel::High})
        for (bool night : {false, true}) {
            Visit(t, q, night);
            if (q == QualityLevel::Low && !night) {
                VisitQuarters(t, "low-day");
                TourHands(t);  // the prompts and the HUD in both languages, at the square by day
            }
        }
    TourPause(t);
    TourItems(t);
    TourPlacing(t);
    TourSeats(t);
    TourCustomers(t);
    TourDecorate(t);
    TourThreats(t);
    TourFuseBox(t);
    TourStaff(t);
    TourPolice(t);
    // The ads come last: their stand is a scene of the playtester's own. The desk leaves the game
    // in English, for the ads' second pass.
    TourSignIn(t);
    TourAds(t);
    TourDesk(t);
    TourAds(t);
    TourSignInInEnglish(t);
}

}  // namespace kv::playtest
