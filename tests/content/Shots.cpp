// Renders the street corner headless from a few places, by day and at night, into PNG files:
// content_shots OUTPUT_DIR [WIDTH HEIGHT]
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// One picture to take: the name starts the file name, the camera stands at eye and looks at
// target, both in world space.
struct View {
    const char* name;
    kv::Vector3 eye;
    kv::Vector3 target;
    bool wallUnlocked = false;  // the second room opened
};

}  // namespace

// Sets up in a fixed order: GL context, runtime and content, scene, people, mesh tally, renderer,
// camera. Then it draws every view at each of four hours. It returns 2 for missing arguments, 1
// when the set-up fails or the runtime has counted errors, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: content_shots OUTPUT_DIR [WIDTH HEIGHT] [quality 0|1]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // The size counts only when both numbers are given: with a width alone argc is 3 and the
    // pictures stay 960 by 540.
    const int w = argc > 3 ? std::atoi(argv[2]) : 960, h = argc > 3 ? std::atoi(argv[3]) : 540;
    // The quality is the fourth argument, so it can only be given after a width and a height.
    const int quality = argc > 4 ? std::atoi(argv[4]) : 0;
    std::filesystem::create_directories(out);
    // Asks Mesa for its software rasteriser, and must come before the context is made. The last 0
    // keeps a value already set in the environment, so a caller can still choose the hardware.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    std::string error;
    auto gl = kv::HeadlessGl::Create(w, h, &error);
    if (!gl) {
        std::fprintf(stderr, "no GL: %s\n", error.c_str());
        return 1;
    }
    kv::Runtime rt(1);
    if (!kav::content::RegisterContent(rt)) return 1;
    rt.LoadScene("street");
    // Until the cafe has loaded its loader covers the view; the pictures are of the place, without the HUD.
    for (int i = 0; i < 120; ++i) rt.Frame(1.0f / 60.0f);
    // Switched off only after the 120 frames, two seconds of game time, in which the cafe loads.
    if (kv::GameObject* hud = rt.Find("Street/HUD")) hud->SetActive(false);
    // People standing about, to see the rig and its outfits beside the buildings.
    const struct {
        // Template path, floor position and turn about the vertical axis in degrees. The views
        // named people and faces aim at fixed points among the group near z = 5, so move those
        // views along with these positions.
        const char* path;
        kv::Vector3 at;
        float yaw;
    } people[]{{"Characters/Customer", {-1.2f, 0, 4.9f}, 200}, {"Characters/Schoolkid", {-0.3f, 0, 5.0f}, 160},
               {"Characters/Guard", {-3.6f, 0, 5.6f}, 180},    {"Characters/Mother", {1.4f, 0, 5.3f}, 220},
               {"Characters/RichMan", {2.6f, 0, 5.0f}, 170},   {"Characters/ChildCustomer", {-4.6f, 0, 9.5f}, 120},
               {"Characters/Customer", {-3.4f, 0, 10.9f}, 0}};
    for (const auto& p : people)
        kv::Instantiate(rt.resources().LoadTemplate(p.path), p.at, kv::math::Euler(0, p.yaw, 0));
    // The heaviest meshes, to know where the triangle budget goes.
    {
        // Runs after the people are placed, so their meshes are in the tally too.
        std::vector<kv::MeshRenderer*> all;
        for (kv::GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(all);
        // Keyed by mesh name; the pair holds the triangles of one copy and the number of renderers
        // that use it.
        std::map<std::string, std::pair<std::size_t, int>> byMesh;
        // Renderers without a mesh filter, or whose filter has no mesh, are left out.
        for (kv::MeshRenderer* r : all)
            if (auto* f = r->GetComponent<kv::MeshFilter>(); f && f->mesh) {
                auto& e = byMesh[f->mesh->name];
                e.first = f->mesh->triangleCount();
                ++e.second;
            }
        std::vector<std::pair<std::size_t, std::string>> heavy;
        // The total is triangles times uses: a mesh of 500 triangles on 7 renderers counts as
        // 3500. The total comes first in the pair, so the sort below orders by it and uses the
        // name only for ties.
        for (const auto& [name, e] : byMesh) heavy.push_back({e.first * std::size_t(e.second), name});
        // Sorting through reverse iterators puts the largest total first.
        std::sort(heavy.rbegin(), heavy.rend());
        // Prints 14 lines at most, or fewer when there are fewer meshes.
        for (std::size_t i = 0; i < std::min<std::size_t>(heavy.size(), 14); ++i)
            std::printf("%8zu triangles in %s\n", heavy[i].first, heavy[i].second.c_str());
    }
    auto& rs = rt.Service<kv::RenderSettings>();
    // Any non-zero number selects High; the default of 0 gives Low.
    rs.quality = quality ? kv::QualityLevel::High : kv::QualityLevel::Low;
    auto& renderer = rt.Service<kv::RenderSystem>();
    // Needs the GL context made above. On failure the reason is left in error.
    if (!renderer.Initialize(&error)) {
        std::fprintf(stderr, "renderer: %s\n", error.c_str());
        return 1;
    }
    kv::GameObject* camObj = kv::GameObject::Create("ShotCamera");
    auto* cam = camObj->AddComponent<kv::Camera>();
    // Marks this camera as the main one, the view the renderer is to draw from.
    cam->isMain = true;
    cam->fieldOfView = 62;

    using kav::content::StreetSpot;
    // Eye height. Spots are points on the map, so adding this lifts a camera 1.6 m above one; a
    // few views leave it out and give their own height.
    const kv::Vector3 eye{0, 1.6f, 0};
    // Most views are offsets from named spots and follow when a spot moves. Those with bare
    // coordinates, such as yard or fields_and_volcano, stay where they are and need changing by
    // hand. A trailing true asks for the opened second room.
    const View views[]{
        {"street_from_start", StreetSpot("PlayerStart").position + eye + kv::Vector3(0, 0, -4.5f),
         StreetSpot("CafeDoor").position + kv::Vector3(2.5f, 1.8f, 2)},
        {"street_east", StreetSpot("StreetWest").position + eye + kv::Vector3(6, 0, 0),
         StreetSpot("StreetEast").position + kv::Vector3(0, 2, 0)},
        {"street_west", StreetSpot("StreetEast").position + eye + kv::Vector3(-4, 0, 3),
         StreetSpot("StreetWest").position + kv::Vector3(0, 2, 2)},
        {"across_to_cafe", StreetSpot("BusStopAcross").position + eye,
         StreetSpot("Cafe").position + kv::Vector3(0, 2.2f, 0)},
        {"cafe_inside", StreetSpot("CafeDoor").position + eye + kv::Vector3(0.3f, 0, 0.6f),
         StreetSpot("FirstSeat").position + kv::Vector3(2.0f, 0.9f, 0)},
        {"cafe_door", StreetSpot("CafeDoor").position + eye + kv::Vector3(1.3f, 0, -3.2f),
         StreetSpot("CafeDoor").position + kv::Vector3(0, 1.1f, 0.4f)},
        {"cafe_door_inside", StreetSpot("CafeDoor").position + eye + kv::Vector3(1.6f, 0, 3.6f),
         StreetSpot("CafeDoor").position + kv::Vector3(-0.3f, 1.0f, 0)},
        {"operator_desk", StreetSpot("OperatorDesk").position + eye + kv::Vector3(-2.2f, 0, -1.6f),
         StreetSpot("OperatorDesk").position + kv::Vector3(0, 0.8f, 0)},
        {"pc_seat", StreetSpot("FirstSeat").position + kv::Vector3(0.6f, 1.5f, -1.8f),
         StreetSpot("FirstSeat").position + kv::Vector3(0, 0.8f, 0)},
        {"fields_and_volcano", kv::Vector3(-4, 1.7f, 19), kv::Vector3(30, 10, 200)},
        {"people", kv::Vector3(0.2f, 1.5f, 1.6f), kv::Vector3(-0.6f, 1.0f, 5.2f)},
        {"operator_view", StreetSpot("OperatorDesk").position + kv::Vector3(0.75f, 1.2f, 0),
         StreetSpot("CafeDoor").position + kv::Vector3(0, 1.1f, 0.5f)},
        {"faces", kv::Vector3(-0.6f, 1.45f, 3.3f), kv::Vector3(-0.6f, 1.2f, 5.2f)},
        {"meatball_cart", StreetSpot("MeatballCart").position + kv::Vector3(-2.2f, 1.5f, -2.4f),
         StreetSpot("MeatballCart").position + kv::Vector3(0, 0.9f, 0)},
        {"yard", kv::Vector3(-6.0f, 1.6f, 4.6f), kv::Vector3(-8.0f, 1.2f, 10.0f)},
        {"behind_the_cafe", kv::Vector3(-9, 1.7f, 24), kv::Vector3(0, 2, 10)},
        {"depot_from_cafe", StreetSpot("CafeDoor").position + eye + kv::Vector3(0.5f, 0, -2.0f),
         StreetSpot("Depot").position + kv::Vector3(0, 1.6f, -2.0f)},
        {"depot_inside", StreetSpot("Depot").position + eye + kv::Vector3(-1.0f, 0.3f, 0.8f),
         StreetSpot("DepotDrop3").position + kv::Vector3(0.6f, 0.2f, 0)},
        {"recycle_yard", StreetSpot("RecycleYardGate").position + eye + kv::Vector3(-2.0f, 0.4f, 3.0f),
         StreetSpot("RecycleYard").position + kv::Vector3(0, 0.8f, 0)},
        {"trash_area", StreetSpot("TrashArea").position + eye + kv::Vector3(0.4f, 0.2f, -3.6f),
         StreetSpot("TrashArea").position + kv::Vector3(0, 0.6f, 0)},
        {"lane_to_square", StreetSpot("LaneWest").position + eye + kv::Vector3(2.5f, 0, -3.0f),
         StreetSpot("Square").position + kv::Vector3(0, 3, 0)},
        {"square", StreetSpot("Square").position + eye + kv::Vector3(9, 0, -8),
         StreetSpot("Square").position + kv::Vector3(0, 3, 0)},
        {"alien_alley", StreetSpot("LaneEast").position + eye + kv::Vector3(0.5f, 0, 14),
         StreetSpot("AlienAlley").position + kv::Vector3(8, 3, 2)},
        {"outskirts", StreetSpot("BackLane").position + eye + kv::Vector3(0, 0, 4),
         StreetSpot("WishingWell").position + kv::Vector3(0, 2, 0)},
        {"village_gate", StreetSpot("StreetWest").position + eye + kv::Vector3(2, 0, 1.5f), kv::Vector3(-36, 4, 0)},
        {"second_room", StreetSpot("SecondRoom").position + eye + kv::Vector3(3.5f, 0, 1.8f),
         StreetSpot("SecondRoomWall").position + kv::Vector3(-2.0f, 1.0f, 0)},
        {"opened_second_room", StreetSpot("SecondRoom").position + eye + kv::Vector3(-2.5f, 0, -1.5f),
         StreetSpot("SecondRoom").position + kv::Vector3(3.0f, 0.6f, 1.5f), true},
        {"household_stalls", StreetSpot("HouseholdStall1").position + eye + kv::Vector3(1.0f, 0, -2.8f),
         StreetSpot("HouseholdStall1").position + kv::Vector3(1.0f, 0.9f, 1.0f)},
        {"arch_from_second_room", StreetSpot("SecondRoom").position + eye + kv::Vector3(1.0f, 0, 1.5f),
         StreetSpot("SecondRoomWall").position + kv::Vector3(-1.0f, 1.6f, 0), true},
    };
    kv::Transform& cafe = rt.Find("Street/Cafe")->transform();
    // Either of these two may be missing from the cafe, so both are tested before use in the loop.
    kv::Transform* unlockWall = cafe.Find("UnlockWallKavelo");
    kv::Transform* unlockLamp = cafe.Find("UnlockLampu");
    // The time is in hours with a decimal fraction: 7.5 is half past seven and 17.4 is 17:24. The
    // suffix keeps the pictures of one view apart.
    struct Hour {
        float at;
        const char* suffix;
    };
    // Hours are the outer loop, so the light is set once and then shared by all views of that
    // hour.
    for (Hour hour : {Hour{7.5f, "_morning"}, Hour{kav::content::kNoon, "_day"}, Hour{17.4f, "_dusk"},
                      Hour{kav::content::kLateEvening, "_night"}}) {
        kav::content::SetTimeOfDay(hour.at);
        for (const View& v : views) {
            // Wall and lamp are opposites, and both are set for every view, not only for the
            // opened ones. Otherwise the last view, which opens the room, would leave it open for
            // the first view of the next hour.
            if (unlockWall) unlockWall->gameObject().SetActive(!v.wallUnlocked);
            if (unlockLamp) unlockLamp->gameObject().SetActive(v.wallUnlocked);
            camObj->transform().SetPosition(v.eye);
            camObj->transform().LookAt(v.target);
            // One frame lets the scene take in the new camera and wall state before drawing. It
            // also moves game time on, so the people are not in exactly the same pose in every
            // picture.
            rt.Frame(1.0f / 60.0f);
            renderer.Render(w, h);
            // Waits for the drawing to be done before the pixels are read.
            gl->Finish();
            // For example, the view square at dusk goes to square_dusk.png in the output
            // directory.
            const std::string file = (out / (std::string(v.name) + hour.suffix + ".png")).string();
            // A picture that cannot be written is reported and the run goes on with the next one.
            if (!renderer.ReadPixels(w, h).WritePng(file)) std::fprintf(stderr, "cannot write %s\n", file.c_str());
            // The figures belong to the Render call just made, so they are printed before the next
            // view replaces them.
            const auto& st = renderer.stats();
            std::printf("%-28s %6d draws %8d triangles %6d culled\n", file.c_str() + out.string().size() + 1,
                        st.drawCalls, st.triangles, st.culled);
        }
    }
    // The exit code comes from the errors the runtime has counted over the whole run, so a script
    // can use it as a check.
    return rt.errorCount() == 0 ? 0 : 1;
}
