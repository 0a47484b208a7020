#include "RenderFixture.hpp"

#include "engine/render/UiBatch.hpp"

using namespace kv;
using namespace kv::testing;

namespace {

int Differences(const Image& a, const Image& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) n += a.rgba[i] != b.rgba[i];
    return n;
}

}  // namespace

// The warm-up runs between frames, where the picture already drawn is on its way to the screen:
// it must write no pixel, nor leave the shadow map, the target or its state changed for the
// next frame. It warms what was switched on since it last ran, and only that.
TEST_F(RenderTest, WarmUpBetweenFramesDrawsNothingAndWarmsOnlyWhatIsNew) {
    Light* sun = AddSun({60, 180, 0});
    sun->shadows = true;
    AddCamera({0, 3, -6}, {25, 0, 0});
    AddBox({0, -0.5f, 0}, {10, 1, 10}, MakeMaterial(Color::Hex(0xC0C0C0)));
    AddBox({0, 0.5f, 0}, {1, 1, 1}, MakeMaterial(Color::Red()));
    auto glass = MakeMaterial(Color(0, 0, 1, 0.5f), ShaderKind::Unlit);
    glass->blend = BlendMode::Transparent;
    glass->renderQueue = 3000;
    AddBox({1.5f, 0.5f, -1}, {1, 1, 0.2f}, glass);
    auto& settings = rt_.Service<RenderSettings>();
    settings.quality = QualityLevel::High;

    const Image first = Draw();
    rt_.EndFrame();
    const int warmed = renderer_->warmedStates();
    EXPECT_GT(warmed, 0);
    EXPECT_EQ(Differences(renderer_->ReadPixels(kWidth, kHeight), first), 0) << "the warm-up wrote pixels";
    EXPECT_EQ(Differences(Draw(), first), 0) << "the warm-up changed the next frame";
    settings.quality = QualityLevel::Low;
    const Image low = Draw();

    rt_.EndFrame();
    AddBox({-1.5f, 0.5f, 0}, {1, 1, 1}, MakeMaterial(Color::Green()));
    rt_.EndFrame();
    EXPECT_EQ(renderer_->warmedStates(), warmed) << "nothing new: a box like the others";
    // A kind not seen before, behind the camera: not drawn, but warmed all the same.
    auto tex = std::make_shared<Texture>(Image(6, 6, Color::White()), TextureFilter::Point, TextureWrap::Clamp);
    auto poster = MakeMaterial(Color::White(), ShaderKind::Unlit);
    poster->mainTexture = tex;
    poster->blend = BlendMode::Cutout;
    AddBox({0, 0.5f, -12}, {1, 1, 0.1f}, poster);
    rt_.EndFrame();
    EXPECT_GT(renderer_->warmedStates(), warmed);
    EXPECT_EQ(Differences(renderer_->ReadPixels(kWidth, kHeight), low), 0);

    // Canvases handed over by a frame that nobody drew: a screen panel, clipped, and a world sign.
    const int beforeCanvases = renderer_->warmedStates();
    UiBatch panel;
    panel.vertices = {{{0, 0}, {0, 0}, Color::Green()},
                      {{0, 90}, {0, 1}, Color::Green()},
                      {{160, 90}, {1, 1}, Color::Green()},
                      {{160, 0}, {1, 0}, Color::Green()}};
    panel.indices = {0, 1, 2, 0, 2, 3};
    panel.commands.push_back({tex, {10, 10, 50, 50}, 0, 6, false});
    UiBatch sign = panel;
    sign.worldSpace = true;
    sign.worldMatrix = math::TRS({0, 0, 0}, math::Identity(), {0.01f, 0.01f, 0.01f});
    auto& queue = rt_.Service<DrawQueue>();
    queue.ui = {panel, sign};
    rt_.EndFrame();
    EXPECT_GT(renderer_->warmedStates(), beforeCanvases);
    EXPECT_EQ(Differences(renderer_->ReadPixels(kWidth, kHeight), low), 0) << "a canvas was drawn";
}
