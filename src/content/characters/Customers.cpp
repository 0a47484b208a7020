/*
 * Builds the cafe's visitors as templates. Each row of one table goes through BuildCustomer, which
 * takes a figure from BuildPerson and adds the body, the walking, the sound and the customer
 * script. A row's path is the template's key, gives the object its name, and also picks the
 * clothes of the two kinds that share a role with others. Colours are left open: AddLook attaches
 * randomizers that work on the figure's material slots.
 */
#include "content/characters/Customers.hpp"

#include "content/characters/Accessories.hpp"
#include "content/characters/CustomerBubble.hpp"
#include "content/characters/Gait.hpp"
#include "content/characters/Person.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerReactionCanvasScript.hpp"
#include "game/npc/MeshColorRandomizer.hpp"
#include "game/npc/MeshColorRandomizerPaketan.hpp"

#include <memory>
#include <vector>

namespace kav::content {

using namespace kv;

namespace {

using Outfits = std::vector<std::vector<Color>>;  // top and bottom that go together

// `role` picks the figure's shape and base colours, and the flags go to the customer script
// unchanged. Rows that leave out the last fields get a normal customer with no flags.
struct Kind {
    std::string_view path;
    PersonRole role;
    BodySize size;
    CustomerType custType = CustomerType::Normal;
    bool isSultan = false, isGold = false, isBocahSMP = false;
};

constexpr Kind kKinds[]{
    {customers::kCustomer, PersonRole::Customer, BodySize::Adult},
    {customers::kSchoolboy, PersonRole::Schoolkid, BodySize::Child, CustomerType::Normal, false, false, true},
    {customers::kKid, PersonRole::Customer, BodySize::Child},
    {customers::kRichMan, PersonRole::RichMan, BodySize::Adult, CustomerType::Normal, true},
    {customers::kGoldRichMan, PersonRole::RichMan, BodySize::Adult, CustomerType::Normal, true, true},
    {customers::kPelitoFan, PersonRole::Customer, BodySize::Adult},
    {customers::kAlien, PersonRole::Alien, BodySize::Adult, CustomerType::Alien},
    {customers::kAlienKid, PersonRole::Alien, BodySize::Child, CustomerType::Alien},
};

// One figure for the collider, the agent, the bubble and the steam, so they agree: 1.85 m for a
// grown alien, 1.4 m for a small one.
float Height(const Kind& k) {
    const float h = k.size == BodySize::Adult ? 1.7f : 1.25f;
    return k.role == PersonRole::Alien ? h + 0.15f : h;  // the big head and the antennae
}

// What each kind wears, drawn as one set.
Outfits OutfitsOf(const Kind& k, const LookPalettes& looks) {
    // These two paths are tested before the role, since the roles they share, RichMan and
    // Customer, would give them the common sets.
    if (k.path == customers::kGoldRichMan) return {{Paint(Tone::Gold), Paint(Tone::Charcoal)}};
    if (k.path == customers::kPelitoFan)  // the club's orange and black
        return {{Paint(Tone::AccentOrange), Paint(Tone::Charcoal)}, {Paint(Tone::Charcoal), Paint(Tone::AccentOrange)}};
    switch (k.role) {
        case PersonRole::Customer:
            return looks.outfits;
        case PersonRole::RichMan:  // batik in deep warm colours over light trousers
            return {{Paint(Tone::Brick), Paint(Tone::PlasterWhite, -0.1f)},
                    {Paint(Tone::WoodDark, 0.1f), Paint(Tone::Cream)},
                    {Paint(Tone::TerracottaDark), Paint(Tone::Charcoal, 0.2f)}};
        // No sets means that AddLook adds no clothes randomizer, and the colours of RoleLook stay.
        default:
            return {};  // a uniform or a suit
    }
}

// Every limb of the person draws with the same slots.
void OnBody(MeshSlots& slots, GameObject* root, std::vector<int> materialIndex) {
    // The indices are PersonSlot values, which must match the order of the materials BuildPerson
    // puts on the meshes.
    slots.skinnedMesh = &root->transform();
    slots.materialIndex = std::move(materialIndex);
}

// Skin, hair and clothes are drawn when he starts, from the cafe's palettes and his kind's sets.
void AddLook(GameObject* root, const Kind& k, const LookPalettes& looks) {
    auto* skin = root->AddComponent<MeshColorRandomizer>();
    OnBody(*skin, root, {PersonSlot::Skin});
    // An alien gets no hair randomizer: his head is built from the skin and fixed slots alone.
    if (k.role == PersonRole::Alien) {
        skin->type = ColorType::Custom;
        skin->customColors = {Paint(Tone::LeafGreen, 0.25f), Paint(Tone::PaddyGreen, 0.1f), Paint(Tone::Mint, -0.2f)};
    } else {
        skin->type = ColorType::Skin;
        skin->SetColorToApply(RoleLook(k.role).skin);
        auto* hair = root->AddComponent<MeshColorRandomizer>();
        hair->type = ColorType::Hair;
        OnBody(*hair, root, {PersonSlot::Hair});
        hair->SetColorToApply(RoleLook(k.role).hair);
    }
    Outfits outfits = OutfitsOf(k, looks);
    if (outfits.empty()) return;
    auto* clothes = root->AddComponent<MeshColorRandomizerPaketan>();
    OnBody(*clothes, root, {PersonSlot::Top, PersonSlot::Bottom});
    // OutfitsOf returned a copy, so moving the sets out leaves the shared palettes whole.
    for (std::vector<Color>& set : outfits) clothes->paketColors.push_back({std::move(set)});
}

// The seat offset is tied to the rig's hip height. An adult's hips are 0.84 m up and a child's
// 0.52 m, so −0.25 and +0.05 bring them to 0.59 and 0.57 m, near enough for one chair. Change the
// bone lengths and these must follow.
GameObject* BuildCustomer(const Kind& k, const LookPalettes& looks) {
    const float height = Height(k);
    // The name is what follows the last slash: "Customers/Kid" gives "Kid". A path without a slash
    // is used whole, because npos + 1 wraps to 0.
    GameObject* root = BuildPerson(std::string(k.path.substr(k.path.rfind('/') + 1)), k.role, k.size, RoleLook(k.role));
    root->SetLayer(layer::Customer);  // until he runs off, when the punch may find him
    auto* body = root->AddComponent<CapsuleCollider>();
    body->radius = k.size == BodySize::Adult ? 0.28f : 0.22f;
    body->height = height;
    // Half the height up, so that the capsule's lower end rests at the feet, where the root is.
    body->center = {0, height * 0.5f, 0};
    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->speed = k.size == BodySize::Adult ? 1.35f : 1.15f;
    agent->radius = body->radius;
    agent->height = height;
    agent->acceleration = 6;
    agent->stoppingDistance = 0.05f;
    root->AddComponent<Animator>()->controller =
        RT().resources().Load<AnimatorController>(std::string(person::kCustomerController));
    auto* sfx = root->AddComponent<AudioSource>();
    sfx->playOnAwake = false;
    sfx->spatialBlend = 1;
    sfx->maxDistance = 20;
    root->AddComponent<Gait>();

    auto* customer = root->AddComponent<CustomerNPCScript>();
    customer->custType = k.custType;
    customer->isSultan = k.isSultan;
    customer->isGold = k.isGold;
    customer->isBocahSMP = k.isBocahSMP;
    customer->targetMinDist = 0.45f;
    customer->kaburMoveSpeed = k.size == BodySize::Adult ? 4.6f : 4.0f;
    // The seat's point lies on the floor under the chair's middle; the hips go onto its seat.
    customer->sitPositionOffset = {0, k.size == BodySize::Adult ? -0.25f : 0.05f, 0};
    customer->reactionCanvas = AddCustomerBubble(root, height + 0.42f);
    customer->reactionCanvas->activeDuration = 3;
    customer->particleEffectMarah = AddAngerSteam(root, height + 0.05f);
    // Found by name, so it depends on how BuildPerson names its bones: the part, then ".L" or
    // ".R".
    customer->controllerOnHandParent = person::FindBone(root, "Hand.R");
    AddLook(root, k, looks);
    // The two radii repeat those of HeadRadius for these roles; if one side changes alone, caps
    // and glasses no longer fit.
    if (k.role == PersonRole::Customer || k.role == PersonRole::Schoolkid)
        if (Transform* head = person::FindBone(root, "Head"))
            AddHeadAccessories(&head->gameObject(), k.size == BodySize::Adult ? 0.16f : 0.145f);
    return root;
}

}  // namespace

void RegisterCustomers(Runtime& rt, const ContentData& data, ContentIndex& index) {
    // One copy for all the kinds. The factories hold it by shared pointer and so do not depend on
    // how long `data` lives.
    auto looks = std::make_shared<const LookPalettes>(data.looks);
    for (const Kind& kind : kKinds) {
        const Kind k = kind;
        const std::string path(k.path);
        rt.resources().AddTemplate(path, MakeTemplate(path, [k, looks] { return BuildCustomer(k, *looks); }));
        index.templates.push_back(path);
    }
}

}  // namespace kav::content
