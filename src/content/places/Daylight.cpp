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

const Look kDay{Color::Hex(0xFFF1D6),
                Color::Hex(0xA8CDEF),
                Color::Hex(0xD8CDB4),
                Color::Hex(0x7A6A52),
                Color::Hex(0xCFE3EE),
                1.15f,
                1.0f,
                70,
                420,
                52,
                0.0f,
                0.0f};
const Look kNight{Color::Hex(0x8FA8E8),
                  Color::Hex(0x3B5488),
                  Color::Hex(0x34466E),
                  Color::Hex(0x1E2640),
                  Color::Hex(0x2A3F6B),
                  0.35f,
                  0.95f,
                  40,
                  300,
                  60,
                  1.6f,
                  1.0f};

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
        if (kv::Light* lamp = l.get()) lamp->intensity = kv::math::Lerp(0.9f, 1.3f, t);
    const Color glow = Paint(Tone::WindowGlow);
    for (auto& m : windows) {
        if (!m) continue;
        m->color = kv::Lerp(Paint(Tone::Sky, -0.45f), Paint(Tone::WindowGlow, -0.2f), t);
        m->emission = Color(glow.r * t, glow.g * t, glow.b * t, 1);
    }
}

bool SetNight(float night01) {
    auto* look = kv::RT().FindObjectOfType<DaylightLook>();
    if (!look) return false;
    look->Apply(night01);
    return true;
}

}  // namespace kav::content
