#include "content/story/StoryCast.hpp"

#include "content/characters/PersonAnimation.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "engine/scene/Transform.hpp"

#include <array>

namespace kav::content {

using namespace kv;

namespace {

// The adult rig's head, as the person builder makes it: its radius and middle in the head bone.
constexpr float kR = 0.16f;
const Vector3 kHead{0, kR * 0.95f, 0.01f};

GameObject* Wear(StaffBody& body, std::string_view bone, const std::string& name, const MeshRef& mesh) {
    Transform* at = person::FindBone(body.root, bone);
    return at ? AddMesh(&at->gameObject(), name, mesh) : nullptr;
}

// A moustache under the nose; `curl` turns its ends up, as the officer wears his.
MeshRef Moustache(const char* key, float width, float curl) {
    return SharedMesh(std::string("Story/Moustache/") + key, [width, curl](MeshBuilder& b) {
        const Color hair = Paint(Tone::HairBlack);
        b.Box(kHead + Vector3(0, -kR * 0.22f, kR * 0.9f), {width, 0.026f, 0.03f}, hair, 0.012f);
        for (float side : {-1.0f, 1.0f})
            b.Sphere(kHead + Vector3(side * width * 0.5f, -kR * 0.22f + curl, kR * 0.86f), {0.018f, 0.02f, 0.018f},
                     hair, 3, 6);
    });
}

// The black felt peci, oval and a little tipped back.
MeshRef Peci() {
    return SharedMesh("Story/Peci", [](MeshBuilder& b) {
        b.PushTransform(kHead + Vector3(0, kR * 0.5f, -0.01f), {-8, 0, 0}, {1, 1, 1.12f});
        b.Cylinder({0, 0, 0}, kR * 0.98f, kR * 0.62f, Paint(Tone::Charcoal, -0.45f), 16);
        b.Cylinder({0, kR * 0.08f, 0}, kR * 1.0f, 0.012f, Paint(Tone::Gold, -0.25f), 16);  // the braid
        b.PopTransform();
    });
}

// The mayor's sash, red over white, from his right shoulder to his left hip.
MeshRef Sash() {
    return SharedMesh("Story/Sash", [](MeshBuilder& b) {
        b.PushTransform({0, 0.11f, 0.118f}, {0, 0, 35}, {1, 1, 1});
        b.Box({-0.017f, 0, 0}, {0.034f, 0.42f, 0.016f}, Paint(Tone::AccentRed, -0.05f), 0.004f);
        b.Box({0.017f, 0, 0}, {0.034f, 0.42f, 0.016f}, Paint(Tone::PlasterWhite), 0.004f);
        b.PopTransform();
        // A brass pin where it crosses his heart.
        b.Sphere({-0.07f, 0.2f, 0.128f}, {0.02f, 0.02f, 0.008f}, Paint(Tone::Gold), 3, 8);
    });
}

// A striped hand towel round the neck, its ends hanging down the chest.
MeshRef Towel() {
    return SharedMesh("Story/Towel", [](MeshBuilder& b) {
        const Color cloth = Paint(Tone::PlasterWhite, -0.03f), stripe = Paint(Tone::AccentRed);
        const std::array ring{Vector2{0.13f, -0.03f}, Vector2{0.165f, 0.0f}, Vector2{0.14f, 0.045f},
                              Vector2{0.09f, 0.05f}};
        b.PushTransform({0, 0.255f, 0.0f}, {8, 0, 0}, {1.1f, 1, 1});
        b.Lathe(ring, cloth, 16, false);
        b.PopTransform();
        for (float side : {-1.0f, 1.0f}) {
            b.PushTransform({side * 0.055f, 0.15f, 0.124f}, {0, 0, side * 8}, {1, 1, 1});
            b.Box({0, 0, 0}, {0.085f, 0.2f, 0.02f}, cloth, 0.008f);
            for (float y : {-0.05f, -0.075f}) b.Box({0, y, 0.002f}, {0.087f, 0.012f, 0.02f}, stripe);
            b.PopTransform();
        }
    });
}

}  // namespace

StaffBody BuildMayor(const std::string& name) {
    StaffBody b = BuildStaffBody(name, PersonRole::Mayor, RoleLook(PersonRole::Mayor), person::MakeController(), 1.1f);
    Wear(b, "Head", "Peci", Peci());
    Wear(b, "Head", "Moustache", Moustache("Mayor", kR * 0.75f, -0.012f));
    Wear(b, "Chest", "Sash", Sash());
    return b;
}

StaffBody BuildOfficer(const std::string& name) {
    StaffBody b =
        BuildStaffBody(name, PersonRole::Police, RoleLook(PersonRole::Police), person::MakeController(), 1.4f);
    Wear(b, "Head", "Moustache", Moustache("Officer", kR * 0.95f, 0.014f));
    return b;
}

StaffBody BuildMeatballVendor(const std::string& name) {
    PersonLook look = RoleLook(PersonRole::Customer);
    look.skin = Shade(Paint(Tone::Skin), -0.12f);  // a day's work in the sun
    look.top = Paint(Tone::Sky, -0.2f);
    look.bottom = Paint(Tone::Soil, -0.15f);
    StaffBody b = BuildStaffBody(name, PersonRole::Customer, look, person::MakeController(), 1.25f);
    Wear(b, "Chest", "Towel", Towel());
    return b;
}

}  // namespace kav::content
