/*
 * Holds the GLSL bodies the renderer draws with, from lit surfaces to the sky, canvases and edge
 * smoothing. The surface and lean programs are joined from shared pieces at start-up, so a
 * lighting formula in a piece is written once for both. The pieces must stand above the strings
 * that join them, because these globals are initialised from top to bottom. Defines then cut a
 * joined body down to one variant, and both halves of a pair need the same defines, since these
 * decide which values pass between them.
 */
#include "engine/render/Shaders.hpp"

#include <string>

namespace kv::shaders {

namespace {

// Pieces the surface shaders share.
const std::string kVertexInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform vec4 uTexST;
)";
// The ambient colours are blended by the height of the normal: n.y = 1 takes the sky's, 0 the
// equator's, -1 the ground's, and 0.25 is three parts equator to one part sky. uFill is added
// whatever the normal. uSunDir must have unit length, because its dot product with the normal is
// used directly as a cosine.
const std::string kSunAndSky = R"(
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbEquator;
uniform vec3 uAmbGround;
uniform vec3 uFill;  // a room's lamps thrown back by its walls
)";
// The falloff is (1 - q) squared, with q the squared distance over the squared range. With a range
// of 10 metres w is 0.01, so at 5 metres q is 0.25 and 0.5625 of the colour is left, and from 10
// metres on there is none. The wrap gives 0.3 to a surface side-on to the lamp. `l` is set before
// the early return because SpotLamp reads it even out of range. The arrays hold four lamps, so
// uLightCount must not exceed 4.
const std::string kLamps = R"(
uniform int uLightCount;
uniform vec4 uLightPos[4];  // xyz, 1 / range^2
uniform vec3 uLightColor[4];
// A lamp's light on a surface at p facing n, as if it shone all round; `l` points to it. Wrapped,
// so that lamps fill a room softly instead of lighting only what faces them.
vec3 Lamp(int i, vec3 p, vec3 n, out vec3 l) {
    vec3 d = uLightPos[i].xyz - p;
    float q = dot(d, d) * uLightPos[i].w;
    l = d * inversesqrt(max(dot(d, d), 1e-4));
    if (q >= 1.0) return vec3(0.0);
    return uLightColor[i] * ((1.0 - q) * (1.0 - q) * max(dot(n, l) * 0.7 + 0.3, 0.0));
}
)";
// Only per pixel: surfaces lit at their vertices never take spots.
const std::string kSpotLamps = R"(
uniform vec4 uLightSpot[4];  // a spot's direction and the cosine of its half angle; below -1 all round
vec3 SpotLamp(int i, vec3 p, vec3 n) {
    vec3 l;
    vec3 c = Lamp(i, p, n, l);
    return c * smoothstep(uLightSpot[i].w, uLightSpot[i].w + 0.08, -dot(l, uLightSpot[i].xyz));
}
)";
// Without the sun's shadow map nothing stops the sun at a room's walls and roof: what lies inside
// a walled room takes none of it, as in their shade. Worked out at the vertices, since a wall's
// inner and outer faces lie on either side of the room's box.
const std::string kSunShade = R"(
uniform mat4 uSunShade;  // the world into the box of the walled room a thing touches, as -1..1
float SunReach(vec3 p) {
    vec3 q = abs((uSunShade * vec4(p, 1.0)).xyz);
    return max(q.x, max(q.y, q.z)) < 1.0 ? 0.0 : 1.0;
}
)";
// Filtered compares soften the edge; each map is read once.
const std::string kSunShadow = R"(
in vec3 vShadow;
uniform highp sampler2DShadow uShadowStatic;
uniform highp sampler2DShadow uShadowDynamic;
float SunShadow() {
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    vec3 p = vShadow - vec3(0.0, 0.0, 0.0015);
    return min(texture(uShadowStatic, p), texture(uShadowDynamic, p));
}
)";

}  // namespace

// With SHADOWS the sun's share is left at 1, because the shadow map answers that question per
// pixel; otherwise SunReach fills it. vShadow needs no divide by w, since the sun's projection is
// orthographic. uTexST scales by xy and then shifts by zw: a coordinate of 0.5 with scale 2 and
// offset 0.25 becomes 1.25. vNormal goes out unnormalised, as the fragment shader has to normalise
// it again after interpolation anyway.
const std::string kSurfaceVertex = R"(
)" + kVertexInputs + R"(
#ifdef SHADOWS
uniform mat4 uShadowMat;
out vec3 vShadow;
#elif defined(LIT)
)" + kSunShade + R"(
#endif
out vec4 vWorld;  // w: the share of the sun that reaches it
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
#if defined(LIT) && !defined(SHADOWS)
    vWorld = vec4(world.xyz, SunReach(world.xyz));
#else
    vWorld = vec4(world.xyz, 1.0);
#endif
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
#ifdef SHADOWS
    // Looked up a little off the surface, so that faces do not shadow themselves in stripes.
    vShadow = (uShadowMat * vec4(world.xyz + normalize(vNormal) * 0.06, 1.0)).xyz;
#endif
    gl_Position = uViewProj * world;
}
)";

// The cutoff comes first, so discarded pixels skip the lighting. GHOST returns before light,
// emission and fog: its alpha factor runs from 0.45 where the surface faces the camera to 1 at the
// rim. Back faces flip the normal, so both sides of a sheet are lit. The shadow maps are read only
// where the sun's term is above zero. Fog is mixed in last and so covers emission too: with a
// start of 20 and an end of 120, uFog is (20, 0.01) and a pixel 70 metres away is half fog.
const std::string kSurfaceFragment = R"(
in vec4 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start); zero scale means no fog
uniform float uCutoff;
#ifdef LIT
)" + kSunAndSky + kLamps + kSpotLamps +
                                     R"(
#endif
#ifdef SHADOWS
)" + kSunShadow + R"(
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTex, vUv) * uColor * vColor;
#else
    vec4 albedo = uColor * vColor;
#endif
#ifdef CUTOUT
    if (albedo.a < uCutoff) discard;
#endif
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef GHOST
    // See-through preview: bright rims, a faint body.
    float rim = 1.0 - abs(dot(n, normalize(uCamPos - vWorld.xyz)));
    fragColor = vec4(albedo.rgb + rim * 0.35, albedo.a * (0.45 + 0.55 * rim));
    return;
#endif
#ifdef LIT
    vec3 amb = (n.y > 0.0 ? mix(uAmbEquator, uAmbSky, n.y) : mix(uAmbEquator, uAmbGround, -n.y)) + uFill;
    float sun = max(dot(n, uSunDir), 0.0) * vWorld.w;
#ifdef SHADOWS
    if (sun > 0.0) sun *= SunShadow();
#endif
    vec3 light = amb + uSunColor * sun;
    for (int i = 0; i < uLightCount; ++i) light += SpotLamp(i, vWorld.xyz, n);
    vec3 rgb = albedo.rgb * light + uEmission;
#else
    vec3 rgb = albedo.rgb + uEmission;
#endif
    // Per pixel: a large floor has its corners far away, and its middle must not fog with them.
    float fog = clamp((distance(vWorld.xyz, uCamPos) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog), albedo.a);
}
)";

// Sun, sky and lamps per vertex, for what no lamp reaches and what is finely cut against its
// lamps (never spots): on flat faces the sun and sky are exactly the per-pixel result, the lamps
// all but, and each pixel is shaded in a few steps. The sun's shadow is still looked up per pixel.
// Each value passed to the pixels costs the rasteriser's setup of every triangle, so what the fog
// cannot reach goes without the fog's.
const std::string kLeanVertex = R"(
)" + kVertexInputs + R"(
uniform vec3 uCamPos;
#ifdef LIT
)" + kSunAndSky + kLamps + R"(
#endif
#ifdef SHADOWS
uniform mat4 uShadowMat;
out vec3 vShadow;
out vec3 vSun;  // the vertex colour under the sun, where nothing shades it
#elif defined(LIT)
)" + kSunShade + R"(
#endif
out vec4 vTint;  // the vertex colour under the light (the sky's alone when there are shadows)
#ifdef FOG
out vec3 vEye;  // from the camera, for the fog
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec3 eye = world.xyz - uCamPos;
#ifdef FOG
    vEye = eye;
#endif
#ifdef TEXTURED
    vUv = aUv * uTexST.xy + uTexST.zw;
#endif
#ifdef LIT
    vec3 n = normalize(uNormalMat * aNormal);
#ifdef SHADOWS
    // Looked up a little off the surface, so that faces do not shadow themselves in stripes.
    vShadow = (uShadowMat * vec4(world.xyz + n * 0.06, 1.0)).xyz;
#endif
    // The side the camera sees: a flat face shows one side to every one of its vertices.
    if (dot(n, eye) > 0.0) n = -n;
    vec3 amb = (n.y > 0.0 ? mix(uAmbEquator, uAmbSky, n.y) : mix(uAmbEquator, uAmbGround, -n.y)) + uFill;
    vec3 sun = uSunColor * max(dot(n, uSunDir), 0.0);
#ifndef SHADOWS
    sun *= SunReach(world.xyz);
#endif
    vec3 l;
    for (int i = 0; i < uLightCount; ++i) amb += Lamp(i, world.xyz, n, l);
#ifdef SHADOWS
    vSun = aColor.rgb * sun;
    vTint = vec4(aColor.rgb * amb, aColor.a);
#else
    vTint = vec4(aColor.rgb * (amb + sun), aColor.a);
#endif
#else
    vTint = aColor;
#endif
    gl_Position = uViewProj * world;
}
)";

// Sky and lamps arrive in vTint and the sun in vSun, so that the shadow dims the sun alone. Where
// vSun is black, as on faces turned from the sun, both map reads are skipped. Only rgb is added
// to, so light never changes the alpha that the cutoff tests. The fog's distance is taken from the
// interpolated vector and not interpolated itself, since length is not linear across a triangle.
const std::string kLeanFragment = R"(
in vec4 vTint;
#ifdef FOG
in vec3 vEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start)
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
#ifdef SHADOWS
in vec3 vSun;
)" + kSunShadow + R"(
#endif
out vec4 fragColor;
void main() {
    vec4 light = vTint;
#ifdef SHADOWS
    if (vSun.r + vSun.g + vSun.b > 0.0) light.rgb += vSun * SunShadow();
#endif
#ifdef TEXTURED
    vec4 c = texture(uTex, vUv) * uColor * light;
#else
    vec4 c = uColor * light;
#endif
#ifdef CUTOUT
    if (c.a < uCutoff) discard;
#endif
#ifdef FOG
    float fog = clamp((length(vEye) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(c.rgb + uEmission, uFogColor, fog), c.a);
#else
    fragColor = vec4(c.rgb + uEmission, c.a);
#endif
}
)";

// Needs only positions, so normals, texture coordinates and colours play no part in the shadow
// maps. BeginShadowPass sets uViewProj once, and uModel changes with each mesh.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (uModel * vec4(aPos, 1.0)); }
)";

// The white is not stored in the shadow pass, which masks colour writes; the depth comes from the
// rasteriser.
const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The push grows with the vertex's distance from the camera: with uWidth at 0.005, a vertex 10
// metres away moves 0.05 metres. A vertex at the centre has no direction to go in, so it stays put
// instead of dividing by zero.
const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uCenter;  // of the object's bounds: pushing out from it leaves no gaps at hard edges
uniform float uWidth;  // metres at one metre away, so the line keeps its width on screen
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec3 out_ = world.xyz - uCenter;
    float len = length(out_);
    if (len > 1e-4) world.xyz += out_ / len * uWidth * distance(world.xyz, uCamPos);
    gl_Position = uViewProj * world;
}
)";

// One flat colour, without light or fog, so the line looks the same at any distance.
const char* kOutlineFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Positions are taken as clip space already, so no camera matrix is applied here. Setting z equal
// to w puts the sky exactly on the far plane: against a depth buffer cleared to 1 it passes a
// less-or-equal test but would fail a strict less.
const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPos;
out vec2 vNdc;
void main() {
    vNdc = aPos.xy;
    gl_Position = vec4(aPos.xy, 1.0, 1.0);
}
)";

// Each pixel's direction is found by taking its far-plane point back through uInvViewProj. uBlend
// runs from 0 for day to 1 for night. Adding 0.12 to dir.y keeps the cloud coordinates from
// running away near the horizon; they still leave 0..1 and drift with time, so uClouds has to
// repeat. Stars come from a grid of cells: a hash above 0.975 picks about one cell in forty, and
// (h - 0.975) * 40 spreads their brightness over 0..1. Cloud cover is worked out before the stars
// because it hides them.
const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;  // without the camera's position
uniform vec3 uTopDay;
uniform vec3 uHorizonDay;
uniform vec3 uTopNight;
uniform vec3 uHorizonNight;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uBlend;
uniform float uTime;
uniform sampler2D uClouds;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w);
    float up = max(dir.y, 0.0);
    vec3 top = mix(uTopDay, uTopNight, uBlend);
    vec3 horizon = mix(uHorizonDay, uHorizonNight, uBlend);
    vec3 col = mix(horizon, top, pow(up, 0.55));
    if (dir.y < 0.0) col = mix(horizon, horizon * 0.82, min(-dir.y * 4.0, 1.0));
    // Sun glow by day.
    float s = max(dot(dir, uSunDir), 0.0);
    col += uSunColor * (pow(s, 600.0) * 1.5 + pow(s, 12.0) * 0.25) * (1.0 - uBlend);
    // Soft clouds on a plane above: two drifting layers of a tiling noise.
    if (dir.y > 0.02) {
        vec2 uv = dir.xz / (dir.y + 0.12) * 0.18;
        float n = texture(uClouds, uv + vec2(uTime * 0.004, 0.0)).r * 0.65 +
                  texture(uClouds, uv * 2.3 + vec2(0.0, uTime * 0.006)).r * 0.35;
        float cover = smoothstep(0.48, 0.78, n) * smoothstep(0.02, 0.25, dir.y);
        vec3 cloud = mix(vec3(1.0, 0.99, 0.97), vec3(0.32, 0.38, 0.55), uBlend);
        cloud *= 0.88 + 0.12 * n;
        col = mix(col, cloud, cover * mix(0.92, 0.35, uBlend));
        // Stars by night, behind thin cloud only; by day they are not worked out at all.
        vec2 st = dir.xz / (dir.y + 1.0) * 260.0;
        vec2 cell = floor(st);
        float h = uBlend > 0.0 ? Hash(cell) : 0.0;
        if (h > 0.975) {
            vec2 c = vec2(Hash(cell + 7.1), Hash(cell + 3.7)) * 0.6 + 0.2;
            float d = length(fract(st) - c);
            float tw = 0.7 + 0.3 * sin(uTime * (1.0 + h * 3.0) + h * 40.0);
            float star = smoothstep(0.22, 0.0, d) * tw * (h - 0.975) * 40.0;
            col += vec3(0.9, 0.93, 1.0) * star * uBlend * (1.0 - cover) * smoothstep(0.05, 0.3, dir.y);
        }
    }
    fragColor = vec4(col, 1.0);
}
)";

// Corners are already in world space, so there is no model matrix and quads in different places
// can share one draw. The position is passed on for the fog.
const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Alpha below 0.004, about one step of an 8-bit channel, would not show, so such pixels are
// dropped before the fog is worked out.
const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a < 0.004) discard;
    float fog = clamp((distance(vWorld, uCamPos) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(c.rgb, uFogColor, fog), c.a);
}
)";

// The vertex's z is ignored, so a canvas is flat in its own space; uMatrix alone decides whether
// that plane lies on the screen or in the world.
const char* kUiVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPos.xy, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform bool uCoverage;  // a glyph atlas: red is coverage
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

// Texture coordinates are derived from the position, so the quad needs no others: -1 maps to 0, 0
// to 0.5 and 1 to 1. kSmoothFragment takes the same vUv.
const char* kBlitVertex = R"(
layout(location = 0) in vec3 aPos;
out vec2 vUv;
void main() {
    vUv = aPos.xy * 0.5 + 0.5;
    gl_Position = vec4(aPos.xy, 0.0, 1.0);
}
)";

// Copies alpha along with colour; any smoothing when sizes differ comes from the texture's own
// filter.
const char* kBlitFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv); }
)";

// Needs linear filtering on uTex, since the corner reads fall between pixels. On a vertical edge,
// dark 0 on the left and bright 1 on the right, dir comes out as (0, 2), shortest as 0.06, and the
// clamp leaves 4 pixels along the edge. The short reads then lie 0.67 pixels either way and the
// long ones 2. The contrast needed is 12% of the brightest sample, but at least 0.04, so that dark
// areas are not blurred over faint differences.
const char* kSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;  // one pixel of the scene, in texture units
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 mid = texture(uTex, vUv).rgb;
    // Bilinear reads half a pixel off each corner: each is the mean of a 2x2 block around this pixel.
    float nw = Luma(texture(uTex, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = Luma(texture(uTex, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = Luma(texture(uTex, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = Luma(texture(uTex, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float m = Luma(mid);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    // Flat colour and soft gradients stay as drawn.
    if (hi - lo < max(0.04, hi * 0.12)) {
        fragColor = vec4(mid, 1.0);
        return;
    }
    // Along the edge (across the brightness gradient), longer the closer the edge is to an axis,
    // where its stairs are longest.
    vec2 dir = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float shortest = min(abs(dir.x), abs(dir.y)) + max((nw + ne + sw + se) * 0.03, 0.008);
    dir = clamp(dir / shortest, -4.0, 4.0) * uTexel;
    vec3 near = 0.5 * (texture(uTex, vUv - dir * (1.0 / 6.0)).rgb + texture(uTex, vUv + dir * (1.0 / 6.0)).rgb);
    vec3 far = near * 0.5 + 0.25 * (texture(uTex, vUv - dir * 0.5).rgb + texture(uTex, vUv + dir * 0.5).rgb);
    // The long reads may cross into another edge: then keep the short ones.
    float lf = Luma(far);
    fragColor = vec4(lf < lo || lf > hi ? near : far, 1.0);
}
)";

}  // namespace kv::shaders
