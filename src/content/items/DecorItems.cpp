#include "content/items/DecorItems.hpp"

#include "content/building/DropAreas.hpp"
#include "content/items/DecorTables.hpp"
#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/items/AudioDiscScript.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PosterController.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace kav::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFrameDepth = 0.03f;

// A poster's shape and the picture it shows until something else is asked of it.
struct PosterKind {
    std::string_view model;
    PosterType type;
    bool rare;
    std::string_view picture;
    Vector2 size;  // the picture's, metres
};
constexpr std::array kPosters{
    PosterKind{"PosterSquare", PosterType::Square, false, "poster-c-1", {0.46f, 0.46f}},
    PosterKind{"PosterSquareGold", PosterType::Square, true, "poster-r-1", {0.46f, 0.46f}},
    PosterKind{"PosterPortrait", PosterType::Portrait, false, "poster-cp-1", {0.42f, 0.6f}},
    PosterKind{"PosterPortraitGold", PosterType::Portrait, true, "poster-rp-1", {0.42f, 0.6f}},
    PosterKind{"PaintingLandscape", PosterType::Landscape, false, "poster-cl-1", {0.72f, 0.48f}},
    PosterKind{"PaintingLandscapeGold", PosterType::Landscape, true, "poster-rl-1", {0.72f, 0.48f}},
};

const PosterKind* FindPoster(std::string_view model) {
    for (const PosterKind& p : kPosters)
        if (p.model == model) return &p;
    return nullptr;
}

// A frame round the picture's hole, its back on the wall at z = 0; gilt for the rare ones.
void PosterModel(ItemModelParts& m, std::string_view model) {
    const PosterKind& p = *FindPoster(model);
    const float t = p.rare ? 0.05f : 0.03f, w = p.size.x + 2 * t, h = p.size.y + 2 * t;
    const Color wood = p.rare ? Paint(Tone::Gold, 0.05f) : Paint(Tone::WoodDark, -0.05f);
    MeshBuilder& b = m.mesh;
    b.Box({0, h * 0.5f - t * 0.5f, kFrameDepth * 0.5f}, {w, t, kFrameDepth}, wood, 0.006f);
    b.Box({0, -h * 0.5f + t * 0.5f, kFrameDepth * 0.5f}, {w, t, kFrameDepth}, wood, 0.006f);
    b.Box({-w * 0.5f + t * 0.5f, 0, kFrameDepth * 0.5f}, {t, h - 2 * t, kFrameDepth}, wood, 0.006f);
    b.Box({w * 0.5f - t * 0.5f, 0, kFrameDepth * 0.5f}, {t, h - 2 * t, kFrameDepth}, wood, 0.006f);
    b.Box({0, 0, 0.004f}, {w - t, h - t, 0.008f}, Paint(Tone::Charcoal), 0);  // the backing board
    if (p.rare)
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                b.Sphere({sx * (w * 0.5f - t * 0.5f), sy * (h * 0.5f - t * 0.5f), kFrameDepth}, Vector3(t * 0.45f),
                         Paint(Tone::AccentYellow, 0.1f), 3, 8);
    m.boxes = {{{0, 0, kFrameDepth * 0.5f}, {w, h, kFrameDepth}}};
    m.mass = p.rare ? 2.5f : 1.2f;
}

void PosterSquare(ItemModelParts& m) { PosterModel(m, "PosterSquare"); }
void PosterSquareGold(ItemModelParts& m) { PosterModel(m, "PosterSquareGold"); }
void PosterPortrait(ItemModelParts& m) { PosterModel(m, "PosterPortrait"); }
void PosterPortraitGold(ItemModelParts& m) { PosterModel(m, "PosterPortraitGold"); }
void PaintingLandscape(ItemModelParts& m) { PosterModel(m, "PaintingLandscape"); }
void PaintingLandscapeGold(ItemModelParts& m) { PosterModel(m, "PaintingLandscapeGold"); }

constexpr float kCanRadius = 0.085f, kCanHeight = 0.19f;

// A paint tin: steel body with rims and a wire handle; its band and lid are dressed by the paint.
void PaintCan(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color steel = Paint(Tone::Steel, 0.1f);
    b.Cylinder({0, 0, 0}, kCanRadius, kCanHeight, steel, 20);
    b.Cylinder({0, kCanHeight - 0.006f, 0}, kCanRadius + 0.004f, 0.012f, Paint(Tone::Steel, -0.1f), 20);
    b.Cylinder({0, 0, 0}, kCanRadius + 0.003f, 0.01f, Paint(Tone::Steel, -0.1f), 20);
    for (int i = 0; i < 8; ++i) {
        const float a0 = kPi * float(i) / 8, a1 = kPi * float(i + 1) / 8;
        b.Beam({std::cos(a0) * kCanRadius, kCanHeight + std::sin(a0) * 0.09f, 0},
               {std::cos(a1) * kCanRadius, kCanHeight + std::sin(a1) * 0.09f, 0}, 0.004f, Paint(Tone::SteelDark));
    }
    m.boxes = {{{0, kCanHeight * 0.5f, 0}, {kCanRadius * 2, kCanHeight, kCanRadius * 2}}};
    m.mass = 1.5f;
}

constexpr float kDiscRadius = 0.06f, kDiscHeight = 0.004f;

// A music disc lying flat: a silver platter with a hole; its label is dressed by the disc.
void AudioDisc(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Cylinder({0, 0, 0}, kDiscRadius, kDiscHeight, Paint(Tone::Steel, 0.35f), 28);
    b.Cylinder({0, kDiscHeight, 0}, 0.008f, 0.0005f, Paint(Tone::Charcoal), 12);
    // In its case: a throw sends it no faster than a mug, and its box is thick enough not to slip
    // through a wall between two steps.
    m.boxes = {{{0, 0.012f, 0}, {kDiscRadius * 2, 0.024f, kDiscRadius * 2}}};
    m.mass = 0.4f;
}

// A quad of the given size facing +z: its uv runs right and down from the top left as it is seen,
// and PictureMaterial turns the picture up the right way.
kv::MeshRef PictureQuad(Vector2 size) {
    const std::string name =
        "Decor/Picture" + std::to_string(int(size.x * 1000)) + "x" + std::to_string(int(size.y * 1000));
    return SharedMesh(name, [size](MeshBuilder& b) {
        b.PushTransform({0, 0, 0}, {0, 0, 0}, {size.x, size.y, 1});
        b.Grid({0.5f, 0.5f, 0}, {-1, 0, 0}, {0, -1, 0}, 1, 1, Color::White());
        b.PopTransform();
    });
}

kv::MaterialRef PictureMaterial() {
    struct Holder {
        kv::MaterialRef material;
    };
    auto& h = kv::RT().Statics<Holder>();
    if (!h.material) {
        h.material = LitMaterial()->Clone();
        h.material->name = "Decor/Picture";
        h.material->tiling = {1, -1};
        h.material->offset = {0, 1};
    }
    return h.material;
}

// The band round a can (slot 0, the paint's colour) and the paint seen on its open lid (slot 1,
// a texture paint's picture), both white for their property blocks to dress.
kv::MeshRef CanPaintMesh() {
    return SharedMesh("Decor/CanPaint", [](MeshBuilder& b) {
        b.Cylinder({0, kCanHeight * 0.25f, 0}, kCanRadius + 0.002f, kCanHeight * 0.5f, Color::White(), 20);
        b.SetSlot(1);
        b.PushTransform({0, kCanHeight + 0.001f, 0}, {-90, 0, 0});
        b.Grid({-kCanRadius * 0.85f, -kCanRadius * 0.85f, 0}, {kCanRadius * 1.7f, 0, 0}, {0, kCanRadius * 1.7f, 0}, 1,
               1, Color::White());
        b.PopTransform();
    });
}

}  // namespace

kv::MeshRef DiscLabelMesh() {
    return SharedMesh("Decor/DiscLabel", [](MeshBuilder& b) {
        b.PushTransform({0, kDiscHeight + 0.0006f, 0}, {-90, 0, 0});
        const int n = 24;
        for (int i = 0; i < n; ++i) {
            const float a0 = 2 * kPi * float(i) / float(n), a1 = 2 * kPi * float(i + 1) / float(n);
            const float r = kDiscRadius * 0.92f;
            b.Quad({std::cos(a0) * 0.012f, std::sin(a0) * 0.012f, 0}, {std::cos(a0) * r, std::sin(a0) * r, 0},
                   {std::cos(a1) * r, std::sin(a1) * r, 0}, {std::cos(a1) * 0.012f, std::sin(a1) * 0.012f, 0},
                   Color::White());
        }
        b.PopTransform();
    });
}

std::vector<NamedModel> DecorItemModels() {
    return {{"PosterSquare", PosterSquare},
            {"PosterSquareGold", PosterSquareGold},
            {"PosterPortrait", PosterPortrait},
            {"PosterPortraitGold", PosterPortraitGold},
            {"PaintingLandscape", PaintingLandscape},
            {"PaintingLandscapeGold", PaintingLandscapeGold},
            {"PaintCan", PaintCan},
            {"AudioDisc", AudioDisc}};
}

kv::TextureRef PosterPictureOf(std::string_view model) {
    const PosterKind* p = FindPoster(model);
    return p ? DecorPicture(p->picture) : nullptr;
}

kv::GameObject* AddPosterLook(kv::GameObject* parent, std::string_view model, const kv::TextureRef& picture, Vector3 at,
                              Vector3 euler) {
    kv::GameObject* node = AddNode(parent, std::string(model), at, euler);
    const PosterKind* p = FindPoster(model);
    const ItemModel* m = FindItemModel(model);
    if (!p || !m) return node;
    AddMesh(node, "Frame", m->mesh);
    kv::GameObject* quad =
        AddMesh(node, "Picture", PictureQuad(p->size), {0, 0, 0.009f}, {0, 0, 0}, {PictureMaterial()});
    kv::MaterialPropertyBlock block;
    block.SetTexture(kv::MaterialProperty::MainTexture, picture);
    quad->GetComponent<kv::MeshRenderer>()->SetPropertyBlock(block, 0);
    return node;
}

void AddDecorParts(kv::GameObject* root, const ItemRow& row, kv::Vector3 origin) {
    if (const PosterKind* p = FindPoster(row.model)) {
        kv::GameObject* picture = AddMesh(root, "Picture", PictureQuad(p->size), Vector3{0, 0, 0.009f} - origin,
                                          {0, 0, 0}, {PictureMaterial()});
        auto* poster = root->AddComponent<PosterController>();
        poster->posterType = p->type;
        poster->isRare = p->rare;
        poster->_posterMeshRenderer = picture->GetComponent<kv::MeshRenderer>();
        poster->_materialChildIndex = 0;
        poster->SetPosterID(std::string(p->picture));
        // The cafe's registry is filled later than templates are made: the template, its icon
        // and the showroom show the picture from the tables themselves.
        poster->SetPosterTexture(DecorPicture(p->picture));
        return;
    }
    if (row.flags & static_cast<std::int32_t>(EntityEnum::PaintCan)) {
        kv::GameObject* paint =
            AddMesh(root, "Paint", CanPaintMesh(), -origin, {0, 0, 0}, {LitMaterial(), LitMaterial()});
        auto* can = root->AddComponent<PaintCanScript>();
        can->paintCanMesh = paint->GetComponent<kv::MeshRenderer>();
        can->materialIdxColor = 0;
        can->materialIdxTexture = 1;
        return;
    }
    if (row.flags & static_cast<std::int32_t>(EntityEnum::AudioDisc)) {
        kv::GameObject* label = AddMesh(root, "Label", DiscLabelMesh(), -origin, {0, 0, 0}, {LitMaterial()});
        auto* disc = root->AddComponent<AudioDiscScript>();
        disc->discMesh = label->GetComponent<kv::MeshRenderer>();
        disc->materialIdx = 0;
        disc->destroyPlayingAudioEffect = ItemConsumedEffect();
    }
}

}  // namespace kav::content
