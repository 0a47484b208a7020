#include "content/places/Daylight.hpp"

#include "content/kit/Palette.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"

namespace kav::content {

using kv::Color;

namespace {

// Night is blue and easy to see in: ambient stays high, only its colour and the sun change.
struct Look {
    Color sun, ambientSky, ambientEquator, ambientGround, fog;
    float sunIntensity, ambient, fogStart, fogEnd, sunPitch, street, window;
};

// Full sun plus sky sums to a little over one on pastel plaster, so lit walls keep their colour.
const Look kDay{.sun = Color::Hex(0xFFEBCB),
                .ambientSky = Color::Hex(0x9CA8B4),
                .ambientEquator = Color::Hex(0x9E988A),
                .ambientGround = Color::Hex(0x5A4E40),
                .fog = Color::Hex(0xCFE3EE),
                .sunIntensity = 0.78f,
                .ambient = 1.0f,
                .fogStart = 70,
                .fogEnd = 420,
                .sunPitch = 52,
                .street = 0.0f,
                .window = 0.0f};
const Look kNight{.sun = Color::Hex(0x7088C8),
                  .ambientSky = Color::Hex(0x3A5286),
                  .ambientEquator = Color::Hex(0x33466C),
                  .ambientGround = Color::Hex(0x1C2440),
                  .fog = Color::Hex(0x2A3F6B),
                  .sunIntensity = 0.3f,
                  .ambient = 0.7f,
                  .fogStart = 40,
                  .fogEnd = 300,
                  .sunPitch = 60,
                  .street = 1.3f,
                  .window = 1.0f};

}  // namespace

void DaylightLook::Apply(float night01) {
    night_ = kv::math::Clamp01(night01);
    const float t = night_;
    auto& rs = kv::RT().Service<kv::RenderSettings>();
    rs.ambientSky = kv::Lerp(kDay.ambientSky, kNight.ambientSky, t);
    rs.ambientEquator = kv::Lerp(kDay.ambientEquator, kNight.ambientEquator, t);
    rs.ambientGround = kv::Lerp(kDay.ambientGround, kNight.ambientGround, t);
    rs.ambientIntensity = kv::math::Lerp(kDay.ambient, kNight.ambient, t);
    rs.fog = true;
    rs.fogColor = kv::Lerp(kDay.fog, kNight.fog, t);
    rs.fogStart = kv::math::Lerp(kDay.fogStart, kNight.fogStart, t);
    rs.fogEnd = kv::math::Lerp(kDay.fogEnd, kNight.fogEnd, t);
    rs.skyHorizonDay = kDay.fog;
    rs.skyHorizonNight = kNight.fog;
    rs.skyboxBlend = t;
    rs.sun = sun;
    if (kv::Light* s = sun.get()) {
        s->color = kv::Lerp(kDay.sun, kNight.sun, t);
        s->intensity = kv::math::Lerp(kDay.sunIntensity, kNight.sunIntensity, t);
        s->transform().SetLocalEulerAngles({kv::math::Lerp(kDay.sunPitch, kNight.sunPitch, t), -35, 0});
    }
    for (auto& l : streetLamps)
        if (kv::Light* lamp = l.get()) lamp->intensity = kv::math::Lerp(kDay.street, kNight.street, t);
    for (auto& l : roomLamps)
        if (kv::Light* lamp = l.get()) lamp->intensity = kv::math::Lerp(0.6f, 1.1f, t);
    const Color glow = Paint(Tone::WindowGlow);
    const float lit = kv::math::Lerp(kDay.window, kNight.window, t);
    for (auto& m : windows) {
        if (!m) continue;
        m->color = kv::Lerp(Paint(Tone::Sky, -0.45f), Paint(Tone::WindowGlow, -0.2f), lit);
        m->emission = Color(glow.r * lit * 0.8f, glow.g * lit * 0.8f, glow.b * lit * 0.8f, 1);
    }
}

bool SetNight(float night01) {
    auto* look = kv::RT().FindObjectOfType<DaylightLook>();
    if (!look) return false;
    look->Apply(night01);
    return true;
}

}  // namespace kav::content
