#pragma once
#include "content/data/ContentData.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace kav::content {

// Who a person is dressed as: the role shows at 10 m by outline and colour.
enum class PersonRole {
    Customer,     // casual: T-shirt, jeans, sneakers
    Schoolkid,    // white shirt, red shorts, tie and a backpack
    Guard,        // navy uniform, peaked cap, belt and boots
    Mother,       // long house dress, hair bun, sandals
    RichMan,      // batik shirt, gold chain and watch, sunglasses
    Alien,        // green, a big bald head with antennae and black eyes, a silver suit
    Electrician,  // orange work shirt, cap, tool belt and boots
    Technician,   // the internet man: teal polo with an ID card, cap, dark trousers
    Shaman,       // a long dark robe, a headband, bare feet in sandals
    Kid,          // a street kid: vest top, shorts and flip-flops
    Teacher,      // khaki civil-servant uniform with a long skirt, glasses and a bun
    Bomber,       // black hood and balaclava, gloves and a vest of dynamite sticks
    Ghost,        // a long white gown over the feet, long black hair over a pale face
    ThiefSpirit,  // small, bald and grey-green, with big pointed ears and a loincloth
    Police,       // brown uniform, peaked cap, badge, belt and boots
    Prisoner,     // the orange detainee's shirt and trousers, cropped hair, sandals
    Mayor,        // a round official in a khaki safari suit with a gold chain; his peci and sash are the story's
};
enum class BodySize { Adult, Child };  // 1.7 m and 1.25 m

// The colours a look is drawn in; each goes into its own material slot so that looks can be
// changed later through property blocks without new meshes.
struct PersonLook {
    kv::Color skin, hair, top, bottom;
};

// Material slots of every body-part mesh.
namespace PersonSlot {
inline constexpr int Fixed = 0;  // vertex colours: eyes, shoes, badges
inline constexpr int Skin = 1;
inline constexpr int Hair = 2;
inline constexpr int Top = 3;
inline constexpr int Bottom = 4;
}  // namespace PersonSlot

PersonLook RoleLook(PersonRole role);
// The role's look with skin and hair (and a casual shirt) drawn from the palettes.
PersonLook RandomLook(PersonRole role, const LookPalettes& palettes, kv::Random& random);

// An inactive person with its root at the feet, facing +z. Bones are child objects named
// Hips, Spine, Chest, Neck, Head, Shoulder.L/R, UpperArm.L/R, LowerArm.L/R, Hand.L/R,
// UpperLeg.L/R, LowerLeg.L/R, Foot.L/R; each body part is a mesh under its bone.
kv::GameObject* BuildPerson(std::string name, PersonRole role, BodySize size, const PersonLook& look);

}  // namespace kav::content
