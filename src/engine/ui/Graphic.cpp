/*
 * Turns quads and fans into vertices, indices and draw commands in a shared batch, and gives
 * graphics their rect and final colour. Both shapes first append their geometry and then call
 * Command, which extends the last command or starts a new one.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/GameObject.hpp"

namespace kv::ui {

void UiMesh::Command(const TextureRef& texture, bool alphaTexture, std::uint32_t indices) {
    auto& cmds = batch_.commands;
    if (!cmds.empty()) {
        UiCommand& last = cmds.back();
        // The caller has already appended its indices, so size minus indices is where the new run
        // starts. A command covering 0 to 5 grows to 12 when six more follow directly with the
        // same texture, mode and clip; any difference needs a new command to keep draw order.
        if (last.texture == texture && last.alphaTexture == alphaTexture && last.clip == clip_ &&
            last.firstIndex + last.indexCount == batch_.indices.size() - indices) {
            last.indexCount += indices;
            return;
        }
    }
    UiCommand c;
    c.texture = texture;
    c.clip = clip_;
    c.alphaTexture = alphaTexture;
    c.firstIndex = std::uint32_t(batch_.indices.size()) - indices;
    c.indexCount = indices;
    cmds.push_back(std::move(c));
}

void UiMesh::Quad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color color, const TextureRef& texture,
                  bool alphaTexture) {
    color.a *= alpha_;
    if (color.a <= 0) return;
    auto base = std::uint32_t(batch_.vertices.size());
    for (int i = 0; i < 4; ++i) batch_.vertices.push_back({toBatch_.Apply(pos[i]), uv[i], color});
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) batch_.indices.push_back(base + k);
    Command(texture, alphaTexture, 6);
}

void UiMesh::Quad(Rect r, Rect uv, Color color, const TextureRef& texture, bool alphaTexture) {
    if (r.width <= 0 || r.height <= 0) return;
    const Vector2 p[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vector2 t[4] = {
        {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    Quad(p, t, color, texture, alphaTexture);
}

void UiMesh::Fan(const std::vector<Vector2>& pos, const std::vector<Vector2>& uv, Color color,
                 const TextureRef& texture) {
    color.a *= alpha_;
    // Fewer than three points make no triangle, and would underflow the index count below. The uv
    // list must be at least as long as pos.
    if (color.a <= 0 || pos.size() < 3) return;
    auto base = std::uint32_t(batch_.vertices.size());
    for (std::size_t i = 0; i < pos.size(); ++i) batch_.vertices.push_back({toBatch_.Apply(pos[i]), uv[i], color});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, which are the nine indices passed to
    // Command.
    for (std::uint32_t i = 1; i + 1 < pos.size(); ++i) {
        batch_.indices.push_back(base);
        batch_.indices.push_back(base + i);
        batch_.indices.push_back(base + i + 1);
    }
    Command(texture, false, std::uint32_t(pos.size() - 2) * 3);
}

RectTransform& Graphic::rectTransform() const {
    // Held: the canvas walk asks for it several times per graphic each frame.
    if (RectTransform* r = rect_.get(); r && !r->IsDestroying()) return *r;
    auto* r = GetComponent<RectTransform>();
    // A missing transform is added on demand, so callers always get a valid reference even before
    // Awake has run.
    if (!r) r = gameObject().AddComponent<RectTransform>();
    rect_ = r;
    return *r;
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

bool Graphic::AddLook(UiLook& look) const {
    // Both factors of drawColor are recorded, so a change of tint counts as much as a change of
    // colour.
    look.Add(color);
    look.Add(tint_);
    return AddOwnLook(look);
}

Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace kv::ui
