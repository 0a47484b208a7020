/*
 * Draws an image's rect as a plain, nine-sliced or partly filled sprite, and builds the white
 * rounded shapes used as stock sprites. Populate picks the path from the image type and sends
 * quads or a fan to the mesh. PopulateSliced stands apart from Image so that other code can draw
 * panels with it. The shape sprites are made once per radius and cached in the runtime's statics.
 */
#include "engine/ui/Image.hpp"

#include "engine/scene/Runtime.hpp"

#include <map>

namespace kv::ui {

namespace {

Rect SpriteUv(const Sprite* s) {
    // Without a usable texture the full unit range is returned, which also avoids dividing by
    // zero.
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return {0, 0, 1, 1};
    float w = float(s->texture->width()), h = float(s->texture->height());
    return {s->rect.x / w, s->rect.y / h, s->rect.width / w, s->rect.height / h};
}

// Maps a point in the rect to the same relative place in the uv rect; a flat rect maps to its
// lower or left edge.
Vector2 UvAt(Rect r, Rect uv, Vector2 p) {
    Vector2 f{r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
    return {uv.x + uv.width * f.x, uv.y + uv.height * f.y};
}

}  // namespace

void PopulateSliced(UiMesh& mesh, Rect r, const Sprite& s, Color c) {
    Rect uv = SpriteUv(&s);
    // Borders are sprite pixels; at 100 pixels per unit one pixel is one canvas unit.
    float k = 100.0f / std::max(s.pixelsPerUnit, 0.01f);
    // The border's x, y, z and w are left, bottom, right and top.
    float l = s.border.x * k, b = s.border.y * k, rt = s.border.z * k, t = s.border.w * k;
    // A rect smaller than its borders shrinks them in proportion rather than folding over.
    float sx = l + rt > r.width && l + rt > 0 ? r.width / (l + rt) : 1.0f;
    // Borders of 20 and 20 in a height of 10 give 0.25, so each becomes 5 and they just meet.
    float sy = b + t > r.height && b + t > 0 ? r.height / (b + t) : 1.0f;
    l *= sx, rt *= sx, b *= sy, t *= sy;
    float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    float tw = s.texture ? float(s.texture->width()) : 1, th = s.texture ? float(s.texture->height()) : 1;
    // The uv cuts use the unscaled border, so a shrunken corner still shows its whole artwork,
    // only smaller.
    float us[4] = {uv.x, uv.x + s.border.x / tw, uv.x + uv.width - s.border.z / tw, uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + s.border.y / th, uv.y + uv.height - s.border.w / th, uv.y + uv.height};
    // Cells with no width or height, such as those of a zero border, are dropped by Quad.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mesh.Quad({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                      {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, c, s.texture);
}

namespace {

// The rect's boundary swept from the origin's side by `amount` of a turn, as a fan around the centre.
std::vector<Vector2> RadialFan(Rect r, int origin, float amount, bool clockwise) {
    // The centre is the fan's first point, so every triangle radiates from it and the shape holds
    // even past half a turn, where it is no longer convex.
    Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Vector2 half{r.width * 0.5f, r.height * 0.5f};
    // Angles measured counter-clockwise from +x on a unit square scaled to the rect.
    float start = std::array<float, 4>{270, 0, 90, 180}[std::size_t(origin & 3)];
    float sweep = 360.0f * math::Clamp01(amount) * (clockwise ? -1.0f : 1.0f);
    auto onEdge = [&](float deg) {
        float a = deg * math::Deg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        // Dividing by the larger component pushes the direction from the circle out to the square:
        // 45 degrees lands exactly on the corner (1, 1).
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return c + d / m * half;
    };
    std::vector<Vector2> pts{c, onEdge(start)};
    const float corners[4] = {45, 135, 225, 315};
    // Every corner strictly inside the sweep needs its own point, or the fan would cut straight
    // across it. Origin 0 clockwise by a quarter runs from 270 to 180 and picks up the corner at
    // 225.
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> mids;
    // Sweeps lie between -360 and 630 degrees, so the corners are repeated over whole turns to
    // cover that range.
    for (float base = -360; base <= 720; base += 360)
        for (float cd : corners)
            if (base + cd > lo && base + cd < hi) mids.push_back(base + cd);
    std::sort(mids.begin(), mids.end());
    // Points must follow the direction of the sweep, otherwise the triangles would overlap.
    if (clockwise) std::reverse(mids.begin(), mids.end());
    for (float m : mids) pts.push_back(onEdge(m));
    pts.push_back(onEdge(start + sweep));
    return pts;
}

SpriteRef MakeShapeSprite(int size, int radius, const char* name) {
    kv::Image img;
    img.width = img.height = size;
    img.rgba.assign(std::size_t(size) * size * 4, 0);
    float rr = float(radius);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance to the rounded box, sampled at the pixel centre, gives a one-pixel soft edge.
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Measures how far the pixel lies beyond the inner box that the radius rounds off. For
            // size 14 and radius 6, pixel (0, 0) gives 5.5 both ways, a distance of about 1.8
            // outside the edge, so its alpha is 0.
            float qx = std::max(std::fabs(px - size * 0.5f) - (size * 0.5f - rr), 0.0f);
            float qy = std::max(std::fabs(py - size * 0.5f) - (size * 0.5f - rr), 0.0f);
            float d = std::sqrt(qx * qx + qy * qy) - rr;
            auto a = std::uint8_t(math::Clamp01(0.5f - d) * 255.0f);
            std::uint8_t* p = img.at(x, y);
            // White everywhere, even where clear, so the draw colour alone sets the hue and
            // filtering brings in no dark fringe.
            p[0] = p[1] = p[2] = 255;
            p[3] = a;
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(std::move(img), TextureFilter::Bilinear, TextureWrap::Clamp);
    sprite->texture->name = name;
    sprite->rect = {0, 0, float(size), float(size)};
    sprite->name = name;
    return sprite;
}

struct ShapeSprites {
    std::map<int, SpriteRef> panels, circles;
};

}  // namespace

Rect Image::drawRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
    float aspect = sprite->rect.width / sprite->rect.height;
    // A rect wider than the sprite keeps its height and centres the narrower result: a square
    // sprite in 200 by 100 is drawn 100 wide, 50 in from the left. The floor on the height avoids
    // dividing by zero.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// Must list everything Populate reads apart from the rect. A new field that affects drawing has to
// be added here too, or a change to it goes unnoticed.
bool Image::AddOwnLook(UiLook& look) const {
    look.Add(sprite.get());
    if (const Sprite* s = sprite.get()) {
        look.Add(s->texture.get());
        if (s->texture) {
            look.Add(s->texture->width());
            look.Add(s->texture->height());
        }
        look.Add(s->rect);
        look.Add(s->border);
        look.Add(s->pixelsPerUnit);
    }
    look.Add(type);
    look.Add(preserveAspect);
    look.Add(fillMethod);
    look.Add(fillAmount);
    look.Add(fillOrigin);
    look.Add(fillClockwise);
    return true;
}

void Image::Populate(UiMesh& mesh, float) {
    Color c = drawColor();
    Rect uv = SpriteUv(sprite.get());
    TextureRef tex = sprite ? sprite->texture : nullptr;
    // Slicing uses the whole rect, ignoring preserveAspect and the fill settings. A sliced image
    // without a sprite falls through to a plain quad.
    if (type == ImageType::Sliced && sprite) {
        PopulateSliced(mesh, rectTransform().rect(), *sprite, c);
        return;
    }
    Rect r = drawRect();
    if (type != ImageType::Filled || fillAmount >= 1) {
        mesh.Quad(r, uv, c, tex);
        return;
    }
    float f = math::Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        auto pts = RadialFan(r, fillOrigin, f, fillClockwise);
        std::vector<Vector2> uvs;
        // Each point takes its uv from its place in the full rect, so the fill uncovers the
        // picture instead of squeezing it.
        for (auto p : pts) uvs.push_back(UvAt(r, uv, p));
        mesh.Fan(pts, uvs, c, tex);
        return;
    }
    Rect part = r;
    Rect partUv = uv;
    if (fillMethod == FillMethod::Horizontal) {
        // Rect and uv shrink by the same share, so the picture keeps its scale. With width 200,
        // fill 0.25 and origin 1, the part is 50 wide and starts 150 in, showing the sprite's
        // right quarter.
        part.width = r.width * f;
        partUv.width = uv.width * f;
        if (fillOrigin == 1) {
            part.x = r.x + r.width - part.width;
            partUv.x = uv.x + uv.width - partUv.width;
        }
    } else {
        part.height = r.height * f;
        partUv.height = uv.height * f;
        if (fillOrigin == 1) {
            part.y = r.y + r.height - part.height;
            partUv.y = uv.y + uv.height - partUv.height;
        }
    }
    mesh.Quad(part, partUv, c, tex);
}

SpriteRef RoundedPanelSprite(int radius) {
    // Clamped before the lookup, so out-of-range radii share an entry and the cache holds at most
    // 128 panels.
    radius = std::clamp(radius, 1, 128);
    auto& cache = RT().Statics<ShapeSprites>().panels[radius];
    if (!cache) {
        // Two extra pixels leave a solid middle between the corners: radius 6 gives size 14 with
        // borders of 7. The borders meet in the centre, so the stretched cells sample that solid
        // middle.
        cache = MakeShapeSprite(radius * 2 + 2, radius, "rounded-panel");
        float b = float(radius + 1);
        cache->border = {b, b, b, b};
    }
    return cache;
}

SpriteRef CircleSprite(int radius) {
    radius = std::clamp(radius, 1, 256);
    auto& cache = RT().Statics<ShapeSprites>().circles[radius];
    // With the size exactly twice the radius no straight side remains, and the rounded box becomes
    // a circle.
    if (!cache) cache = MakeShapeSprite(radius * 2, radius, "circle");
    return cache;
}

}  // namespace kv::ui
