/*
 * Fills the street with things to buy: posters, household goods, music discs, quest wares and a
 * travelling seller's rarities. Every stand follows one pattern: a box for the player to look at,
 * a template of the item sold, a price sign and points where bought goods appear. Positions come
 * from the named spots of the map, with small offsets from each. Item templates are looked up
 * while the stands are built, except a poster's base, which is looked up when its own template
 * builds a poster. The travelling seller shares his opening hours with his stands, and his script
 * gets his wares to switch on and off.
 */
#include "content/characters/Gait.hpp"
#include "content/characters/Person.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/items/DecorItems.hpp"
#include "content/items/DecorTables.hpp"
#include "content/items/ItemTemplates.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/DecorPlaces.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/PosterController.hpp"
#include "game/npc/NPCSellerInOutScript.hpp"
#include "game/shop/AudioDiscBuyableInteractables.hpp"
#include "game/shop/GenericBuyableItemCanvas.hpp"
#include "game/shop/GenericBuyableItemInteractables.hpp"
#include "game/shop/GenericBuyableItemSpawnPointsManager.hpp"

namespace kav::content {

namespace {

using kv::ui::RectTransform;

// A poster item that shows one picture of the registry, or a special one that hides a painting
// behind its cover: what a stand sells is a template of its own.
kv::TemplateRef PosterOf(const std::string& item, const std::string& picture, bool special = false) {
    // The strings are captured by value because the builder can run long after this call has
    // returned.
    return kv::MakeTemplate(item + "/" + picture, [item, picture, special]() -> GameObject* {
        const kv::TemplateRef base = kv::RT().resources().LoadTemplate("Items/" + item);
        GameObject* go = base && base->build ? base->build() : nullptr;
        // A missing base template, or one whose object has no PosterController, is passed over
        // quietly: the result is null or the plain item. A special poster takes the shared cover
        // ID as its poster ID, and picture then counts only in the template's name.
        if (auto* poster = go ? go->GetComponent<PosterController>() : nullptr) {
            poster->SetPosterID(special ? std::string(DataManager::SPECIAL_COVER_ID) : picture);
            if (special) poster->MakeSpecial();
        }
        return go;
    });
}

// The floating price sign: the price on its currency's panel, and Wp beside it when asked.
GenericBuyableItemCanvas* PriceSign(GameObject* parent, Vector3 at, float yaw, float width = 0.42f) {
    GameObject* go = AddWorldCanvas(parent, "PriceSign", at, {0, yaw, 0}, {240, 70}, width);
    auto* sign = go->AddComponent<GenericBuyableItemCanvas>();
    // Created inactive and switched on once its size, colour and image type are set, so the image
    // does not wake half set up.
    GameObject* panel = GameObject::Create("Panel", go, false);
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {240, 70});
    auto* image = panel->AddComponent<kv::ui::Image>();
    image->color = Paint(Tone::Charcoal, -0.25f);
    image->type = kv::ui::ImageType::Sliced;
    panel->SetActive(true);
    sign->pricePanel = image;
    sign->priceText = AddPriceTag(go, "Price", {0, 0}, {228, 60});
    // Hangs from the sign's bottom edge, 30 units down, so it doesn't cover the price.
    GameObject* wp = theme::Panel(go, "WpPrice", {{0.5f, 0}, {0, -30}, {160, 44}});
    sign->wpPriceText = theme::Label(wp, "Amount", "", {{0.5f, 0.5f}, {0, 0}, {150, 40}}, theme::TextRole::Body,
                                     kv::ui::TextAnchor::MiddleCenter);
    // Hidden from the start; the sign keeps a pointer to the panel so that it can be shown later.
    // The effects panel above the price is handled the same way.
    wp->SetActive(false);
    sign->wpPricePanel = wp;
    GameObject* effects = theme::Panel(go, "Effects", {{0.5f, 1}, {0, 40}, {240, 70}});
    sign->bonusLpText = theme::Label(effects, "Lp", "", {{0.5f, 1}, {0, -18}, {230, 32}}, theme::TextRole::Small,
                                     kv::ui::TextAnchor::MiddleCenter);
    sign->bonusWpText = theme::Label(effects, "Wp", "", {{0.5f, 0}, {0, 18}, {230, 32}}, theme::TextRole::Small,
                                     kv::ui::TextAnchor::MiddleCenter);
    effects->SetActive(false);
    sign->effectsPanel = effects;
    return sign;
}

// Where a stand's goods appear: points on the ground before it.
GenericBuyableItemSpawnPointsManager* DeliveryPoints(GameObject* parent, std::initializer_list<Vector3> points) {
    GameObject* go = AddNode(parent, "Delivery");
    auto* manager = go->AddComponent<GenericBuyableItemSpawnPointsManager>();
    int i = 0;
    // The points are kept as transforms under the parent, not as coordinates, so they follow its
    // position and yaw. The counter goes up before use, so the names start at Point1.
    for (const Vector3& p : points)
        manager->spawnPoints.emplace_back(&AddNode(go, "Point" + std::to_string(++i), p)->transform());
    return manager;
}

// What the player looks at to buy: a box on the pickables layer round the goods on show.
template <class Stand>
Stand* StandBody(GameObject* parent, const std::string& name, Vector3 at, float yaw, Vector3 size) {
    // The box is centred on this node, so a caller puts the node at the middle of the goods and
    // lowers the mesh from there. The item, sign and delivery points are still unset on return;
    // the caller fills them in through the returned component.
    GameObject* go = AddNode(parent, name, at, {0, yaw, 0});
    go->SetLayer(layer::Pickables);
    // The tag is the generic one whatever Stand is, so a disc stand carries it too.
    go->SetTag(std::string(GenericBuyableItemInteractables::kTag));
    auto* box = go->AddComponent<kv::BoxCollider>();
    box->size = size;
    return go->AddComponent<Stand>();
}

// A poster stand: the poster hangs on show, a box round it, its sign over it.
GenericBuyableItemInteractables* PosterStand(GameObject* parent, const std::string& name, Vector3 at, float yaw,
                                             const std::string& model, const std::string& item,
                                             const std::string& picture, GenericBuyableItemSpawnPointsManager* points,
                                             bool special = false) {
    auto* stand = StandBody<GenericBuyableItemInteractables>(parent, name, at, yaw, {0.8f, 0.7f, 0.12f});
    // The poster on show uses the same choice of picture as PosterOf, so a special one shows its
    // cover here as well and doesn't give the painting away.
    AddPosterLook(&stand->gameObject(), model,
                  DecorPicture(special ? std::string(DataManager::SPECIAL_COVER_ID) : picture), {0, 0, 0.03f},
                  {0, 180, 0});
    stand->itemPrefab = PosterOf(item, picture, special);
    // The box reaches 0.35 above the stand's middle, so the sign at 0.48 clears it.
    stand->canvas = PriceSign(&stand->gameObject(), {0, 0.48f, -0.02f}, 0);
    stand->spawnPointsManager = points;
    return stand;
}

// Hangs two posters at each of the two household stalls, each with its own stand and its own
// delivery point straight below it.
void HouseholdStalls(GameObject* street) {
    GameObject* stalls = AddNode(street, "PosterStands");
    struct Hang {
        const char* stall;
        float x;
        const char* model;
        const char* item;
        const char* picture;
    };
    const Hang hangs[]{{"HouseholdStall1", -0.5f, "PosterSquare", "PosterSquare", "poster-c-2"},
                       {"HouseholdStall1", 0.5f, "PosterPortrait", "PosterPortrait", "poster-cp-1"},
                       {"HouseholdStall2", -0.5f, "PaintingLandscape", "PaintingLandscape", "poster-cl-2"},
                       {"HouseholdStall2", 0.5f, "PosterSquare", "PosterSquare", "poster-c-4"}};
    for (const Hang& h : hangs) {
        const Spot& s = StreetSpot(h.stall);
        // Only the spot's position is used, not its yaw of 180, so the offsets run along the
        // street's own axes and +z leads away from the road. For HouseholdStall1 at x -23, z 5.4,
        // the poster with x -0.5 hangs at x -23.5, z 5.95 and is delivered at z 5.7.
        GameObject* stall = AddNode(stalls, std::string(h.stall) + " " + h.picture, s.position);
        auto* points = DeliveryPoints(stall, {{h.x, 0.4f, 0.3f}});
        // Hung from the front of the stall's tarp, facing the road.
        PosterStand(stall, "Stand", {h.x, 1.55f, 0.55f}, 0, h.model, h.item, h.picture, points);
    }
}

// Household goods laid at the front of the stalls' tables, each a stand of its own: the
// flip-flop and the salt that the mother's and the shamans' quests send the player for.
void HouseholdGoods(GameObject* street) {
    GameObject* goods = AddNode(street, "HouseholdGoods");
    struct Good {
        const char* stall;
        const char* item;
        float yaw;  // of the ware on show
    };
    for (const Good g : {Good{"HouseholdStall1", "Sandal", 30}, Good{"HouseholdStall2", "Salt", 0}}) {
        const Spot& s = StreetSpot(g.stall);
        // Unturned like the poster stalls, so z 0.97 is deeper into the stall: for a spot at z 5.4
        // the ware lies at z 6.37.
        GameObject* stall = AddNode(goods, std::string(g.stall) + " " + g.item, s.position);
        auto* points = DeliveryPoints(stall, {{-0.3f, 0.4f, 0.3f}, {0.3f, 0.4f, 0.3f}});
        auto* stand = StandBody<GenericBuyableItemInteractables>(stall, std::string("Stand ") + g.item,
                                                                 {0, 0.88f, 0.97f}, 0, {0.34f, 0.2f, 0.3f});
        stand->itemPrefab = kv::RT().resources().LoadTemplate(std::string("Items/") + g.item);
        stand->spawnPointsManager = points;
        // An item without a model still gets a working stand with its sign, only with nothing on
        // show.
        if (const ItemModel* model = FindItemModel(g.item))
            AddMesh(&stand->gameObject(), "Ware", model->mesh, {0, -0.07f, 0}, {0, g.yaw, 0});
        stand->canvas = PriceSign(&stand->gameObject(), {0, 0.25f, -0.05f}, 0, 0.3f);
    }
}

// One ware on show, sold as a stand of its own: what the story's quests send the player for.
void Ware(GameObject* parent, const std::string& item, Vector3 at, float yaw, Vector3 box,
          std::initializer_list<Vector3> delivery) {
    // Both the ware's place and the delivery points are in the parent's frame. The yaw turns only
    // the mesh on show; the box and the sign keep the parent's heading.
    auto* points = DeliveryPoints(parent, delivery);
    auto* stand = StandBody<GenericBuyableItemInteractables>(parent, "Stand " + item, at, 0, box);
    stand->itemPrefab = kv::RT().resources().LoadTemplate("Items/" + item);
    stand->spawnPointsManager = points;
    // The mesh is lowered by half the box so that it rests on the box's underside. The camera, at
    // height 0.81 in a box 0.12 high, sits at 0.75, so at has to be the table top plus half the
    // box height.
    if (const ItemModel* model = FindItemModel(item))
        AddMesh(&stand->gameObject(), "Ware", model->mesh, {0, -box.y * 0.5f, 0}, {0, yaw, 0});
    stand->canvas = PriceSign(&stand->gameObject(), {0, box.y * 0.5f + 0.2f, -0.05f}, 0, 0.3f);
}

// A bowl of meatballs on the cart's counter, and a camera on a table before the electronics shop.
void StoryGoods(GameObject* street) {
    GameObject* goods = AddNode(street, "StoryGoods");
    const Spot& cart = StreetSpot("MeatballCart");
    // Here the spot's yaw is applied, unlike at the household stalls, so the offsets are relative
    // to the cart's or the shop's front, where -z leads out from it.
    GameObject* bowl = AddNode(goods, "MeatballCart MeatballBowl", cart.position, {0, cart.yaw, 0});
    Ware(bowl, "MeatballBowl", {0.02f, 1.0f, -0.36f}, 0, {0.2f, 0.1f, 0.2f},
         {{-0.3f, 0.3f, -0.8f}, {0.3f, 0.3f, -0.8f}});
    const Spot& shop = StreetSpot("ElectronicsShop");
    // The shop is turned by 180, which flips both offsets: the desk at -1.6, -1.0 ends up at x
    // 15.1, z -5.5, on the pavement before the shop.
    GameObject* camera = AddNode(goods, "ElectronicsShop Camera", shop.position, {0, shop.yaw, 0});
    // The desk and the camera share x and z, so they have to be moved together.
    PlaceItemProp(camera, "DeskWood", {-1.6f, 0, -1.0f}, 180, SolidKind::Static);
    Ware(camera, "Camera", {-1.6f, 0.81f, -1.0f}, 180, {0.16f, 0.12f, 0.12f},
         {{-1.6f, 0.3f, -1.8f}, {-1.0f, 0.3f, -1.8f}});
}

// The disc seller's table: four discs laid out, each a stand of its own.
void DiscSeller(GameObject* street) {
    const Spot& s = StreetSpot("DiscSeller");
    GameObject* seller = AddNode(street, "DiscSeller", s.position, {0, s.yaw, 0});
    PlaceItemProp(seller, "DeskWood", {0, 0, 0.9f}, 180, SolidKind::Static);
    auto* points = DeliveryPoints(seller, {{-0.5f, 0.3f, 0.2f}, {0.5f, 0.3f, 0.2f}});
    // One template serves all the discs; audioData is what tells one stand's disc from another's.
    const kv::TemplateRef disc = kv::RT().resources().LoadTemplate("Items/AudioDisc");
    const auto& discs = Decor().discs;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        // Four discs lie at -0.45, -0.15, 0.15 and 0.45, centred on the table, with 0.1 between
        // their 0.2 wide boxes. The start is fixed, so another number of discs would no longer be
        // centred.
        const float x = -0.45f + 0.3f * float(i);
        auto* stand = StandBody<AudioDiscBuyableInteractables>(seller, "Disc " + discs[i]->ItemID(), {x, 0.8f, 0.8f}, 0,
                                                               {0.2f, 0.12f, 0.2f});
        stand->audioData = discs[i];
        stand->itemPrefab = disc;
        // Every disc needs at least two names, the first for the English prompt and the second for
        // the Indonesian one.
        stand->interactionNameEn = "Buy " + discs[i]->_itemNames[0];
        stand->interactionNameId = "Beli " + discs[i]->_itemNames[1];
        stand->spawnPointsManager = points;
        if (const ItemModel* model = FindItemModel("AudioDisc"))
            AddMesh(&stand->gameObject(), "Disc", model->mesh, {0, -0.05f, 0}, {-12, 0, 0});
        // The label is a mesh of its own with the disc's offset and tilt, so the two stay aligned.
        // The stand gets the label's renderer and its first material, not the disc's.
        GameObject* label = AddMesh(&stand->gameObject(), "Label", DiscLabelMesh(), {0, -0.05f, 0}, {-12, 0, 0});
        stand->discMesh = label->GetComponent<kv::MeshRenderer>();
        stand->materialIdx = 0;
        stand->canvas = PriceSign(&stand->gameObject(), {0, 0.2f, 0.04f}, 0, 0.27f);
    }
    // The board stands on two posts above a buyer's eyes, so that the alley shows beneath it.
    AddMesh(seller, "BoardPosts", SharedMesh("DiscSeller/BoardPosts", [](MeshBuilder& b) {
                for (float x : {-0.72f, 0.72f}) b.Cylinder({x, 0, 1.37f}, 0.03f, 2.45f, Paint(Tone::Wood, -0.2f), 6);
            }));
    AddBoard(seller, "PIRINGAN MUSIK", Paint(Tone::Charcoal, -0.1f), Paint(Tone::AccentYellow, 0.2f), {0, 2.0f, 1.35f},
             0, 1.5f, 0.4f);
}

// The travelling seller: a pedlar with a big pack who walks into the second city in the morning
// and out again after noon, and his rare wares on a mat while he is there.
GameObject* BuildSeller() {
    const PersonLook look{Paint(Tone::Skin, -0.15f), Paint(Tone::HairBlack, 0.1f), Paint(Tone::AccentOrange, -0.25f),
                          Paint(Tone::TrunkBrown, 0.1f)};
    GameObject* root = BuildPerson("TravellingSeller", PersonRole::Customer, BodySize::Adult, look);
    root->SetLayer(layer::Customer);
    // The pack hangs from the chest bone and the hat from the head bone, so both move with the
    // animation. If a bone isn't found, that piece is left out and the seller is still built.
    if (kv::Transform* chest = root->transform().Find(person::BonePath("Chest"))) {
        AddMesh(&chest->gameObject(), "Pack", SharedMesh("Seller/Pack", [](MeshBuilder& b) {
            b.Box({0, 0.05f, -0.2f}, {0.42f, 0.55f, 0.26f}, Paint(Tone::PaddyGreen, -0.3f), 0.05f);
            b.Cylinder({-0.22f, 0.34f, -0.2f}, 0.09f, 0.5f, Paint(Tone::Wood, 0.2f), 10);
            b.Box({0, 0.36f, -0.2f}, {0.46f, 0.06f, 0.3f}, Paint(Tone::TrunkBrown), 0.02f);
        }));
    }
    if (kv::Transform* head = root->transform().Find(person::BonePath("Head"))) {
        AddMesh(&head->gameObject(), "Hat", SharedMesh("Seller/Hat", [](MeshBuilder& b) {
            const std::array cone{Vector2{0.34f, 0.14f}, Vector2{0.3f, 0.16f}, Vector2{0.02f, 0.34f}};
            b.Lathe(cone, Paint(Tone::Lemon, -0.25f), 16, true);
        }));
    }
    auto* body = root->AddComponent<kv::CapsuleCollider>();
    body->radius = 0.28f;
    body->height = 1.7f;
    // Half the height, so that the capsule's foot is at the ground. The agent below repeats the
    // radius and height and should change with them.
    body->center = {0, 0.85f, 0};
    auto* agent = root->AddComponent<kv::NavMeshAgent>();
    agent->speed = 1.2f;
    agent->radius = 0.28f;
    agent->height = 1.7f;
    agent->stoppingDistance = 0.05f;
    root->AddComponent<kv::Animator>()->controller =
        kv::RT().resources().Load<kv::AnimatorController>(std::string(person::kController));
    auto* gait = root->AddComponent<Gait>();
    gait->speedParameter = std::string(person::kSpeed);
    // Well below the agent's speed of 1.2, so his normal pace is above this mark.
    gait->walkAt = 0.5f;
    return root;
}

// Sets up the seller's spot, his place out of town and his mat of three stands, then hands them to
// the script that brings him in and out.
void TravellingSeller(GameObject* street) {
    const Spot& s = StreetSpot("TravellingSeller");
    GameObject* place = AddNode(street, "TravellingSeller", s.position, {0, s.yaw, 0});
    // His spot, facing his mat; out of town is the city's far corner behind the generators.
    GameObject* idle = AddNode(place, "IdlePos", {0, 0, 0});
    // Parented to the street, because the offset is in map axes and the seller's yaw of 90 would
    // turn it. It comes to x 27, z -93.
    GameObject* away = AddNode(street, "TravellingSellerAway", StreetSpot("Generators").position + Vector3(9, 0, -5));
    // Lies 1.4 in front of him. With his yaw of 90 that is to the east, at x -13.6, z -78.
    GameObject* wares = AddNode(place, "Wares", {0, 0, 1.4f});
    AddMesh(
        wares, "Mat", SharedMesh("Seller/Mat", [](MeshBuilder& b) {
            b.Box({0, 0.01f, 0}, {2.2f, 0.02f, 1.0f}, Paint(Tone::AccentRed, -0.2f));
            // The stripes run from -0.88 to 0.88 in steps of 0.44. The mat's top is at 0.02 and
            // each stripe spans 0.02 to 0.024, so the stripes lie on the mat without flickering
            // against it.
            for (int i = 0; i < 5; ++i)
                b.Box({-0.88f + 0.44f * float(i), 0.022f, 0}, {0.12f, 0.004f, 1.0f}, Paint(Tone::AccentYellow, -0.1f));
            // The backboards stand at the same x and z as the stands in the goods table below; a
            // change to one needs the other.
            for (float x : {-0.75f, 0.0f, 0.75f})
                b.Box({x, 0.22f, 0.3f}, {0.5f, 0.4f, 0.06f}, Paint(Tone::Wood), 0.01f);
        }));
    auto* points = DeliveryPoints(wares, {{-0.4f, 0.3f, -0.8f}, {0.4f, 0.3f, -0.8f}});
    // Within this function the local type hides the Ware function above.
    struct Ware {
        float x;
        const char* model;
        const char* item;
        const char* picture;
        bool special;
    };
    const Ware goods[]{{-0.75f, "PosterSquareGold", "PosterSquareRare", "poster-r-2", false},
                       {0.0f, "PosterPortrait", "PosterPortrait", "poster-cp-1", true},
                       {0.75f, "PaintingLandscapeGold", "PaintingLandscapeRare", "poster-rl-1", false}};
    // One entry is enough: the mat, the stands, their signs and the delivery points are all
    // children of this node and go on and off with it.
    std::vector<GameObject*> shown{wares};
    for (const Ware& w : goods) {
        // The yaw of 180 turns the posters away from the seller, towards a buyer on the far side
        // of the mat.
        auto* stand = PosterStand(wares, std::string("Stand ") + w.item, {w.x, 0.5f, 0.3f}, 180, w.model, w.item,
                                  w.picture, points, w.special);
        // With this off, the stand keeps to its hours, 8 to 15. They are the same as the seller's
        // own below, and the two pairs must be changed together.
        stand->isAvailableAllTheTime = false;
        stand->timeStartAvailable = 8;
        stand->timeStopAvailable = 15;
    }
    GameObject* seller = BuildSeller();
    // The false keeps his local transform instead of his world one, so he is placed relative to
    // his spot and takes on its yaw, facing the mat.
    seller->transform().SetParent(&place->transform(), false);
    auto* rules = seller->AddComponent<NPCSellerInOutScript>();
    rules->timeStartAvailable = 8;
    rules->timeStopAvailable = 15;
    rules->idlePos = &idle->transform();
    rules->outOfTownPos = &away->transform();
    rules->tweenToPosDur = 0.6f;
    for (GameObject* g : shown) rules->objectsToActivateDeactivate.emplace_back(g);
    // Switched on last, when his hours, places and wares are set, so that his script doesn't start
    // without them.
    seller->SetActive(true);
}

}  // namespace

// The spots are map coordinates used as local positions, so street has to sit unturned at the
// map's origin for the stands to land on them.
void BuildStands(GameObject* street) {
    HouseholdStalls(street);
    HouseholdGoods(street);
    DiscSeller(street);
    TravellingSeller(street);
    StoryGoods(street);
}

}  // namespace kav::content
