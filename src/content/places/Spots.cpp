#include "content/places/Spots.hpp"

#include "engine/core/Log.hpp"

#include <array>

namespace kav::content {

namespace {

using Q = Quarter;
constexpr bool kWalk = true, kApart = false;

// The main road runs along x at z 0, its pavements end at z ±6.5. The cafe's row stands north of it
// from z 6.5, the row across south of it from z -6.5. Two lanes lead north from the main street, at
// x -17.5 to the square and at x 12.5 to the alien alley; a back lane behind the cafe's row joins
// them and a path leads on north to the outskirts. The town's edge runs at x ±44, z -20 and z 80.
constexpr std::array kSpots{
    // The cafe: 10 m wide, 12 m deep, the first room in front of the wall at z 13.5.
    Spot{"Cafe", {0, 0, 6.5f}, 0, kApart, Q::Cafe},
    Spot{"CafeDoor", {-2.85f, 0, 6.5f}, 0, kWalk, Q::Cafe},
    Spot{"PlayerStart", {-1.6f, 0, 2.4f}, -12, kWalk, Q::Cafe},
    Spot{"OperatorDesk", {2.9f, 0, 8.4f}, -90, kApart, Q::Cafe},  // the operator stands on its east side
    Spot{"FirstSeat", {-3.4f, 0, 12.6f}, 0, kApart, Q::Cafe},     // a table against the second room's wall
    Spot{"SecondRoomWall", {0, 0, 13.5f}, 0, kApart, Q::Cafe},
    Spot{"SecondRoom", {0, 0, 16.0f}, 0, kApart, Q::Cafe},  // shut until the wall unlock
    Spot{"Router", {4.6f, 2.2f, 9.9f}, 90, kApart, Q::Cafe},
    Spot{"FuseBox", {-4.72f, 1.6f, 7.7f}, -90, kApart, Q::Cafe},
    Spot{"Jukebox", {-4.35f, 0, 11.2f}, 90, kApart, Q::Cafe},
    Spot{"PostGuard", {-4.0f, 0, 5.5f}, 180, kWalk, Q::Cafe},
    Spot{"PostMother", {3.9f, 0, 12.4f}, 225, kWalk, Q::Cafe},
    Spot{"PostElectrician", {-4.0f, 0, 8.0f}, 90, kWalk, Q::Cafe},
    Spot{"PostShaman1", {0.4f, 0, 5.4f}, 180, kWalk, Q::Cafe},
    Spot{"PostShaman2", {2.2f, 0, 5.4f}, 180, kWalk, Q::Cafe},
    Spot{"RouterFix", {4.0f, 0, 9.9f}, 90, kWalk, Q::Cafe},  // below the router, where it is mended
    Spot{"BomberTarget", {-0.6f, 0, 10.2f}, 0, kWalk, Q::Cafe},
    Spot{"BomberTargetSecondRoom", {1.0f, 0, 16.2f}, 0, kApart, Q::Cafe},
    Spot{"GhostTarget", {-2.0f, 0, 9.6f}, 0, kWalk, Q::Cafe},
    Spot{"ThiefTarget", {2.0f, 0, 10.6f}, 90, kWalk, Q::Cafe},

    // The main street.
    Spot{"Depot", {-1.5f, 0, -6.5f}, 180, kApart, Q::MainStreet},  // "Si Lambat", opposite the cafe
    Spot{"DepotDrop1", {-4.0f, 0.3f, -9.4f}, 180, kWalk, Q::MainStreet},
    Spot{"DepotDrop2", {-1.6f, 0.3f, -9.4f}, 180, kWalk, Q::MainStreet},
    Spot{"DepotDrop3", {-4.0f, 0.3f, -12.2f}, 180, kWalk, Q::MainStreet},
    Spot{"DepotDrop4", {-1.6f, 0.3f, -12.2f}, 180, kWalk, Q::MainStreet},
    Spot{"TrashArea", {-7.2f, 0, 8.6f}, 0, kApart, Q::MainStreet},  // the bins in the cafe's side yard
    Spot{"RecycleYard", {25.0f, 0, -12.0f}, 180, kWalk, Q::MainStreet},
    Spot{"RecycleYardGate", {25.0f, 0, -6.5f}, 180, kApart, Q::MainStreet},
    Spot{"Warung", {-12.0f, 0, 6.5f}, 0, kApart, Q::MainStreet},  // the shop fronts, as street.yaml places them
    Spot{"PaintShop", {8.5f, 0, 6.5f}, 0, kApart, Q::MainStreet},
    Spot{"Pharmacy", {-16.0f, 0, -6.5f}, 180, kApart, Q::MainStreet},
    Spot{"MeatballShop", {-9.5f, 0, -6.5f}, 180, kApart, Q::MainStreet},
    Spot{"Salon", {6.5f, 0, -6.5f}, 180, kApart, Q::MainStreet},
    Spot{"ElectronicsShop", {13.5f, 0, -6.5f}, 180, kApart, Q::MainStreet},
    Spot{"PaintShopDrop1", {7.4f, 0.3f, 5.4f}, 0, kWalk, Q::MainStreet},
    Spot{"PaintShopDrop2", {9.6f, 0.3f, 5.4f}, 0, kWalk, Q::MainStreet},
    Spot{"QuestWalls", {18.5f, 0, 6.5f}, 0, kApart, Q::MainStreet},  // the neighbours' house, four walls to paint
    Spot{"QuestWall1", {16.0f, 1.6f, 6.3f}, 180, kApart, Q::MainStreet},
    Spot{"QuestWall2", {21.0f, 1.6f, 6.3f}, 180, kApart, Q::MainStreet},
    Spot{"QuestWall3", {14.4f, 1.6f, 9.5f}, -90, kApart, Q::MainStreet},
    Spot{"QuestWall4", {14.4f, 1.6f, 12.5f}, -90, kApart, Q::MainStreet},
    Spot{"RivalCafe", {29.0f, 0, 6.5f}, 0, kApart, Q::MainStreet},
    Spot{"RivalCafeDoor", {27.4f, 0, 5.9f}, 0, kWalk, Q::MainStreet},
    Spot{"TechnicianCorner", {16.5f, 0, -5.3f}, 180, kWalk, Q::MainStreet},
    Spot{"MeatballCart", {8.5f, 0, 5.6f}, 0, kWalk, Q::MainStreet},
    Spot{"ChatSpot1", {-12.5f, 0, 5.2f}, 200, kWalk, Q::MainStreet},
    Spot{"ChatSpot2", {10.2f, 0, 4.8f}, 150, kWalk, Q::MainStreet},
    Spot{"ChatSpot3", {-16.5f, 0, -5.3f}, 20, kWalk, Q::MainStreet},
    // Where the staff wait before they are hired, and where the mother and the shamans go off duty:
    // east of the door, clear of where a new player starts, since each can be talked to from a step away.
    Spot{"GuardWaits", {-5.6f, 0, 4.6f}, 180, kWalk, Q::MainStreet},
    Spot{"ElectricianWaits", {6.8f, 0, 4.6f}, 180, kWalk, Q::MainStreet},
    Spot{"MotherHome", {-7.6f, 0, 4.6f}, 180, kWalk, Q::MainStreet},
    Spot{"MotherNight", {-6.0f, 0, 20.5f}, 90, kWalk, Q::MainStreet},
    Spot{"ShamanDay1", {3.0f, 0, 3.0f}, 180, kWalk, Q::MainStreet},
    Spot{"ShamanDay2", {5.0f, 0, 3.0f}, 180, kWalk, Q::MainStreet},
    Spot{"ShamanWaits1", {2.6f, 0, 4.4f}, 180, kWalk, Q::MainStreet},
    Spot{"ShamanWaits2", {4.6f, 0, 4.4f}, 180, kWalk, Q::MainStreet},
    // The special customers who ask the cafe to serve their kind: at the kerb across the road, facing it.
    Spot{"SultanWaits", {-6.0f, 0, -4.7f}, 0, kWalk, Q::MainStreet},
    Spot{"StudentWaits", {4.0f, 0, -4.7f}, 0, kWalk, Q::MainStreet},
    Spot{"AlienTouristWaits", {10.0f, 0, -4.7f}, 0, kWalk, Q::MainStreet},
    Spot{"HouseholdStalls", {-25.0f, 0, 6.5f}, 0, kApart, Q::MainStreet},
    Spot{"HouseholdStall1", {-23.0f, 0, 5.4f}, 180, kWalk, Q::MainStreet},
    Spot{"HouseholdStall2", {-27.0f, 0, 5.4f}, 180, kWalk, Q::MainStreet},
    Spot{"BusStopAcross", {-9.0f, 0, -5.4f}, 180, kWalk, Q::MainStreet},
    Spot{"StreetWest", {-22.0f, 0, 0}, 90, kWalk, Q::MainStreet},
    Spot{"StreetEast", {22.0f, 0, 0}, -90, kWalk, Q::MainStreet},
    Spot{"CustomerSpawnWest", {-20.0f, 0, 5.2f}, 90, kWalk, Q::MainStreet},
    Spot{"CustomerSpawnEast", {20.0f, 0, -5.2f}, -90, kWalk, Q::MainStreet},
    Spot{"LaneWest", {-17.5f, 0, 9.0f}, 0, kWalk, Q::MainStreet},
    Spot{"LaneEast", {12.5f, 0, 9.0f}, 0, kWalk, Q::MainStreet},
    Spot{"BackLane", {0, 0, 21.0f}, 90, kWalk, Q::MainStreet},
    // The road out of town: people walk on to these, the player stops at the town's edge.
    Spot{"RoadOutWest", {-78.0f, 0, -1.8f}, -90, kWalk, Q::MainStreet},
    Spot{"RoadOutEast", {78.0f, 0, 1.8f}, 90, kWalk, Q::MainStreet},

    // The square, up the west lane.
    Spot{"Square", {-27.0f, 0, 34.0f}, 0, kApart, Q::Square},      // the monument in its middle
    Spot{"SquareFront", {-27.0f, 0, 30.5f}, 0, kWalk, Q::Square},  // before the monument, facing it
    Spot{"MayorOffice", {-27.0f, 0, 45.0f}, 0, kApart, Q::Square},
    Spot{"MayorOfficeDoor", {-27.0f, 0, 44.2f}, 180, kWalk, Q::Square},
    Spot{"PolicePost", {-39.0f, 0, 35.0f}, -90, kApart, Q::Square},
    Spot{"PolicePostDoor", {-38.2f, 0, 35.0f}, 90, kWalk, Q::Square},
    Spot{"Jail", {-41.0f, 0, 37.5f}, 90, kApart, Q::Square},
    Spot{"BasketballCourt", {-30.0f, 0, 26.5f}, 90, kWalk, Q::Square},
    Spot{"ConsoleRoom", {-15.5f, 0, 36.0f}, 90, kApart, Q::Square},  // paid entry
    Spot{"ConsoleRoomDoor", {-16.3f, 0, 36.0f}, -90, kWalk, Q::Square},

    // The alien alley, up the east lane.
    Spot{"AlienAlley", {24.0f, 0, 28.0f}, 90, kWalk, Q::AlienAlley},
    Spot{"AliongShop", {24.0f, 0, 31.5f}, 0, kApart, Q::AlienAlley},
    Spot{"AliongShopCounter", {24.0f, 0, 30.6f}, 180, kWalk, Q::AlienAlley},
    Spot{"GraffitiWall", {30.0f, 1.5f, 24.6f}, 0, kApart, Q::AlienAlley},
    Spot{"Painter", {29.0f, 0, 26.0f}, 180, kWalk, Q::AlienAlley},
    Spot{"DiscSeller", {18.5f, 0, 28.5f}, 90, kWalk, Q::AlienAlley},
    Spot{"AlienKidHoop", {35.0f, 0, 28.0f}, 90, kWalk, Q::AlienAlley},

    // The outskirts, up the path behind the cafe.
    Spot{"Outskirts", {0, 0, 50.0f}, 0, kWalk, Q::Outskirts},
    Spot{"WishingWell", {0, 0, 58.0f}, 0, kWalk, Q::Outskirts},  // the well stands just north of it
    Spot{"SarahStatue", {0, 0, 62.0f}, 180, kApart, Q::Outskirts},
    Spot{"Graveyard", {-24.0f, 0, 62.0f}, 0, kWalk, Q::Outskirts},
    Spot{"WitchClearing", {26.0f, 0, 66.0f}, 0, kWalk, Q::Outskirts},
    Spot{"Shophouse", {-10.0f, 0, 50.0f}, 90, kApart, Q::Outskirts},
    Spot{"ShophouseDoor", {-9.2f, 0, 50.0f}, -90, kWalk, Q::Outskirts},
    Spot{"ForestEdge", {4.0f, 0, 74.0f}, 0, kWalk, Q::Outskirts},
    Spot{"Footprints", {9.0f, 0, 72.5f}, 20, kWalk, Q::Outskirts},
    Spot{"ClawMarks", {12.0f, 1.4f, 76.5f}, 0, kApart, Q::Outskirts},

    // The second city, south beyond the fields: paid, and reached by its teleport alone.
    Spot{"SecondCity", {0, 0, -75.0f}, 0, kApart, Q::SecondCity},
    Spot{"GoldStore", {-10.0f, 0, -68.0f}, 180, kApart, Q::SecondCity},
    Spot{"GoldenHeadSeller", {8.0f, 0, -71.0f}, -90, kApart, Q::SecondCity},
    Spot{"GoldSkullGiver", {-7.0f, 0, -82.0f}, 45, kApart, Q::SecondCity},
    Spot{"Investor", {12.0f, 0, -80.0f}, -90, kApart, Q::SecondCity},
    Spot{"Generators", {18.0f, 0, -88.0f}, 0, kApart, Q::SecondCity},
    Spot{"DeliveryBox", {2.0f, 0, -67.0f}, 180, kApart, Q::SecondCity},
    Spot{"TravellingSeller", {-15.0f, 0, -78.0f}, 90, kApart, Q::SecondCity},

    // Throughout: the six teleports, gifts, tokens, blueprints and the closed arenas.
    Spot{"TeleportCafe", {6.0f, 0, 4.9f}, 180, kWalk, Q::Throughout},
    Spot{"TeleportSquare", {-21.0f, 0, 40.0f}, -90, kWalk, Q::Throughout},
    Spot{"TeleportAlienAlley", {31.5f, 0, 29.5f}, -90, kWalk, Q::Throughout},
    Spot{"TeleportWishingWell", {5.0f, 0, 55.0f}, 180, kWalk, Q::Throughout},
    Spot{"TeleportGraveyard", {-18.0f, 0, 58.0f}, 90, kWalk, Q::Throughout},
    Spot{"TeleportSecondCity", {0, 0, -64.0f}, 180, kApart, Q::Throughout},
    Spot{"GiftSpot1", {-6.5f, 0, 5.0f}, 0, kWalk, Q::Throughout},
    Spot{"GiftSpot2", {-33.0f, 0, 32.0f}, 0, kWalk, Q::Throughout},
    Spot{"GiftSpot3", {20.0f, 0, 26.5f}, 0, kWalk, Q::Throughout},
    Spot{"GiftSpot4", {-6.0f, 0, 60.0f}, 0, kWalk, Q::Throughout},
    Spot{"TokenSpot1", {-30.0f, 0.6f, -4.8f}, 0, kWalk, Q::Throughout},
    Spot{"TokenSpot2", {34.0f, 0.6f, 4.8f}, 0, kWalk, Q::Throughout},
    Spot{"TokenSpot3", {-36.0f, 0.6f, 42.0f}, 0, kWalk, Q::Throughout},
    Spot{"TokenSpot4", {38.0f, 0.6f, 31.0f}, 0, kWalk, Q::Throughout},
    Spot{"TokenSpot5", {-30.0f, 0.6f, 70.0f}, 0, kWalk, Q::Throughout},
    Spot{"TokenSpot6", {32.0f, 0.6f, 72.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot1", {-8.5f, 0, 12.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot2", {10.0f, 0, -5.2f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot3", {-37.0f, 0, 5.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot4", {-22.0f, 0, 29.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot5", {16.0f, 0, 30.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot6", {-14.0f, 0, 64.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot7", {18.0f, 0, 60.0f}, 0, kWalk, Q::Throughout},
    Spot{"BlueprintSpot8", {38.0f, 0, -4.8f}, 0, kWalk, Q::Throughout},
    Spot{"Arena1", {-75.0f, 0, 45.0f}, 0, kApart, Q::Throughout},
    Spot{"Arena2", {75.0f, 0, 45.0f}, 0, kApart, Q::Throughout},
    Spot{"Arena3", {-75.0f, 0, -45.0f}, 0, kApart, Q::Throughout},
    Spot{"Arena4", {75.0f, 0, -45.0f}, 0, kApart, Q::Throughout},

    // Chapter 1. The mayor waits where each of his demands is about: his office, the meatball cart,
    // the neighbours' house, his office's corner, the recycle yard, the police post.
    Spot{"MayorQuest1", {-27.0f, 0, 42.2f}, 180, kWalk, Q::Square},
    Spot{"MayorQuest2", {11.0f, 0, 6.0f}, 120, kWalk, Q::MainStreet},
    Spot{"MayorQuest3", {23.2f, 0, 5.0f}, -90, kWalk, Q::MainStreet},
    Spot{"MayorQuest5", {-24.6f, 0, 42.2f}, 200, kWalk, Q::Square},
    Spot{"MayorQuest6", {23.0f, 0, -5.0f}, 60, kWalk, Q::MainStreet},
    Spot{"MayorQuest7", {-31.5f, 0, 36.5f}, -100, kWalk, Q::Square},
    Spot{"OfficerPost", {-36.4f, 0, 33.4f}, 90, kWalk, Q::Square},  // outside the post, by the patrol's scooter
    Spot{"JailVendor", {-40.3f, 0, 38.7f}, -150, kApart, Q::Square},
    Spot{"MeatballVendorCart", {9.9f, 0, 5.9f}, 200, kWalk, Q::MainStreet},    // by day for quest 9, at night for 10
    Spot{"MeatballVendorHome", {-10.8f, 0, -5.0f}, 20, kWalk, Q::MainStreet},  // before the meatball shop across
    Spot{"StolenGoods1", {-19.6f, 0, 12.5f}, 30, kWalk, Q::MainStreet},
    Spot{"StolenGoods2", {15.3f, 0, 14.4f}, 0, kWalk, Q::MainStreet},
    Spot{"StolenGoods3", {-33.5f, 0, 28.5f}, 0, kWalk, Q::Square},
    Spot{"StolenGoods4", {36.0f, 0, -5.0f}, 0, kWalk, Q::MainStreet},
    Spot{"NeighboursFront", {18.5f, 0, 3.6f}, 0, kWalk, Q::MainStreet},  // where the painting's end puts the player
    // The mayor's fight, in the first arena: he comes from its north end, the player from the south.
    Spot{"BossFightPlayer", {-75.0f, 0, 37.0f}, 0, kApart, Q::Throughout},
    Spot{"MayorBossStart", {-75.0f, 0, 51.0f}, 180, kApart, Q::Throughout},
    Spot{"MayorDefend1", {-84.0f, 0, 53.0f}, 135, kApart, Q::Throughout},
    Spot{"MayorDefend2", {-66.0f, 0, 53.0f}, 225, kApart, Q::Throughout},
    Spot{"MayorDefend3", {-75.0f, 0, 55.0f}, 180, kApart, Q::Throughout},
    // The two scenes round the fight: where their people stand and their cameras (at eye height).
    Spot{"TimelineMayorArrives", {12.6f, 0, 3.2f}, -115, kApart, Q::MainStreet},
    Spot{"TimelineCartWide", {5.2f, 2.0f, -1.2f}, 30, kApart, Q::MainStreet},
    Spot{"TimelineCartHigh", {3.0f, 6.0f, -5.0f}, 30, kApart, Q::MainStreet},
    Spot{"TimelineMayorClose", {10.2f, 1.6f, 1.4f}, 50, kApart, Q::MainStreet},
    Spot{"TimelineOfficerArrives", {-73.4f, 0, 50.2f}, -100, kApart, Q::Throughout},
    Spot{"TimelineArenaWide", {-75.0f, 7.0f, 34.0f}, 0, kApart, Q::Throughout},
    Spot{"TimelineArenaHigh", {-75.0f, 3.2f, 42.0f}, 0, kApart, Q::Throughout},
    Spot{"TimelineArenaClose", {-77.2f, 1.7f, 47.4f}, 30, kApart, Q::Throughout},
};
constexpr Spot kOrigin{"Origin", {0, 0, 0}, 0};

}  // namespace

std::span<const Spot> StreetSpots() { return kSpots; }

const Spot* FindStreetSpot(std::string_view name) {
    for (const Spot& s : kSpots)
        if (s.name == name) return &s;
    return nullptr;
}

const Spot& StreetSpot(std::string_view name) {
    if (const Spot* s = FindStreetSpot(name)) return *s;
    kv::Log::Error("No street spot named '{}'", name);
    return kOrigin;
}

kv::Vector3 SpotInFrameOf(std::string_view frame, std::string_view spot) {
    const Spot& f = StreetSpot(frame);
    return kv::math::Inverse(kv::math::Euler(0, f.yaw, 0)) * (StreetSpot(spot).position - f.position);
}

}  // namespace kav::content
