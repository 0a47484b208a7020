/*
 * Builds a fixed street of props, lamps, a sun and a camera, then changes its light and moves
 * parts of it. BuildStreet comes first: it fills the runtime's Street state with the materials,
 * lamps, sun and scooters that SetTimeOfDay and AnimateStreet reach later through the same
 * Runtime. SetTimeOfDay writes settings, materials and lights, while AnimateStreet places the
 * scooters and queues the smoke and HUD at each call. Nothing is random, so equal calls with equal
 * times lay out the same street.
 */
#include "StreetScene.hpp"

#include "ShapeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace kv::bench {

namespace {

// A slice of the palette.
const Color kTerracotta = Color::Hex(0xC8643C), kMint = Color::Hex(0xA8DCC4), kApricot = Color::Hex(0xF4C08C);
const Color kSky = Color::Hex(0x9CC8E8), kCream = Color::Hex(0xF2E6C8), kAsphalt = Color::Hex(0x77706A);
const Color kKerb = Color::Hex(0xB8B0A4), kLeaf = Color::Hex(0x4E9A3C), kLeafDark = Color::Hex(0x2F7A34);
const Color kTrunk = Color::Hex(0x8A6A48), kWood = Color::Hex(0x6A4A30), kRed = Color::Hex(0xE04848);
const Color kBlue = Color::Hex(0x3C78D8), kGlass = Color::Hex(0x2A3A48), kWarm = Color::Hex(0xFFC878);
const Color kSteel = Color::Hex(0x505860), kGrass = Color::Hex(0x6AAE4C);

struct Street {
    MaterialRef lit, windows, glass, bulb;
    std::vector<Transform*> scooters;
    Light* sun = nullptr;
    std::vector<Light*> lamps;
};

// Each call makes a separate material, because BuildStreet goes on to change the shader, blending
// or colour of the windows, glass and bulbs; on a shared one those changes would reach the walls
// and road too.
MaterialRef Lit() {
    auto m = std::make_shared<Material>();
    m->name = "street";
    return m;
}

MeshRenderer* Place(const MeshRef& mesh, const MaterialRef& mat, Vector3 pos, float yaw, bool isStatic,
                    StreetScene& out) {
    GameObject* go = GameObject::Create(mesh->name.empty() ? "prop" : mesh->name);
    go->transform().SetPositionAndRotation(pos, math::Euler(0, yaw, 0));
    go->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(mat);
    r->isStatic = isStatic;
    // Counted at every placing, though the mesh is shared: a tree has 32 triangles in its trunk
    // and 3 * 520 in its crown, and 30 trees add 47,760.
    out.triangles += static_cast<int>(mesh->triangleCount());
    ++out.objects;
    return r;
}

}  // namespace

StreetScene BuildStreet(Runtime& rt) {
    StreetScene out;
    auto& st = rt.Statics<Street>();
    // Clears what an earlier build left; otherwise its scooters and lamps would stay in the lists
    // ahead of the new ones and throw off the index that AnimateStreet places scooters by.
    st = {};
    st.lit = Lit();
    st.windows = Lit();
    st.windows->shader = ShaderKind::Emissive;
    st.glass = Lit();
    st.glass->blend = BlendMode::Transparent;
    st.glass->renderQueue = 3000;
    st.glass->color = Color(0.75f, 0.9f, 1.0f, 0.35f);
    st.bulb = Lit();
    st.bulb->shader = ShaderKind::Emissive;

    ShapeBuilder b;
    // The ground in 20 m pieces, so that each is culled and lit by the lamps near it.
    for (int seg = 0; seg < 10; ++seg) {
        // The centres run from -30 to 150, so the pieces join into a road from z = -40 to 160 with
        // its surface at y = 0.
        const float z = float(seg) * 20.0f - 30;
        Place(b.Box({0, -0.1f, 0}, {14, 0.2f, 20}, kAsphalt).Build(), st.lit, {0, 0, z}, 0, true, out);
        for (float side : {-1.0f, 1.0f}) {
            Place(b.Box({side * 7.5f, 0.075f, 0}, {1, 0.15f, 20}, kKerb).Build(), st.lit, {0, 0, z}, 0, true, out);
            Place(b.Box({side * 40, -0.05f, 0}, {52, 0.1f, 20}, kGrass).Build(), st.lit, {0, 0, z}, 0, true, out);
        }
    }
    // The dashes reach 1 cm above the road's surface, so their tops do not coincide with it.
    MeshRef dash = b.Box({0, 0.005f, 0}, {0.15f, 0.01f, 1.5f}, Color::Hex(0xE8E4D8)).Build();
    for (int i = 0; i < 40; ++i) Place(dash, st.lit, {0, 0, float(i) * 4.0f - 4}, 0, true, out);
    // A volcano closing the view.
    Place(b.Cylinder({0, 0, 0}, 90, 9, 55, 24, Color::Hex(0x5A6658)).Build(), st.lit, {-30, 0, 190}, 0, true, out);

    const Color walls[] = {kMint, kApricot, kSky, kCream};
    MeshRef houseBody[4], roof = b.Gable({0, 3.2f, 0}, {6.4f, 0, 6.8f}, 1.6f, kTerracotta).Build();
    for (int i = 0; i < 4; ++i) houseBody[i] = b.Box({0, 1.6f, 0}, {5.6f, 3.2f, 5.6f}, walls[i]).Build();
    MeshRef door = b.Box({0, 1.05f, 0}, {1.0f, 2.1f, 0.08f}, kWood).Build();
    MeshRef window = b.Box({0, 1.7f, 0}, {1.1f, 0.9f, 0.06f}, kGlass).Build();
    MeshRef awning = b.Box({0, 2.5f, 0}, {3.0f, 0.05f, 1.2f}, Color::White()).Build();
    for (int i = 0; i < 15; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // A wall stands 2.8 from the house's middle, and 0.04 more is half the door's
            // thickness, so the door's back touches the wall: on the right x is 11 and face 8.16.
            const float z = float(i) * 8.0f, x = side * 11.0f, face = x - side * 2.84f;
            const float yaw = side > 0 ? 180 : 0;  // doors face the street
            // Even rows take colours 0 and 1, odd rows 2 and 3, so a house differs both from the
            // one opposite and from its neighbours.
            Place(houseBody[(i * 2 + int(side > 0)) % 4], st.lit, {x, 0, z}, 0, true, out);
            // The quarter turn brings the ridge, modelled along x, in line with the street; the
            // roof then overhangs the walls by 0.6 at front and back and 0.4 at the ends.
            Place(roof, st.lit, {x, 0, z}, 90, true, out);
            Place(door, st.lit, {face, 0, z - 1.2f}, yaw + 90, true, out);
            Place(window, st.windows, {face, 0, z + 1.2f}, yaw + 90, true, out);
            if (i % 3 == 0) Place(awning, st.glass, {face - side * 0.6f, 0, z}, 90, true, out);
        }
    MeshRef tree = b.Cylinder({0, 0, 0}, 0.22f, 0.16f, 4.2f, 8, kTrunk)
                       .Sphere({0, 4.6f, 0}, {1.6f, 1.0f, 1.6f}, 20, 14, kLeaf)
                       .Sphere({0.9f, 4.0f, 0.4f}, {1.1f, 0.8f, 1.1f}, 20, 14, kLeafDark)
                       .Sphere({-0.7f, 4.2f, -0.6f}, {1.0f, 0.8f, 1.0f}, 20, 14, kLeaf)
                       .Build();
    for (int i = 0; i < 30; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        // i / 2 is a whole number, so trees come in pairs across the road, at z = 4, 12, 20 and so
        // on, midway between houses. Pairs alternate between 9.6 and 16.5 from the middle.
        Place(tree, st.lit, {side * (i % 4 < 2 ? 9.6f : 16.5f), 0, float(i / 2) * 8.0f + 4}, float(i * 37), true, out);
    }
    MeshRef stools[2] = {b.Cylinder({0, 0, 0}, 0.2f, 0.16f, 0.45f, 16, kRed).Build(),
                         b.Cylinder({0, 0, 0}, 0.2f, 0.16f, 0.45f, 16, kBlue).Build()};
    for (int i = 0; i < 60; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        auto* s = Place(stools[i % 2], st.lit, {side * (8.6f + float(i % 3) * 0.5f), 0, float(i) * 2.0f + 0.5f}, 0,
                        false, out);
        s->blobShadow = true;
    }
    MeshRef post =
        b.Cylinder({0, 0, 0}, 0.07f, 0.05f, 4.2f, 8, kSteel).Box({0.4f, 4.2f, 0}, {0.9f, 0.06f, 0.06f}, kSteel).Build();
    MeshRef lampHead = b.Sphere({0, 0, 0}, {0.2f, 0.14f, 0.2f}, 12, 8, kWarm).Build();
    for (int i = 0; i < 8; ++i) {
        float side = i % 2 ? 1.0f : -1.0f, z = float(i) * 12.0f + 4;
        // The arm is modelled towards +x, so posts on the right are turned half round to hold it
        // over the road; the head hangs 0.4 in from the post, under the arm.
        Place(post, st.lit, {side * 6.8f, 0, z}, side > 0 ? 180 : 0, true, out);
        auto* head = Place(lampHead, st.bulb, {side * 6.4f, 4.1f, z}, 0, true, out);
        head->castShadows = false;
        auto* l = head->gameObject().AddComponent<Light>();
        l->type = LightType::Point;
        l->color = kWarm;
        l->range = 9;
        // Holds only until SetTimeOfDay, called at the end of BuildStreet, sets every lamp in
        // st.lamps.
        l->intensity = 1.2f;
        st.lamps.push_back(l);
    }
    MeshRef scooter = b.Box({0, 0.55f, 0}, {0.35f, 0.45f, 1.3f}, kRed)
                          .Box({0, 0.95f, 0.5f}, {0.5f, 0.06f, 0.06f}, kSteel)
                          .Cylinder({-0.04f, 0, 0.55f}, 0.25f, 0.25f, 0.08f, 16, Color::Hex(0x202020))
                          .Cylinder({-0.04f, 0, -0.55f}, 0.25f, 0.25f, 0.08f, 16, Color::Hex(0x202020))
                          .Build();
    for (int i = 0; i < 10; ++i) {
        // The same start as AnimateStreet works out for t = 0; change both together, or the
        // scooters jump on the first animated frame.
        auto* s = Place(scooter, st.lit, {float(i % 2 ? 2 : -2), 0.25f, float(i) * 9.0f + 6}, 0, false, out);
        s->blobShadow = true;
        st.scooters.push_back(&s->transform());
    }

    GameObject* sunGo = GameObject::Create("sun");
    st.sun = sunGo->AddComponent<Light>();
    st.sun->type = LightType::Directional;
    st.sun->shadows = true;
    rt.Service<RenderSettings>().sun = Ref<Light>(st.sun);

    GameObject* camGo = GameObject::Create("camera");
    camGo->transform().SetPositionAndRotation({1.5f, 1.7f, -6}, math::Euler(4, -6, 0));
    auto* cam = camGo->AddComponent<Camera>();
    cam->isMain = true;
    // Has to follow the sun, lamps and materials, since it writes to all of them; the street
    // starts by day.
    SetTimeOfDay(rt, 0);
    return out;
}

void SetTimeOfDay(Runtime& rt, float night) {
    auto& st = rt.Statics<Street>();
    auto& s = rt.Service<RenderSettings>();
    s.skyboxBlend = night;
    s.ambientSky = Lerp(Color::Hex(0xA8C8E8), Color::Hex(0x3A4E84), night);
    s.ambientEquator = Lerp(Color::Hex(0x9A9488), Color::Hex(0x2A3660), night);
    s.ambientGround = Lerp(Color::Hex(0x6E6250), Color::Hex(0x1A2036), night);
    s.ambientIntensity = 0.9f;
    s.fogStart = 30;
    s.fogEnd = 200;
    // The sun's angle and strength switch over past 0.5, while the colours and lamps blend: at
    // exactly 0.5 the sun still has its day angle of 48 and strength of 0.85, but lamps are at
    // 1.25.
    st.sun->transform().SetEulerAngles(Vector3(night > 0.5f ? 35 : 48, -47.651f, -20.793f));
    st.sun->color = Lerp(Color::Hex(0xFFF2DC), Color::Hex(0x7080B0), night);
    st.sun->intensity = night > 0.5f ? 0.35f : 0.85f;
    st.windows->emission = Lerp(Color::Black(), Color::Hex(0xE0A050), night);
    st.windows->color = Lerp(kGlass, Color::Hex(0xFFD890), night);
    st.bulb->emission = Lerp(Color::Hex(0x604830), Color::Hex(0xFFC070), night);
    for (Light* l : st.lamps) l->intensity = math::Lerp(0.3f, 2.2f, night);
}

void AnimateStreet(Runtime& rt, float t) {
    auto& st = rt.Statics<Street>();
    for (std::size_t i = 0; i < st.scooters.size(); ++i) {
        Transform* s = st.scooters[i];
        Vector3 p = s->position();
        // Worked out from t and not added up frame by frame, so uneven frames cause no drift.
        // Scooter 1 starts at 15 and rides at 3 a second: at t = 5 it is at 30, and at t = 7 it
        // has wrapped to 16.
        p.z = float(i) * 9.0f + 6 + std::fmod(t * (2.0f + float(i % 3)), 20.0f);
        s->SetPosition(p);
    }
    auto& q = rt.Service<DrawQueue>();
    ParticleBatch smoke;
    for (int i = 0; i < 40; ++i) {
        // k is a puff's age from 0 to 1, over about 3.3 seconds, with the 40 puffs spread evenly
        // along it. Opacity falls to nothing as k nears 1, which hides the jump back to the
        // bottom.
        float k = std::fmod(t * 0.3f + float(i) / 40.0f, 1.0f);
        smoke.quads.push_back({{-8.4f + std::sin(float(i)) * 0.3f * k, 1.2f + k * 3.0f, 14 + std::cos(float(i)) * 0.3f},
                               0.4f + k * 0.8f,
                               float(i * 23),
                               Color(0.9f, 0.9f, 0.92f, 0.5f * (1 - k))});
    }
    q.particles.push_back(std::move(smoke));
    // A HUD: a money bar, a hotbar of slots and a prompt.
    UiBatch hud;
    auto rect = [&](float x, float y, float w, float h, Color c) {
        auto base = static_cast<std::uint32_t>(hud.vertices.size());
        hud.vertices.push_back({{x, y}, {0, 0}, c});
        hud.vertices.push_back({{x, y + h}, {0, 1}, c});
        hud.vertices.push_back({{x + w, y + h}, {1, 1}, c});
        hud.vertices.push_back({{x + w, y}, {1, 0}, c});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) hud.indices.push_back(base + i);
    };
    rect(20, 650, 260, 50, Color(0.1f, 0.12f, 0.18f, 0.75f));
    rect(30, 660, 30, 30, Color::Hex(0xF2C230));
    for (int i = 0; i < 8; ++i) rect(400 + float(i) * 62, 20, 56, 56, Color(0.1f, 0.12f, 0.18f, i == 2 ? 0.9f : 0.6f));
    rect(1000, 100, 240, 36, Color(1, 1, 1, 0.85f));
    // Comes after the last rect, as its index count must cover them all: 11 rectangles of 6
    // indices make 66, drawn by one command.
    hud.commands.push_back({nullptr, {}, 0, static_cast<std::uint32_t>(hud.indices.size()), false});
    q.ui.push_back(std::move(hud));
}

}  // namespace kv::bench
