/*
 * Draws a model to a small transparent picture and keeps it as a sprite under a name. The IconOf
 * that takes a path builds the template's tree, hands it to the other IconOf and destroys it. That
 * one calls Draw, which gathers the visible renderers, fits a camera and a light to them and
 * renders into an offscreen target. Meanwhile Stage holds the scene's lists and settings, and
 * gives them back when its scope ends. A failed draw is not cached, so the next request tries
 * again.
 */
#include "content/kit/IconRenderer.hpp"

#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/OffscreenTarget.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kav::content {

namespace {

// The view every icon shares: from the front, a little to the right, looking down on it.
constexpr float kYaw = 35, kPitch = 24;

// Averages blocks of pixels weighted by coverage, so that edges fade instead of darkening.
kv::Image Downsample(const kv::Image& src, int factor) {
    kv::Image out(src.width / factor, src.height / factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    // With factor 2, one opaque pixel of red 200 among three clear black ones
                    // gives red 200 * 255 / 255 = 200 and alpha 255 / 4, rounded to 64. A plain
                    // average would have darkened the red to 50.
                    const std::uint8_t* p = src.at(x * factor + i, y * factor + j);
                    const float w = float(p[3]);
                    r += float(p[0]) * w, g += float(p[1]) * w, b += float(p[2]) * w, a += w;
                }
            std::uint8_t* o = out.at(x, y);
            // A block without coverage has no weight to divide by, so only its alpha of 0 is
            // written.
            if (a > 0) {
                o[0] = static_cast<std::uint8_t>(std::lround(r / a));
                o[1] = static_cast<std::uint8_t>(std::lround(g / a));
                o[2] = static_cast<std::uint8_t>(std::lround(b / a));
            }
            o[3] = static_cast<std::uint8_t>(std::lround(a / float(factor * factor)));
        }
    return out;
}

// Swaps what the renderer sees for the icon's own camera, light and renderers, and a studio look,
// then puts the scene's back.
class Stage {
public:
    // The settings and the screen are copied in the initialiser list, before the body overwrites
    // anything. The copies read through settings_ and screen_, so those references must stay
    // declared ahead of them.
    Stage(kv::Runtime& rt, std::vector<kv::Renderer*> renderers, kv::Camera* cam, kv::Light* light)
        : reg_(rt.Service<kv::RenderRegistry>()),
          settings_(rt.Service<kv::RenderSettings>()),
          queue_(rt.Service<kv::DrawQueue>()),
          screen_(rt.Statics<kv::Screen>()),
          savedSettings_(settings_),
          savedScreen_(screen_) {
        cameras_ = {cam};
        lights_ = {light};
        renderers_ = std::move(renderers);
        // After these swaps the members hold the scene's lists and the registry holds the icon's.
        // The queued UI and particles give way to empty lists, which keeps them out of the icon.
        std::swap(reg_.cameras, cameras_);
        std::swap(reg_.lights, lights_);
        std::swap(reg_.renderers, renderers_);
        std::swap(queue_.ui, ui_);
        std::swap(queue_.particles, particles_);
        settings_.ambientSky = kv::Color::Hex(0xE8EEF8);
        settings_.ambientEquator = kv::Color::Hex(0xD8D0C8);
        settings_.ambientGround = kv::Color::Hex(0x9A8E84);
        settings_.ambientIntensity = 0.7f;
        settings_.fog = false;
        settings_.skyboxBlend = 0;
        settings_.sun = light;
        settings_.quality = kv::QualityLevel::Low;
    }
    // Swapping a second time hands the scene its own lists back. The settings return field by
    // field, so each one the constructor changes needs its line here and its place in Saved.
    ~Stage() {
        std::swap(reg_.cameras, cameras_);
        std::swap(reg_.lights, lights_);
        std::swap(reg_.renderers, renderers_);
        std::swap(queue_.ui, ui_);
        std::swap(queue_.particles, particles_);
        settings_.ambientSky = savedSettings_.ambientSky;
        settings_.ambientEquator = savedSettings_.ambientEquator;
        settings_.ambientGround = savedSettings_.ambientGround;
        settings_.ambientIntensity = savedSettings_.ambientIntensity;
        settings_.fog = savedSettings_.fog;
        settings_.skyboxBlend = savedSettings_.skyboxBlend;
        settings_.sun = savedSettings_.sun;
        settings_.quality = savedSettings_.quality;
        screen_ = savedScreen_;
    }
    // A copy's destructor would swap once more and leave the icon's lists, with its short-lived
    // camera and light, in the registry.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

private:
    kv::RenderRegistry& reg_;
    kv::RenderSettings& settings_;
    kv::DrawQueue& queue_;
    kv::Screen& screen_;
    struct Saved {
        explicit Saved(const kv::RenderSettings& s)
            : ambientSky(s.ambientSky),
              ambientEquator(s.ambientEquator),
              ambientGround(s.ambientGround),
              ambientIntensity(s.ambientIntensity),
              fog(s.fog),
              skyboxBlend(s.skyboxBlend),
              sun(s.sun),
              quality(s.quality) {}
        kv::Color ambientSky, ambientEquator, ambientGround;
        float ambientIntensity;
        bool fog;
        float skyboxBlend;
        kv::Ref<kv::Light> sun;
        kv::QualityLevel quality;
    } savedSettings_;
    kv::Screen savedScreen_;
    std::vector<kv::Camera*> cameras_;
    std::vector<kv::Light*> lights_;
    std::vector<kv::Renderer*> renderers_;
    std::vector<kv::UiBatch> ui_;
    std::vector<kv::ParticleBatch> particles_;
};

}  // namespace

kv::SpriteRef IconRenderer::Cached(const std::string& name) const {
    auto it = cache_.find(name);
    return it == cache_.end() ? nullptr : it->second;
}

kv::SpriteRef IconRenderer::IconOf(const std::string& templatePath) {
    if (kv::SpriteRef hit = Cached(templatePath)) return hit;
    kv::TemplateRef t = rt_.resources().LoadTemplate(templatePath);
    if (!t) {
        kv::Log::Warning("no template {} to draw an icon of", templatePath);
        return nullptr;
    }
    kv::GameObject* go = kv::Instantiate(t, kv::Vector3(0, 0, 0), kv::math::Identity());
    kv::SpriteRef icon = go ? IconOf(*go, templatePath) : nullptr;
    if (go) rt_.DestroyImmediate(go);
    return icon;
}

kv::SpriteRef IconRenderer::IconOf(kv::GameObject& root, const std::string& name) {
    // A hit does not look at root, so a tree that has changed since keeps its old icon under the
    // same name. Paths and names share one cache.
    if (kv::SpriteRef hit = Cached(name)) return hit;
    kv::Image img = Draw(root);
    if (img.width == 0) return nullptr;
    auto tex = std::make_shared<kv::Texture>(std::move(img), kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp);
    tex->name = "icon:" + name;
    kv::SpriteRef sprite = kv::MakeSprite(tex, "icon:" + name);
    cache_[name] = sprite;
    ++drawCount_;
    return sprite;
}

kv::Image IconRenderer::Draw(kv::GameObject& root) {
    auto* renderer = rt_.FindService<kv::RenderSystem>();
    if (!renderer) {
        kv::Log::Warning("icons need the renderer");
        return {};
    }
    std::vector<kv::Renderer*> all;
    // A tree built while its scene loads is not active yet, so what counts is whether each part
    // is switched on within the tree.
    root.GetComponentsInChildren<kv::Renderer>(all, true);
    auto shown = [&root](const kv::Renderer& r) {
        if (!r.enabled()) return false;
        // The walk stops short of root, so a root that is itself inactive still gets an icon,
        // while a switched-off parent below it hides its renderers.
        for (const kv::Transform* t = &r.transform(); t && t != &root.transform(); t = t->parent())
            if (!t->gameObject().activeSelf()) return false;
        return true;
    };
    std::vector<kv::Renderer*> drawn;
    kv::Bounds box;
    for (kv::Renderer* r : all) {
        if (!shown(*r)) continue;
        // The first visible renderer replaces the default box instead of joining it, so the fit
        // depends on the model alone. The test needs drawn to be still empty, hence the push
        // afterwards.
        box = drawn.empty() ? r->bounds() : (box.Encapsulate(r->bounds()), box);
        drawn.push_back(r);
    }
    if (drawn.empty()) {
        kv::Log::Warning("{} has nothing to draw an icon of", root.name());
        return {};
    }

    // An orthographic camera fitted to the box's corners as it sees them.
    const float radius = std::max(glm::length(box.extents), 0.01f);
    const kv::Quaternion turn = kv::math::Euler(kPitch, 180 + kYaw, 0);
    kv::GameObject* camGo = kv::GameObject::Create("IconCamera", nullptr, false);
    camGo->transform().SetRotation(turn);
    // With radius 1 the camera stands 4 from the centre, the box lies between 3 and 5 along the
    // view, and the far plane set below is at 8, so the model is not clipped.
    camGo->transform().SetPosition(box.center - camGo->transform().forward() * (radius * 3 + 1));
    kv::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 is binary 101 and gives +x, -y, +z.
        const kv::Vector3 corner =
            box.center + box.extents * kv::Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const kv::Vector3 p = camGo->transform().InverseTransformPoint(corner);
        lo = glm::min(lo, kv::Vector2(p.x, p.y));
        hi = glm::max(hi, kv::Vector2(p.x, p.y));
    }
    const kv::Vector2 mid = (lo + hi) * 0.5f;
    camGo->transform().SetPosition(camGo->transform().position() + camGo->transform().right() * mid.x +
                                   camGo->transform().up() * mid.y);
    auto* cam = camGo->AddComponent<kv::Camera>();
    cam->orthographic = true;
    // The target is square, so the larger span decides: half of it plus 8% of margin. A view 2
    // wide and 1.5 high gives 1.08.
    cam->orthographicSize = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f * 1.08f;
    cam->nearClip = 0.01f;
    cam->farClip = radius * 6 + 2;
    // The target is cleared to transparent before the render, and a camera that cleared it again
    // would replace that background.
    cam->clear = kv::CameraClear::Nothing;

    // A soft key light from the upper left of the view.
    kv::GameObject* lightGo = kv::GameObject::Create("IconLight", nullptr, false);
    lightGo->transform().SetRotation(turn * kv::math::Euler(28, 32, 0));
    auto* light = lightGo->AddComponent<kv::Light>();
    light->type = kv::LightType::Directional;
    light->color = kv::Color::Hex(0xFFF4E6);
    light->intensity = 0.85f;
    // Both are switched on before Stage takes the lists and destroyed after it returns them, so
    // whatever this does to the registry happens to the scene's lists.
    camGo->SetActive(true);
    lightGo->SetActive(true);

    const int factor = std::max(1, supersample), px = size * factor;
    kv::Image big;
    {
        kv::OffscreenTarget target(px, px);
        if (target.ok()) {
            target.Clear(kv::Color::Clear());
            // Stage is declared after the target and so ends before it. It also ends before the
            // light is destroyed, which puts the scene's sun back in time.
            Stage stage(rt_, std::move(drawn), cam, light);
            renderer->Render(px, px);
            // A renderer that is not started draws nothing, and a blank icon must not be cached.
            if (renderer->stats().drawCalls > 0) big = renderer->ReadPixels(px, px);
        } else {
            kv::Log::Error("cannot make a target of {} pixels for icons", px);
        }
    }
    rt_.DestroyImmediate(camGo);
    rt_.DestroyImmediate(lightGo);
    if (big.width == 0) {
        kv::Log::Warning("{} drew nothing for its icon: is the renderer started?", root.name());
        return {};
    }
    // With size 128 and supersample 2 the render is 256 pixels square and comes back as 128.
    return factor > 1 ? Downsample(big, factor) : big;
}

}  // namespace kav::content
