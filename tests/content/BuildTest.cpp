/*
 * Builds the registered content inside a real runtime and inspects what comes out: scenes are
 * loaded and stepped, templates are instantiated, and the resulting objects are compared with
 * expected names, bones, lights and pixels. RegisterContent comes first in each test, since scenes
 * and templates are then looked up by name. Errors logged on the way gather in the fixture's list,
 * which the tests on good data can check at their end. ExpectWellFormed is the mesh and solid
 * check shared by the scene and template tests. The last test turns this round: it registers a
 * damaged copy of the data and expects one error and no scene.
 */
#include "content/Content.hpp"
#include "content/characters/Blink.hpp"
#include "content/kit/Solids.hpp"
#include "content/places/BuildDemoScene.hpp"
#include "content/places/Cafe.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/MainMenuScene.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/menus/MainMenuScript.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kav::content;
using kv::GameObject;

namespace {

// GoogleTest makes a new fixture object for each test, so neither the runtime nor the list of
// errors carries over from one test to the next.
class ContentBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // The message arrives as a view, so emplace_back copies it into a string of its own.
        // Levels other than Error are dropped and cannot fail a test.
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
    }
    kv::Runtime rt{5};
    std::vector<std::string> errors;
};

// Every drawn part has triangles and a material for each of its slots; every solid has a size,
// and loose items a mass.
void ExpectWellFormed(GameObject& root) {
    std::vector<kv::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    for (kv::MeshRenderer* r : renderers) {
        SCOPED_TRACE(r->gameObject().name());
        kv::MeshFilter* f = r->GetComponent<kv::MeshFilter>();
        // The lines below read through the mesh, so a missing one has to stop here. ASSERT leaves
        // this helper alone: the calling test goes on with its next check.
        ASSERT_TRUE(f && f->mesh);
        EXPECT_GT(f->mesh->triangleCount(), 0u);
        // Spare materials are allowed, missing ones are not: with two submeshes, three materials
        // pass and one stops the check.
        ASSERT_GE(r->sharedMaterials.size(), f->mesh->submeshes.size());
        for (const auto& m : r->sharedMaterials) EXPECT_NE(m, nullptr);
        // Each submesh is a list of indices into one shared vertex array, so with 24 vertices the
        // highest valid index is 23.
        for (const auto& list : f->mesh->submeshes)
            for (std::uint32_t i : list) ASSERT_LT(i, f->mesh->vertices.size());
    }
    std::vector<Solids*> solids;
    root.GetComponentsInChildren(solids, true);
    for (Solids* s : solids) {
        SCOPED_TRACE(s->gameObject().name());
        EXPECT_FALSE(s->boxes.empty());
        // One flat side is enough to fail: a box of 2 by 0 by 1 has the product 0.
        for (const SolidBox& b : s->boxes) EXPECT_GT(b.size.x * b.size.y * b.size.z, 0.0f);
        // Solids of other kinds may leave their mass at zero.
        if (s->kind == SolidKind::SmallDynamic) {
            EXPECT_GT(s->mass, 0.0f);
        }
    }
}

// The scenes are loaded one after another into the same runtime. The checks after the loop
// therefore work on the scene loaded last, and need its Street to hold the spots, the cafe and the
// sign.
TEST_F(ContentBuild, EverySceneBuildsWithItsSpotsLightsAndLook) {
    auto index = RegisterContent(rt);
    ASSERT_TRUE(index.has_value());
    // With an empty index the loop would check nothing and the test would still pass.
    ASSERT_FALSE(index->scenes.empty());
    for (const std::string& name : index->scenes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rt.LoadScene(name).valid());
        // One frame at 60 per second lets first-frame work happen before the objects are read.
        rt.Frame(1.0f / 60.0f);
        // The place, then the player standing in it, or the menu's camera and screen over it.
        const auto roots = rt.RootObjects(rt.activeScene());
        std::vector<std::string> names;
        for (const kv::GameObject* r : roots) names.push_back(r->name());
        const bool menu = name == kMainMenuScene;
        const std::vector<std::string> expected =
            menu                      ? std::vector<std::string>{"Street", "MenuCamera", "MainMenu", "CloudPopups"}
            : name == kBuildDemoScene ? std::vector<std::string>{"Street", "Player", "BuildMenu"}
                                      : std::vector<std::string>{"Street", "Player"};
        // The whole list is compared, so an extra root object or a changed order fails as well as
        // a missing one.
        EXPECT_EQ(names, expected);
        ASSERT_FALSE(roots.empty());
        // Of the root objects, just the first, the Street, gets the full mesh check.
        ExpectWellFormed(*roots[0]);
        // ExpectWellFormed finds nothing wrong with an object that has no renderers, so at least
        // one is asked for here.
        EXPECT_NE(roots[0]->GetComponentInChildren<kv::MeshRenderer>(), nullptr);
        // This works in both directions: the menu's instance must exist in the menu scene and must
        // be gone once another scene has replaced it.
        EXPECT_EQ(kav::MainMenuScript::HasInstance(), menu);
    }
    // The streamed part is evaluated only when the check fails, and then the list has a first
    // element to show.
    EXPECT_TRUE(errors.empty()) << errors.front();

    for (const Spot& s : StreetSpots()) EXPECT_NE(rt.Find("Street/Spots/" + std::string(s.name)), nullptr) << s.name;
    // The wall unlock's two objects: the wall stands, the second room's lamp waits switched off.
    const kv::Transform& cafe = rt.Find("Street/Cafe")->transform();
    ASSERT_TRUE(cafe.Find("UnlockWallKavelo") && cafe.Find("UnlockLampu"));
    EXPECT_TRUE(cafe.Find("UnlockWallKavelo")->gameObject().activeSelf());
    EXPECT_FALSE(cafe.Find("UnlockLampu")->gameObject().activeSelf());

    // Naming the cafe letters its sign afresh.
    auto* sign = rt.Find("Street/Cafe/NameSign")->GetComponent<kv::MeshRenderer>();
    // The old texture is held across the repaint because its pixels are read again afterwards.
    const kv::TextureRef before = sign->sharedMaterial()->mainTexture;
    ASSERT_TRUE(PaintCafeName("WARNET BUDI"));
    EXPECT_NE(sign->sharedMaterial()->mainTexture, before);
    // A new texture object could still carry the old picture, so the pixels are compared too.
    EXPECT_NE(sign->sharedMaterial()->mainTexture->image().rgba, before->image().rgba);
    // However long the name, its letters stay on the board between the sign's two monitors.
    std::string longName;
    for (int i = 0; i < 12; ++i) longName += "WARNET SEJAHTERA ";
    // Both pictures are copied by value, so they outlive the texture references returned by the
    // two calls. The long name is 12 times 17 characters, 204 in all.
    const kv::Image bare = PaintCafeSign("")->image(), named = PaintCafeSign(longName)->image();
    int inside = 0, outside = 0;
    // Counts the pixels whose four bytes differ between the two signs, split by column: x = 84 and
    // x = 427 count as inside, x = 83 and x = 428 as outside. The loops run over the size of the
    // bare sign, so the named one must be at least as large.
    for (int y = 0; y < bare.height; ++y)
        for (int x = 0; x < bare.width; ++x)
            if (!std::equal(bare.at(x, y), bare.at(x, y) + 4, named.at(x, y)))
                ++(x >= 84 && x < 428 ? inside : outside);
    // Without this a sign on which no letters were drawn would pass the next check.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    // Day and night come from the clock: the sun is the settings' sun, high over the road at noon,
    // and night is blue with the lamps in the street lit.
    auto& rs = rt.Service<kv::RenderSettings>();
    ASSERT_TRUE(rs.sun);
    EXPECT_EQ(rs.skyboxBlend, 0.0f);
    ASSERT_TRUE(SetTimeOfDay(kNoon));
    // The light's forward direction points away from the sun, so its negative points towards it.
    // For a direction of length 1, a y above 0.75 means the sun stands more than about 48 degrees
    // above the horizon.
    const kv::Vector3 sunward = -rs.sun->transform().forward();
    EXPECT_GT(sunward.y, 0.75f);
    EXPECT_LT(sunward.z, -0.3f);  // from the road's side, onto the fronts of the cafe's row
    // The lights are collected once, at noon, and looked at again in the evening, so the change of
    // hour has to alter these same components and not replace them.
    std::vector<kv::Light*> lights;
    rt.Find("Street")->GetComponentsInChildren(lights, true);
    EXPECT_GE(lights.size(), 6u);
    ASSERT_TRUE(SetTimeOfDay(kLateEvening));
    EXPECT_EQ(rs.skyboxBlend, 1.0f);
    EXPECT_GT(rs.ambientSky.b, rs.ambientSky.r);
    // The lamp under UnlockLampu is left out because its object was just seen switched off. The
    // parent is read without a null check, so a point light must hang below some other object.
    for (kv::Light* l : lights)
        if (l->type == kv::LightType::Point && l->transform().parent()->gameObject().name() != "UnlockLampu") {
            EXPECT_TRUE(l->isActiveAndEnabled()) << l->gameObject().name();
            EXPECT_GT(l->intensity, 0.5f) << l->gameObject().name();
        }
}

TEST_F(ContentBuild, LooseThingsSettleWhereTheyWerePut) {
    ASSERT_TRUE(RegisterContent(rt).has_value());
    ASSERT_TRUE(rt.LoadScene("street").valid());
    std::vector<Solids*> solids;
    rt.Find("Street")->GetComponentsInChildren(solids);
    // Start positions are stored by value before the first frame runs, so later movement cannot
    // change them.
    std::vector<std::pair<Solids*, kv::Vector3>> loose;
    for (Solids* s : solids)
        if (s->kind == SolidKind::SmallDynamic) loose.emplace_back(s, s->transform().position());
    // A street without loose things would otherwise pass without testing anything.
    ASSERT_GE(loose.size(), 4u);
    // 120 frames of a sixtieth of a second are two seconds of simulated time.
    for (int i = 0; i < 120; ++i) rt.Frame(1.0f / 60.0f);
    for (auto [s, start] : loose) {
        const kv::Vector3 now = s->transform().position();
        // The full distance counts, not just the fall: 4 cm down and 4 cm sideways make about 5.7
        // cm and fail.
        EXPECT_LT(kv::math::Distance(now, start), 0.05f)
            << s->gameObject().name() << " moved from " << start.y << " to " << now.y;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentBuild, EveryTemplateBuildsAndPeopleHaveTheirBones) {
    auto index = RegisterContent(rt);
    ASSERT_TRUE(index.has_value());
    ASSERT_FALSE(index->templates.empty());
    // The two lists check different things: the paths prove how the bones hang together, the names
    // prove that each bone carries a mesh.
    const char* bones[]{"Hips",       "Spine",  "Chest",      "Neck",       "Head",       "Shoulder.L", "UpperArm.L",
                        "LowerArm.L", "Hand.L", "Shoulder.R", "UpperArm.R", "LowerArm.R", "Hand.R",     "UpperLeg.L",
                        "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R"};
    const char* paths[]{"Hips",
                        "Hips/Spine",
                        "Hips/Spine/Chest",
                        "Hips/Spine/Chest/Neck",
                        "Hips/Spine/Chest/Neck/Head",
                        "Hips/Spine/Chest/Shoulder.L/UpperArm.L/LowerArm.L/Hand.L",
                        "Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R",
                        "Hips/UpperLeg.L/LowerLeg.L/Foot.L",
                        "Hips/UpperLeg.R/LowerLeg.R/Foot.R"};
    for (const std::string& path : index->templates) {
        SCOPED_TRACE(path);
        kv::TemplateRef t = rt.resources().LoadTemplate(path);
        ASSERT_NE(t, nullptr);
        GameObject* go = kv::Instantiate(t);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeInHierarchy());
        ExpectWellFormed(*go);
        // Managers are unseen and screens are drawn by the UI: neither holds a mesh.
        if (path.rfind("Managers/", 0) == 0 || path.rfind("UI/", 0) == 0 || path.rfind("Ads/", 0) == 0) continue;
        EXPECT_NE(go->GetComponentInChildren<kv::MeshRenderer>(), nullptr);
        if (path.rfind("Characters/", 0) != 0) continue;
        auto* animator = go->GetComponent<kv::Animator>();
        ASSERT_TRUE(animator && animator->controller);
        EXPECT_TRUE(animator->HasParameter("speed"));
        for (const char* p : paths) {
            kv::Transform* at = &go->transform();
            std::string rest = p;
            while (at && !rest.empty()) {
                // Walks one name at a time. For Hips/Spine the first cut is 4, so Hips is looked
                // up and Spine remains; then no slash is found, the whole rest is looked up and
                // the rest becomes empty. A missing bone makes the pointer null and ends the walk.
                const auto cut = rest.find('/');
                at = at->Find(rest.substr(0, cut));
                // The last name needs its own branch: npos + 1 wraps to 0, so substr would return
                // the same name again and the rest would never run out.
                rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
            }
            EXPECT_NE(at, nullptr) << p;
        }
        // Each bone holds its own body part; the root stands at the feet and the person at true size.
        float top = 0, bottom = 10;
        std::vector<kv::MeshRenderer*> parts;
        go->GetComponentsInChildren(parts);
        for (kv::MeshRenderer* r : parts) {
            const kv::Bounds b = r->bounds();
            // Top starts at 0 and bottom at 10 metres, so the parts of a person narrow both down
            // to the real extent.
            top = std::max(top, b.max().y);
            bottom = std::min(bottom, b.min().y);
        }
        for (const char* bone : bones) {
            std::vector<kv::MeshRenderer*> own;
            // Only a direct child of the bone counts, so a hand's mesh does not stand in for a
            // missing one on the lower arm.
            for (kv::MeshRenderer* r : parts)
                if (r->transform().parent()->gameObject().name() == bone) own.push_back(r);
            EXPECT_FALSE(own.empty()) << bone;
        }
        const bool child = path.find("Child") != std::string::npos || path.find("Schoolkid") != std::string::npos;
        EXPECT_NEAR(bottom, 0.0f, 0.02f);
        // Children may measure 1.17 to 1.33 metres and everyone else 1.62 to 1.78.
        EXPECT_NEAR(top, child ? 1.25f : 1.7f, 0.08f);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentBuild, FacesBlink) {
    auto index = RegisterContent(rt);
    ASSERT_TRUE(index.has_value());
    ASSERT_NE(kv::Instantiate(rt.resources().LoadTemplate("Characters/Customer")), nullptr);
    // The new object carries the last part of the template's path as its name, which is why the
    // search starts at Customer.
    GameObject* lidObject = rt.Find("Customer/Hips/Spine/Chest/Neck/Head/Eyelid.L");
    ASSERT_NE(lidObject, nullptr);
    // An open lid is not drawn at all.
    const kv::Renderer* lid = lidObject->GetComponent<kv::MeshRenderer>();
    ASSERT_NE(lid, nullptr);
    EXPECT_FALSE(lid->enabled());
    bool closed = false, reopened = false;
    // Waits for at most 480 frames, eight seconds, and stops as soon as a full blink has been
    // seen.
    for (int i = 0; i < 60 * 8 && !reopened; ++i) {
        rt.Frame(1.0f / 60.0f);
        if (lid->enabled()) closed = true;
        // Reopening counts only after a closed frame, so a lid that stays open throughout does not
        // pass.
        if (closed && !lid->enabled()) reopened = true;
    }
    EXPECT_TRUE(closed && reopened);
}

TEST_F(ContentBuild, BadDataStopsRegistrationWithItsFileAndLine) {
    // The process id keeps two test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kv_content_bad_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto copy = std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive;
    for (const auto& table : std::filesystem::directory_iterator(KV_SOURCE_DATA_DIR))
        if (table.path().extension() == ".yaml" || table.path().filename() == "audio")
            std::filesystem::copy(table.path(), dir / table.path().filename(), copy);
    // The real street with one colour misspelt, so that the tables that name its shops still find them.
    std::ifstream in(dir / "street.yaml");
    std::string street((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is closed before the same path is written again below.
    in.close();
    street.replace(street.find("plaster: Apricot"), 16, "plaster: Teal");
    // The temporary stream is flushed and closed at the end of this statement, before
    // RegisterContent reads the file.
    std::ofstream(dir / "street.yaml") << street;
    EXPECT_FALSE(RegisterContent(rt, dir.string()).has_value());
    // One wrong colour must give exactly one error, without follow-up errors from the tables that
    // refer to the street.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("street.yaml:4: 'Teal' is not a palette colour"), std::string::npos) << errors[0];
    // A failed registration must not leave the scene behind half registered.
    EXPECT_FALSE(rt.LoadScene("street").valid());
    std::filesystem::remove_all(dir);
}

}  // namespace
