#include "RenderFixture.hpp"

#include "engine/render/LightRoom.hpp"
#include "engine/render/UiBatch.hpp"

using namespace kv;
using namespace kv::testing;

namespace {

struct Mean {
    float r = 0, g = 0, b = 0;
    float luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

Mean Average(const Image& img, int x0, int y0, int x1, int y1) {
    Mean m;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            m.r += img.at(x, y)[0];
            m.g += img.at(x, y)[1];
            m.b += img.at(x, y)[2];
        }
    m.r /= float(n), m.g /= float(n), m.b /= float(n);
    return m;
}

}  // namespace

// Rows come back from the top: a green box high in the view lands in the first rows.
TEST_F(RenderTest, RedCubeInTheMiddleIsRedAndRowsStartAtTheTop) {
    AddSun();
    AddCamera({0, 0, -5})->clear = CameraClear::SolidColor;
    AddBox({0, 0, 0}, {1, 1, 1}, MakeMaterial(Color::Red()));
    AddBox({0, 1.6f, 0}, {4, 0.5f, 0.5f}, MakeMaterial(Color::Green(), ShaderKind::Unlit));
    Image img = Draw();
    const std::uint8_t* mid = img.at(80, 45);
    EXPECT_GT(mid[0], 150);
    EXPECT_LT(mid[1], 60);
    EXPECT_LT(mid[2], 60);
    const std::uint8_t* top = img.at(80, 20);
    EXPECT_GT(top[1], 200);
    EXPECT_LT(top[0], 40);
    EXPECT_EQ(img.at(80, 85)[0], 0x87) << "the bottom shows the background";
    EXPECT_GE(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().triangles, 24);
}

TEST_F(RenderTest, FogTintsFarObjectsTowardsItsColour) {
    auto& s = rt_.Service<RenderSettings>();
    s.fog = true;
    s.fogColor = Color::Hex(0xFF00FF);
    s.fogStart = 5;
    s.fogEnd = 60;
    AddSun();
    AddCamera({0, 0, -5})->clear = CameraClear::SolidColor;
    AddBox({-1, 0, 0}, {1.5f, 1.5f, 1.5f}, MakeMaterial(Color::White(), ShaderKind::Unlit));
    AddBox({14, 0, 40}, {12, 12, 1}, MakeMaterial(Color::White(), ShaderKind::Unlit));
    // A floor whose corners are all far off: its near part stays clear.
    AddBox({0, -2, 0}, {400, 0.1f, 400}, MakeMaterial(Color::White(), ShaderKind::Unlit));
    Image img = Draw();
    EXPECT_GT(img.at(80, 88)[1], 240) << "the floor just ahead";
    const std::uint8_t* nearPx = img.at(62, 45);
    const std::uint8_t* farPx = img.at(104, 45);
    EXPECT_GT(nearPx[1], 240) << "near is untouched";
    EXPECT_LT(farPx[1], 200) << "far loses green to the fog";
    EXPECT_GT(farPx[0], 240);
    EXPECT_GT(farPx[2], 240);
}

TEST_F(RenderTest, CullingDropsWhatIsBehindOrOnAHiddenLayer) {
    AddSun();
    Camera* cam = AddCamera({0, 0, -5});
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Color::Black();
    cam->cullingMask = ~LayerMask::Of(8);
    AddBox({0, 0, -12}, {1, 1, 1}, MakeMaterial(Color::Red()));  // behind the camera
    MeshRenderer* hidden = AddBox({0, 0, 0}, {1, 1, 1}, MakeMaterial(Color::Red()));
    hidden->gameObject().SetLayer(8);
    Image img = Draw();
    EXPECT_EQ(renderer_->stats().culled, 1);
    EXPECT_EQ(renderer_->stats().triangles, 0);
    EXPECT_EQ(img.at(80, 45)[0], 0);

    hidden->gameObject().SetLayer(0);
    img = Draw();
    EXPECT_GT(img.at(80, 45)[0], 150);
    EXPECT_EQ(renderer_->stats().triangles, 12);
}

// Things a couple of pixels across, or nearly lost in fog, are not drawn; the same thing near or large is.
TEST_F(RenderTest, SmallFarThingsAreSkipped) {
    struct Case {
        float size, distance;
        bool fog, drawn;
    } cases[] = {
        {0.1f, 20, false, false}, {0.1f, 2, false, true}, {4, 20, false, true},
        {1, 25, false, true},     {1, 25, true, false},   {1, 5, true, true},
    };
    AddCamera({0, 0, 0});
    auto& s = rt_.Service<RenderSettings>();
    s.fogStart = 0;
    s.fogEnd = 30;
    for (const Case& c : cases) {
        s.fog = c.fog;
        MeshRenderer* box = AddBox({0, 0, c.distance}, Vector3(c.size), MakeMaterial(Color::Red()));
        Draw();
        EXPECT_EQ(renderer_->stats().triangles, c.drawn ? 12 : 0)
            << c.size << " m at " << c.distance << " m, fog " << c.fog;
        rt_.DestroyImmediate(&box->gameObject());
    }
}

// At 90 lines a metre one metre away is 78 pixels: 5 cm of dropped detail falls under
// a pixel and a half beyond 2.6 m, and beyond 7.8 m on a box scaled three times.
TEST_F(RenderTest, CoarseCopiesAreDrawnWhereTheirLostDetailIsUnderAPixel) {
    struct Case {
        float distance, scale;
        int triangles;
    } cases[] = {{2, 1, 24}, {5, 1, 12}, {5, 3, 24}, {10, 3, 12}};
    AddCamera({0, 0, 0});
    rt_.Service<RenderSettings>().fog = false;
    for (const Case& c : cases) {
        MeshRenderer* box = AddBox({0, 0, c.distance}, Vector3(1), MakeMaterial(Color::Red()));
        box->transform().SetLocalScale(Vector3(c.scale));
        MeshRef& mesh = box->GetComponent<MeshFilter>()->mesh;
        mesh->coarse = BoxMesh(Vector3(1));
        mesh->coarseDetail = 0.05f;
        auto& tris = mesh->submeshes[0];
        tris.insert(tris.end(), tris.begin(), tris.end());  // the same faces twice: the fine one's cost
        Draw();
        EXPECT_EQ(renderer_->stats().triangles, c.triangles) << "scale " << c.scale << " at " << c.distance << " m";
        rt_.DestroyImmediate(&box->gameObject());
    }
}

TEST_F(RenderTest, SecondCameraDrawsIntoItsViewportOnTop) {
    Camera* main = AddCamera({0, 0, -5});
    main->clear = CameraClear::SolidColor;
    main->backgroundColor = Color::Hex(0x0000FF);
    Camera* panel = AddCamera({0, 0, -5});
    panel->isMain = false;
    panel->depth = 1;
    panel->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    panel->clear = CameraClear::SolidColor;
    panel->backgroundColor = Color::Hex(0xFF0000);
    Image img = Draw();
    EXPECT_EQ(img.at(150, 5)[0], 255) << "top right is the panel";
    EXPECT_EQ(img.at(150, 5)[2], 0);
    EXPECT_EQ(img.at(10, 80)[2], 255) << "bottom left is the main view";
    EXPECT_EQ(img.at(70, 30)[2], 255) << "left of the panel";
    EXPECT_EQ(Camera::main(), main);
}

// The same street at noon and at night: night is darker and bluer, yet easy to see in.
TEST_F(RenderTest, NightIsDarkerAndBluerButNotBlack) {
    Light* sun = AddSun({50, 30, 0});
    AddCamera({0, 2, -8}, {10, 0, 0});
    AddBox({0, -0.5f, 0}, {30, 1, 30}, MakeMaterial(Color::Hex(0xB8B0A0)));
    AddBox({0, 1, 2}, {2, 2, 2}, MakeMaterial(Color::Hex(0xE8A87C)));
    Mean day = Average(Draw(), 0, 0, kWidth, kHeight);

    auto& s = rt_.Service<RenderSettings>();
    s.skyboxBlend = 1;
    s.ambientSky = Color::Hex(0x2A3A66);
    s.ambientEquator = Color::Hex(0x1E2A4A);
    s.ambientGround = Color::Hex(0x141A2A);
    sun->color = Color::Hex(0x6070A0);
    sun->intensity = 0.35f;
    Mean night = Average(Draw(), 0, 0, kWidth, kHeight);
    EXPECT_LT(night.luma(), day.luma() * 0.7f);
    EXPECT_GT(night.b, night.r * 1.2f);
    EXPECT_GT(night.luma(), 30.0f);
}

TEST_F(RenderTest, TransparentSurfacesBlendOverWhatIsBehind) {
    AddCamera({0, 0, -5})->clear = CameraClear::SolidColor;
    AddBox({0, 0, 0}, {2, 2, 0.2f}, MakeMaterial(Color::Red(), ShaderKind::Unlit));
    auto glass = MakeMaterial(Color(0, 0, 1, 0.5f), ShaderKind::Unlit);
    glass->blend = BlendMode::Transparent;
    glass->renderQueue = 3000;
    AddBox({0, 0, -1}, {1, 1, 0.2f}, glass);
    Image img = Draw();
    const std::uint8_t* px = img.at(80, 45);
    EXPECT_NEAR(px[0], 128, 12);
    EXPECT_NEAR(px[2], 128, 12);
}

// Low quality puts a soft shadow under what asks for one; high quality uses the sun's map and
// draws the static part of it once.
TEST_F(RenderTest, ShadowsDarkenTheGroundAtBothQualities) {
    Light* sun = AddSun({60, 180, 0});  // shadows fall towards the camera
    sun->shadows = true;
    AddCamera({0, 6, -6}, {45, 0, 0});
    MeshRenderer* ground = AddBox({0, -0.5f, 0}, {20, 1, 20}, MakeMaterial(Color::White()));
    ground->isStatic = true;
    MeshRenderer* box = AddBox({0, 0.5f, 0}, {1, 1, 1}, MakeMaterial(Color::Red()));
    box->blobShadow = true;
    box->isStatic = true;
    auto& s = rt_.Service<RenderSettings>();
    for (QualityLevel q : {QualityLevel::Low, QualityLevel::High}) {
        s.quality = q;
        Image img = Draw();
        if (const char* dir = std::getenv("KV_RENDER_SHOTS")) img.WritePng(fmt::format("{}/shadow{}.png", dir, int(q)));
        // The ground straight under the box, seen below it on screen, against open ground beside it.
        Vector3 under = Camera::main()->WorldToScreenPoint({0, 0, -0.55f});
        Vector3 open = Camera::main()->WorldToScreenPoint({4, 0, -0.55f});
        int ux = int(under.x), uy = kHeight - 1 - int(under.y), ox = int(open.x), oy = kHeight - 1 - int(open.y);
        EXPECT_LT(img.at(ux, uy)[1] + 25, img.at(ox, oy)[1]) << "quality " << int(q);
    }
    EXPECT_EQ(renderer_->shadowRedraws(), 1);
    Draw();
    EXPECT_EQ(renderer_->shadowRedraws(), 1) << "nothing static changed";
    box->transform().SetPosition({1, 0.5f, 0});
    Draw();
    EXPECT_EQ(renderer_->shadowRedraws(), 2);
}

// A screen canvas is in pixels from the bottom left and on top of everything; a world canvas
// sits in the scene and is hidden by what stands in front of it.
TEST_F(RenderTest, CanvasesDrawOnScreenAndInTheWorld) {
    AddCamera({0, 0, -5})->clear = CameraClear::SolidColor;
    AddBox({-1, 0, -1}, {1, 3, 0.2f}, MakeMaterial(Color::Red(), ShaderKind::Unlit));
    auto quad = [](Vector2 lo, Vector2 hi, Color c) {
        UiBatch b;
        b.vertices = {{lo, {0, 0}, c}, {{lo.x, hi.y}, {0, 1}, c}, {hi, {1, 1}, c}, {{hi.x, lo.y}, {1, 0}, c}};
        b.indices = {0, 1, 2, 0, 2, 3};
        b.commands.push_back({nullptr, {}, 0, 6, false});
        return b;
    };
    auto& q = rt_.Service<DrawQueue>();
    q.ui.push_back(quad({0, 0}, {20, 20}, Color::Green()));
    // A sign of two parts, sent once and drawn part by part: blue, and a white band on its right.
    UiBatch sign = quad({-100, -50}, {100, 50}, Color::Hex(0x0000FF));
    const UiBatch band = quad({80, -50}, {100, 50}, Color::White());
    for (const UiVertex& u : band.vertices) sign.vertices.push_back(u);
    for (std::uint32_t i : band.indices) sign.indices.push_back(i + 4);
    sign.commands.push_back({nullptr, {}, 6, 6, false});
    sign.worldSpace = true;
    sign.worldMatrix = math::TRS({0, 0, 0}, math::Identity(), {0.01f, 0.01f, 0.01f});  // 2 m by 1 m
    q.ui.push_back(sign);
    Image img = Draw();
    const int draws = renderer_->stats().drawCalls;
    EXPECT_EQ(img.at(5, kHeight - 5)[1], 255);
    EXPECT_NE(img.at(5, 5)[1], 255);
    EXPECT_EQ(img.at(90, 45)[2], 255) << "the sign";
    const Vector3 band0 = Camera::main()->WorldToScreenPoint({0.9f, 0, 0});
    EXPECT_EQ(img.at(int(band0.x), 45)[0], 255) << "the sign's second part";
    const Vector3 behindBox = Camera::main()->WorldToScreenPoint({-0.8f, 0, 0});
    EXPECT_EQ(img.at(int(behindBox.x), 45)[0], 255) << "the box hides the sign";
    EXPECT_TRUE(q.ui.empty()) << "the queue is drained each frame";

    // Signs behind the eye or beside the view cost no draw.
    for (Vector3 at : {Vector3(0, 0, -8), Vector3(30, 0, 0)}) {
        q.ui.push_back(quad({0, 0}, {20, 20}, Color::Green()));
        q.ui.push_back(sign);
        UiBatch away = sign;
        away.worldMatrix = math::TRS(at, math::Identity(), {0.01f, 0.01f, 0.01f});
        q.ui.push_back(away);
        Draw();
        EXPECT_EQ(renderer_->stats().drawCalls, draws) << at.x << " " << at.z;
    }
}

// Seats' screens alike in their parts take one draw a part between them, where they share no part
// of the view; where one stands before another in the view, the nearer is still drawn over it.
TEST_F(RenderTest, WorldCanvasesApartShareDrawsAndNearerOnesStayOnTop) {
    AddCamera({0, 0, -5})->clear = CameraClear::SolidColor;
    auto& q = rt_.Service<DrawQueue>();
    const auto red = std::make_shared<Texture>(Image(2, 2, Color::Red()), TextureFilter::Point, TextureWrap::Clamp);
    const auto blue =
        std::make_shared<Texture>(Image(2, 2, Color::Hex(0x0000FF)), TextureFilter::Point, TextureWrap::Clamp);
    // A red screen with a blue band along its bottom, 0.6 m by 0.4 m.
    auto screen = [&](Vector3 at) {
        UiBatch b;
        const Color w = Color::White();
        b.vertices = {{{-30, -20}, {0, 0}, w}, {{-30, 20}, {0, 1}, w},  {{30, 20}, {1, 1}, w},  {{30, -20}, {1, 0}, w},
                      {{-30, -20}, {0, 0}, w}, {{-30, -10}, {0, 1}, w}, {{30, -10}, {1, 1}, w}, {{30, -20}, {1, 0}, w}};
        b.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        b.commands.push_back({red, {}, 0, 6, false});
        b.commands.push_back({blue, {}, 6, 6, false});
        b.worldSpace = true;
        b.worldMatrix = math::TRS(at, math::Identity(), {0.01f, 0.01f, 0.01f});
        return b;
    };
    auto pixel = [](const Image& img, Vector3 world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return img.at(int(p.x), kHeight - 1 - int(p.y));
    };
    const std::array row{Vector3{-1.5f, 0, 0}, Vector3{-0.5f, 0, 0}, Vector3{0.5f, 0, 0}, Vector3{1.5f, 0, 0}};
    for (const Vector3& at : row) q.ui.push_back(screen(at));
    Image img = Draw();
    EXPECT_EQ(renderer_->stats().drawCalls, 2) << "four screens apart, two parts each";
    for (const Vector3& at : row) {
        EXPECT_EQ(pixel(img, at + Vector3{0, 0.1f, 0})[0], 255) << at.x << ": the red screen";
        EXPECT_EQ(pixel(img, at + Vector3{0, -0.17f, 0})[2], 255) << at.x << ": its blue band";
    }
    // A screen half a metre before another and lower, so that its red covers the far one's band.
    q.ui.push_back(screen({0, 0, 0}));
    q.ui.push_back(screen({0, -0.1f, -0.5f}));
    img = Draw();
    EXPECT_EQ(renderer_->stats().drawCalls, 4) << "one before the other: each draws its own parts";
    const std::uint8_t* overlap = pixel(img, {0, -0.17f, 0});
    EXPECT_EQ(overlap[0], 255) << "the near screen's red over the far one's band";
    EXPECT_EQ(overlap[2], 0);
}

// The remover's highlight rings the object; a placement ghost lets what is behind show through.
TEST_F(RenderTest, OutlineRingsTheObjectAndGhostsAreSeeThrough) {
    Camera* cam = AddCamera({0, 0, -5});
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Color::Black();
    auto marked = MakeMaterial(Color::Hex(0x0000FF), ShaderKind::Unlit);
    marked->outline = true;
    marked->outlineColor = Color::Hex(0xFFD23F);
    AddBox({-1.5f, 0, 0}, {1, 1, 1}, marked);
    AddBox({1.5f, 0, 0}, {1, 1, 0.2f}, MakeMaterial(Color::Red(), ShaderKind::Unlit));
    AddBox({1.5f, 0, -1}, {1.5f, 1.5f, 0.2f}, MakeMaterial(Color(0.2f, 1, 0.2f, 0.6f), ShaderKind::Ghost));
    Image img = Draw();
    const Vector3 left = Camera::main()->WorldToScreenPoint({-1.5f, 0, -0.5f});
    const int lx = int(left.x), ly = kHeight - 1 - int(left.y);
    EXPECT_EQ(img.at(lx, ly)[2], 255) << "the body keeps its colour";
    int ring = 0;
    for (int x = lx; x > lx - 20; --x)
        ring += img.at(x, ly)[0] > 200 && img.at(x, ly)[1] > 150 && img.at(x, ly)[2] < 100;
    EXPECT_GE(ring, 1) << "a yellow edge left of the body";
    const Vector3 right = Camera::main()->WorldToScreenPoint({1.5f, 0, -1});
    const std::uint8_t* px = img.at(int(right.x), kHeight - 1 - int(right.y));
    EXPECT_GT(px[0], 40) << "the red box shows through the ghost";
    EXPECT_GT(px[1], 60) << "tinted by the ghost";
}

// A sprite is drawn at its stretched size; a higher sorting order is drawn over a lower one.
TEST_F(RenderTest, SpritesStretchAndSortByOrder) {
    Camera* cam = AddCamera({0, 0, -5});
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Color::Black();
    auto tex = std::make_shared<Texture>(Image(4, 4, Color::White()), TextureFilter::Point, TextureWrap::Clamp);
    auto addSprite = [&](Vector3 pos, Vector2 size, Color c, int order) {
        GameObject* go = GameObject::Create("sprite");
        go->transform().SetPosition(pos);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = MakeSprite(tex);
        s->size = size;
        s->color = c;
        s->sortingOrder = order;
        return s;
    };
    addSprite({0, 0, 0}, {4, 0.5f}, Color::Green(), 1);
    addSprite({0, 0, 0.01f}, {0.5f, 2}, Color::Red(), 0);
    Image img = Draw();
    const Vector3 wide = Camera::main()->WorldToScreenPoint({1.8f, 0, 0});
    EXPECT_EQ(img.at(int(wide.x), 45)[1], 255) << "stretched to 4 m";
    EXPECT_EQ(img.at(80, 45)[1], 255) << "the higher order is on top";
    const Vector3 tall = Camera::main()->WorldToScreenPoint({0, 0.8f, 0});
    EXPECT_EQ(img.at(80, kHeight - 1 - int(tall.y))[0], 255);
}

// In the dark a lamp lights what is within its range, and a spot only what is inside its cone.
TEST_F(RenderTest, LampsLightWhatIsInRangeAndSpotsInTheirCone) {
    AddDarkStage();
    for (float x : {-2.5f, 0.0f, 2.5f}) AddBox({x, 0, 0}, {1.5f, 1.5f, 1.5f}, MakeMaterial(Color::White()));
    auto lamp = [&](Vector3 pos, LightType type, Vector3 euler) {
        GameObject* go = GameObject::Create("lamp");
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        auto* l = go->AddComponent<Light>();
        l->type = type;
        l->range = 3;
        l->color = Color::Hex(0xFFC878);
    };
    lamp({-2.5f, 0, -1.5f}, LightType::Point, {});
    lamp({0, 0, -1.5f}, LightType::Spot, {0, 180, 0});   // shines away from its box
    lamp({2.5f, 0, -1.5f}, LightType::Spot, {0, 0, 0});  // shines at its box
    Image img = Draw();
    auto at = [&](float x) { return img.at(int(Camera::main()->WorldToScreenPoint({x, 0, -0.75f}).x), 45); };
    EXPECT_GT(at(-2.5f)[0], 150);
    EXPECT_GT(at(-2.5f)[0], at(-2.5f)[2] + 40) << "lamps are warm";
    EXPECT_LT(at(0)[0], 10);
    EXPECT_GT(at(2.5f)[0], 150);
}

// Dropping a mip level halves surface textures: a two-by-two checker becomes its average.
TEST_F(RenderTest, TextureMipLimitDropsDetailOfSurfaceTextures) {
    Camera* cam = AddCamera({0, 0, -3});
    cam->clear = CameraClear::SolidColor;
    Image checker(2, 2, Color::White());
    for (int i : {0, 3}) std::fill_n(checker.rgba.begin() + i * 4, 3, std::uint8_t{0});
    auto mat = MakeMaterial(Color::White(), ShaderKind::Unlit);
    mat->mainTexture = std::make_shared<Texture>(checker);
    AddBox({0, 0, 0}, {2, 2, 0.1f}, mat);
    const Vector3 quarter = Camera::main()->WorldToScreenPoint({-0.5f, 0.5f, -0.05f});
    const int x = int(quarter.x), y = kHeight - 1 - int(quarter.y);
    const int sharp = Draw().at(x, y)[0];
    rt_.Service<RenderSettings>().textureMipLimit = 1;
    const int halved = Draw().at(x, y)[0];
    EXPECT_TRUE(sharp < 30 || sharp > 225) << sharp;
    EXPECT_NEAR(halved, 128, 20);
}

// High quality smooths the stairs of a slanted edge, and leaves flat colour exactly as drawn.
TEST_F(RenderTest, HighQualitySoftensHardEdgesOnly) {
    auto& s = rt_.Service<RenderSettings>();
    s.fog = false;
    Camera* cam = AddCamera({0, 0, -5});
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Color::White();
    MeshRenderer* box = AddBox({0, 0, 0}, {2, 2, 0.2f}, MakeMaterial(Color::Black(), ShaderKind::Unlit));
    box->transform().SetEulerAngles({0, 0, 25});
    auto between = [](const Image& img) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += img.at(x, y)[1] > 30 && img.at(x, y)[1] < 225;
        return n;
    };
    s.quality = QualityLevel::Low;
    EXPECT_EQ(between(Draw()), 0) << "low quality draws hard edges";
    s.quality = QualityLevel::High;
    Image img = Draw();
    EXPECT_GT(between(img), 40) << "the slanted edges are softened";
    EXPECT_EQ(img.at(kWidth / 2, kHeight / 2)[1], 0) << "inside stays black";
    EXPECT_EQ(img.at(4, 4)[1], 255) << "open background stays white";
    EXPECT_EQ(img.at(kWidth - 5, kHeight - 5)[1], 255);
}

// Things not marked static join the cached sun shadow once they keep still, and leave it when they move.
TEST_F(RenderTest, CastersThatKeepStillJoinTheCachedShadow) {
    AddSun({60, 180, 0})->shadows = true;
    AddCamera({0, 6, -6}, {45, 0, 0});
    AddBox({0, -0.5f, 0}, {20, 1, 20}, MakeMaterial(Color::White()))->isStatic = true;
    MeshRenderer* box = AddBox({0, 0.5f, 0}, {1, 1, 1}, MakeMaterial(Color::Red()));
    rt_.Service<RenderSettings>().quality = QualityLevel::High;
    Draw();
    const int first = renderer_->shadowRedraws();
    for (int i = 0; i < 40; ++i) Draw();
    EXPECT_EQ(renderer_->shadowRedraws(), first + 1) << "joined once";
    Image img = Draw();
    Vector3 under = Camera::main()->WorldToScreenPoint({0, 0, -0.55f});
    Vector3 open = Camera::main()->WorldToScreenPoint({4, 0, -0.55f});
    EXPECT_LT(img.at(int(under.x), kHeight - 1 - int(under.y))[1] + 25,
              img.at(int(open.x), kHeight - 1 - int(open.y))[1])
        << "the cached shadow still falls";
    box->transform().SetPosition({1, 0.5f, 0});
    Draw();
    EXPECT_EQ(renderer_->shadowRedraws(), first + 2) << "left when it moved";
}

// Two boxes share one material; a property block tints one of them and leaves the material alone.
TEST_F(RenderTest, PropertyBlockTintsOneRendererOfASharedMaterial) {
    AddSun();
    AddCamera({0, 0, -5})->clear = CameraClear::SolidColor;
    MaterialRef shared = MakeMaterial(Color::White(), ShaderKind::Unlit);
    AddBox({-1, 0, 0}, {1, 1, 1}, shared);
    MeshRenderer* tinted = AddBox({1, 0, 0}, {1, 1, 1}, shared);
    MaterialPropertyBlock block;
    block.SetColor(MaterialProperty::Color, Color(0, 0, 1));
    tinted->SetPropertyBlock(block);
    Image img = Draw();
    const std::uint8_t* left = img.at(62, 45);
    const std::uint8_t* right = img.at(98, 45);
    EXPECT_GT(left[0], 240);
    EXPECT_GT(left[2], 240);
    EXPECT_LT(right[0], 20) << "the block's colour replaces the material's";
    EXPECT_GT(right[2], 240);
    EXPECT_EQ(shared->color, Color::White());

    // A slot's own block replaces the renderer's for that slot.
    MaterialPropertyBlock slot;
    slot.SetColor(MaterialProperty::Color, Color(0, 1, 0));
    tinted->SetPropertyBlock(slot, 0);
    img = Draw();
    EXPECT_GT(img.at(98, 45)[1], 240);
    EXPECT_LT(img.at(98, 45)[2], 20);
    EXPECT_GT(img.at(62, 45)[2], 240) << "the other renderer keeps the material";
}

// Low lights what no lamp reaches per vertex: flat faces, fogged or not, seen from either side,
// come out as High lights them per pixel.
TEST_F(RenderTest, LowLightsFlatFacesAsHighDoes) {
    auto& s = rt_.Service<RenderSettings>();
    s.fogStart = 2;
    s.fogEnd = 30;
    AddSun({40, 60, 0}, Color::Hex(0xFFE0C0));
    Camera* cam = AddCamera({-3, 3, -6}, {20, 25, 0});
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Color::Black();
    AddBox({0, 0, 0}, {2, 2, 2}, MakeMaterial(Color::Hex(0x80C0FF)));
    // A double-sided sheet facing away from the camera: its lit side is the one seen.
    MeshRenderer* sheet = AddBox({-3, 0.5f, 3}, {2, 2, 2}, MakeMaterial(Color::Hex(0xFFB060)));
    auto& mesh = *sheet->GetComponent<MeshFilter>()->mesh;
    mesh.submeshes[0].resize(6);  // the +x face alone
    sheet->transform().SetEulerAngles({0, -90, 0});
    sheet->material()->doubleSided = true;
    s.quality = QualityLevel::High;
    const Image high = Draw();
    s.quality = QualityLevel::Low;
    const Image low = Draw();
    const Vector3 points[] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}, {-3, 0.5f, 4}};
    for (Vector3 p : points) {
        const Vector3 px = cam->WorldToScreenPoint(p);
        const int x = int(px.x), y = kHeight - 1 - int(px.y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(low.at(x, y)[c], high.at(x, y)[c], 3) << p.x << "," << p.y << "," << p.z;
        EXPECT_GT(low.at(x, y)[0] + low.at(x, y)[1] + low.at(x, y)[2], 60) << "lit, not black";
    }
}

namespace {

// A flat square facing up, cut into cells: as finely as a room's floor, or as one face.
MeshRef FloorMesh(float size, int cells, Color color = Color::White()) {
    auto m = std::make_shared<Mesh>();
    const float step = size / float(cells), h = size * 0.5f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            m->vertices.push_back({{float(x) * step - h, 0, float(z) * step - h},
                                   {0, 1, 0},
                                   {float(x) / float(cells), float(z) / float(cells)},
                                   color});
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t z = 0; z < std::uint32_t(cells); ++z)
        for (std::uint32_t x = 0; x < std::uint32_t(cells); ++x) {
            const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            for (std::uint32_t i : {a, c, d, a, d, b}) m->submeshes[0].push_back(i);
        }
    m->RecalculateBounds();
    return m;
}

}  // namespace

// A floor cut finely enough is lit by its lamp at the vertices, and looks as the per-pixel floor does.
TEST_F(RenderTest, FinelyCutSurfacesTakeTheirLampsAtTheVerticesUnchanged) {
    auto& s = rt_.Service<RenderSettings>();
    s.ambientSky = s.ambientEquator = s.ambientGround = Color::Hex(0x202838);
    s.fog = false;
    Camera* cam = AddCamera({0, 3, -5}, {35, 0, 0});
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Color::Black();
    GameObject* lamp = GameObject::Create("lamp");
    lamp->transform().SetPosition({0.5f, 2.5f, 0.5f});
    auto* l = lamp->AddComponent<Light>();
    l->range = 6;
    l->color = Color::Hex(0xFFC878);
    GameObject* floor = GameObject::Create("floor");
    auto* filter = floor->AddComponent<MeshFilter>();
    floor->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial(Color::Hex(0xC0C0C0)));
    filter->mesh = FloorMesh(8, 1);
    const Image perPixel = Draw();
    filter->mesh = FloorMesh(8, 24);
    const Image perVertex = Draw();
    int worst = 0;
    for (int y = 45; y < kHeight; y += 3)
        for (int x = 0; x < kWidth; x += 3)
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(perPixel.at(x, y)[c] - perVertex.at(x, y)[c]));
    EXPECT_LE(worst, 4);
    const Vector3 under = cam->WorldToScreenPoint({0.5f, 0, 0.5f});
    EXPECT_GT(perVertex.at(int(under.x), kHeight - 1 - int(under.y))[0], 150) << "the lamp lights it";
}

// A lamp in a room lights what stands in it and nothing outside, however thin the wall; a lamp
// outside lights neither the room nor what stands in it, unless that is marked as lit from
// outdoors; and a thing carried out of the room takes the outside's lamp.
TEST_F(RenderTest, RoomsKeepTheirLampsLightIn) {
    Camera* cam = AddDarkStage();
    GameObject* room = GameObject::Create("room");
    room->transform().SetPosition({-1.5f, 0, 0});
    room->AddComponent<LightRoom>()->size = {2.8f, 3, 3};
    auto lamp = [&](float x) {
        GameObject* go = GameObject::Create("lamp");
        go->transform().SetPosition({x, 0, -1.2f});
        auto* l = go->AddComponent<Light>();
        l->range = 4;  // each reaches both boxes
        l->intensity = 3;
        return l;
    };
    Light* indoor = lamp(-1.5f);
    Light* street = lamp(1.5f);
    MeshRenderer* in = AddBox({-1.5f, 0, 0}, {1, 1, 1}, MakeMaterial(Color::White()));
    MeshRenderer* out = AddBox({1.5f, 0, 0}, {1, 1, 1}, MakeMaterial(Color::White()));
    auto red = [&](const Image& img, const MeshRenderer* r) {
        const Vector3 p = cam->WorldToScreenPoint(r->transform().position() - Vector3{0, 0, 0.5f});
        return img.at(int(p.x), kHeight - 1 - int(p.y))[0];
    };
    street->intensity = 0;
    Image img = Draw();
    EXPECT_GT(red(img, in), 150);
    EXPECT_LT(red(img, out), 10);
    indoor->intensity = 0;
    street->intensity = 3;
    img = Draw();
    EXPECT_GT(red(img, out), 150);
    EXPECT_LT(red(img, in), 10);
    in->outdoors = true;  // a building's shell
    EXPECT_GT(red(Draw(), in), 40);
    in->outdoors = false;
    in->transform().SetPosition({0.5f, 0, 0});  // its centre out of the door
    EXPECT_GT(red(Draw(), in), 40);
}

// Without the sun's shadow map, a walled room's walls and roof keep the sun out at Low as their
// shade does at High; what lies outside its box, the roof's top among it, keeps the sun.
TEST_F(RenderTest, WalledRoomsKeepTheSunOutAtLowAsAtHigh) {
    auto& s = rt_.Service<RenderSettings>();
    s.fog = false;
    AddSun({60, 20, 0});
    GameObject* room = GameObject::Create("room");
    auto* walls = room->AddComponent<LightRoom>();
    walls->size = {6, 3, 6};
    walls->walled = true;
    AddBox({0, 1.5f, 0}, {6.4f, 0.2f, 6.4f}, MakeMaterial(Color::White()));  // the roof, across the box's top
    AddBox({0, -1, 1}, {1, 1, 1}, MakeMaterial(Color::White()));
    struct Case {
        Vector3 eye, euler, look;
    };
    const Case cases[] = {{{0, 0, -2.5f}, {20, 0, 0}, {0, -0.5f, 1}},  // the box's top, from inside
                          {{0, 6, -6}, {40, 0, 0}, {0, 1.6f, -1}}};    // the roof's top, from above
    Camera* cam = AddCamera({0, 0, 0});
    cam->clear = CameraClear::SolidColor;
    for (const Case& c : cases) {
        cam->transform().SetPosition(c.eye);
        cam->transform().SetEulerAngles(c.euler);
        const Vector3 px = cam->WorldToScreenPoint(c.look);
        const int x = int(px.x), y = kHeight - 1 - int(px.y);
        s.quality = QualityLevel::High;
        const Image high = Draw();
        s.quality = QualityLevel::Low;
        const Image low = Draw();
        walls->walled = false;
        const Image open = Draw();
        walls->walled = true;
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(low.at(x, y)[ch], high.at(x, y)[ch], 4) << c.look.y;
        const bool inside = c.look.y < 0;
        EXPECT_EQ(low.at(x, y)[0] + 20 < open.at(x, y)[0], inside) << "only what is inside loses the sun";
    }
}
