#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Runtime.hpp"

#include <array>

namespace kv {

class Light;

enum class QualityLevel { Low = 0, High = 1 };

// What a quality level draws beyond the plain picture.
struct RenderProfile {
    bool sunShadows = false;   // the sun's shadow map; without it, blob shadows
    bool smoothEdges = false;  // edge smoothing of the finished picture
    bool operator==(const RenderProfile&) const = default;
};

// The scene's look: ambient light, fog, the sky, quality and pacing. One per Runtime.
class RenderSettings : public RuntimeService {
public:
    explicit RenderSettings(Runtime&) {}

    Color ambientSky = Color::Hex(0xA8C8E8);
    Color ambientEquator = Color::Hex(0xB8B0A0);
    Color ambientGround = Color::Hex(0x6E6250);
    float ambientIntensity = 1;

    bool fog = true;
    Color fogColor = Color::Hex(0xCFE3EE);
    float fogStart = 40;
    float fogEnd = 220;

    // Sky gradient, blended from day (0) to night (1): clouds by day, stars by night.
    Color skyTopDay = Color::Hex(0x4FA3E0), skyHorizonDay = Color::Hex(0xCFE3EE);
    Color skyTopNight = Color::Hex(0x0B1633), skyHorizonNight = Color::Hex(0x2A3F6B);
    float skyboxBlend = 0;

    Ref<Light> sun;
    QualityLevel quality = QualityLevel::Low;
    // Each level's profile, by the level's number; the game may hand its own to a level.
    std::array<RenderProfile, 2> levelProfiles{RenderProfile{}, RenderProfile{true, true}};
    const RenderProfile& profile() const { return levelProfiles[static_cast<std::size_t>(quality)]; }
    int targetFrameRate = 60;
    int textureMipLimit = 0;      // mip levels skipped: 1 halves every texture
    bool cullByRooms = true;      // what walled rooms hide is not drawn; off to compare pictures
    bool cullBehindWalls = true;  // what solid walls (Occluder) hide is not drawn; off to compare
    bool cullTurnedAway = true;   // faces that all show the eye their backs are not sent; off to compare
    // The layers walled rooms' walls, floors and ceilings are drawn on. A camera that draws them
    // all is hidden from by the walls; one that leaves one out may see through where a wall is.
    LayerMask roomWallLayers = LayerMask::All();
};

}  // namespace kv
