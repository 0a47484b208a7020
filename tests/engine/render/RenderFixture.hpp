/*
 * Builds small scenes and renders them into one off-screen target of 160 by 90 pixels. The GL
 * context is made once for the suite, and each test's render system is then initialised on it. A
 * test adds cameras, lights and boxes through the helpers, calls Draw, and examines the returned
 * image or the renderer's counts. Errors logged on the way are gathered and fail the test at its
 * end.
 */
#pragma once
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace kv::testing {

// A box of the given size around its centre, faces wound clockwise as seen from outside.
inline MeshRef BoxMesh(Vector3 size, Color color = Color::White()) {
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    // Each row holds a face's normal n and two edges u and v with u cross v equal to n. That order
    // gives all six faces the same winding; swapping u and v in a row would turn that face inside
    // out.
    const Vector3 axes[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const auto& f : axes) {
        const Vector3 n = f[0], u = f[1], v = f[2];
        const auto base = static_cast<std::uint32_t>(m->vertices.size());
        const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // For a unit box, corner (-1, -1) of the +x face gives (1, -1, -1) * 0.5 = (0.5, -0.5,
        // -0.5) with texture coordinates (0, 0). Faces share no vertices, since their normals
        // differ.
        for (Vector2 c : corners) m->vertices.push_back({(n + u * c.x + v * c.y) * h, n, (c + 1.0f) * 0.5f, color});
        // Six indices a face, +x first, so cutting the list to six leaves the +x face alone.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->submeshes[0].push_back(base + i);
    }
    m->RecalculateBounds();
    return m;
}

inline MaterialRef MakeMaterial(Color c, ShaderKind shader = ShaderKind::Lit) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->shader = shader;
    return m;
}

// Each call builds a new mesh, so a test may edit one box's mesh without changing another's; the
// material stays shared with whoever else holds it.
inline MeshRenderer* AddBox(Vector3 pos, Vector3 size, MaterialRef mat) {
    GameObject* go = GameObject::Create("box");
    go->transform().SetPosition(pos);
    go->AddComponent<MeshFilter>()->mesh = BoxMesh(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(mat));
    return r;
}

inline int Channel(const Image& img, int x, int y, int c) { return img.at(x, y)[c]; }

// One small headless target for the whole suite; each test gets its own Runtime and renderer.
class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before the context is made to have an effect on it. The final 0 keeps a value
        // already set in the environment.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        std::string error;
        // The suite owns the released pointer until TearDownTestSuite deletes it.
        gl_ = HeadlessGl::Create(kWidth, kHeight, &error).release();
        ASSERT_NE(gl_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete gl_;
        gl_ = nullptr;
    }
    void SetUp() override {
        // Ends the set-up here if no context could be made, before the pointer is used.
        ASSERT_NE(gl_, nullptr);
        gl_->MakeCurrent();
        rt_.Statics<Screen>() = {kWidth, kHeight};  // cameras measure pixels before the first frame too
        renderer_ = &rt_.Service<RenderSystem>();
        std::string error;
        ASSERT_TRUE(renderer_->Initialize(&error)) << error;
        // Initialize reports failure through its own string; from here on, logged errors are
        // collected for TearDown.
        rt_.SetLogSink([this](LogLevel l, std::string_view m) {
            if (l == LogLevel::Error) errors_ += std::string(m) + "\n";
        });
    }
    void TearDown() override { EXPECT_EQ(errors_, ""); }

    // A camera 6 m back in the dark: no ambient, no fog, a black sky; only lamps light the scene.
    Camera* AddDarkStage() {
        auto& s = rt_.Service<RenderSettings>();
        s.ambientSky = s.ambientEquator = s.ambientGround = Color::Black();
        s.fog = false;
        Camera* cam = AddCamera({0, 0, -6});
        cam->clear = CameraClear::SolidColor;
        cam->backgroundColor = Color::Black();
        return cam;
    }
    Camera* AddCamera(Vector3 pos, Vector3 euler = {0, 0, 0}) {
        GameObject* go = GameObject::Create("camera");
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        auto* c = go->AddComponent<Camera>();
        // Each camera made here is marked as main, so a test that adds a second one has to clear
        // the flag on it.
        c->isMain = true;
        return c;
    }
    Light* AddSun(Vector3 euler = {50, 30, 0}, Color color = Color::White()) {
        GameObject* go = GameObject::Create("sun");
        go->transform().SetEulerAngles(euler);
        auto* l = go->AddComponent<Light>();
        l->type = LightType::Directional;
        l->color = color;
        rt_.Service<RenderSettings>().sun = Ref<Light>(l);
        return l;
    }
    Image Draw() {
        renderer_->Render(kWidth, kHeight);
        Image img = renderer_->ReadPixels(kWidth, kHeight);
        // With this variable set, the picture is saved under the test's name; later draws in the
        // same test go to the same file name.
        if (const char* dir = std::getenv("KV_RENDER_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            img.WritePng(std::string(dir) + "/" + info->name() + ".png");
        }
        return img;
    }

    static constexpr int kWidth = 160, kHeight = 90;
    // Static because the suite's set-up is static and the context has to outlast the fixture
    // object of each test.
    static inline HeadlessGl* gl_ = nullptr;
    Runtime rt_{3};
    RenderSystem* renderer_ = nullptr;
    std::string errors_;
};

}  // namespace kv::testing
