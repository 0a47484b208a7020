// Not a test: pictures every item's icon, labelled with its id, into one PNG to look at.
#include "content/Content.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdio>
#include <cstdlib>

using namespace kav::content;

namespace {

// The cell is wider than the icon: (150 - 128) / 2 leaves 11 pixels free on each side, while a
// label may use the full 150.
constexpr int kColumns = 8, kCell = 150, kIcon = 128, kLabel = 20;

// Lays src over dst at (x, y).
void Stamp(kv::Image& dst, const kv::Image& src, int x, int y) {
    // The loops stop at the source's edges and at kIcon but don't look at dst, so the caller must
    // choose x and y that keep the icon on the sheet.
    for (int j = 0; j < kIcon && j < src.height; ++j)
        for (int i = 0; i < kIcon && i < src.width; ++i) {
            const std::uint8_t* s = src.at(i, j);
            std::uint8_t* d = dst.at(x + i, y + j);
            const float a = float(s[3]) / 255.0f;
            // Alpha 255 copies the source and 0 keeps the sheet's colour. The sheet's own alpha
            // isn't written.
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(float(s[c]) * a + float(d[c]) * (1 - a));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: item_icon_sheet OUT.png\n");
        return 2;
    }
    // The final 0 keeps a value already set in the environment.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    std::string error;
    auto gl = kv::HeadlessGl::Create(64, 64, &error);
    kv::Runtime rt{1};
    if (!gl || !rt.Service<kv::RenderSystem>().Initialize(&error)) {
        std::fprintf(stderr, "no GL: %s\n", error.c_str());
        return 1;
    }
    if (!RegisterContent(rt)) return 1;
    DrawItemIcons(rt);
    const auto& items = ItemCatalogue();
    // The row count rounds up: 85 items give (85 + 7) / 8 = 11 rows, each 128 + 20 + 8 = 156
    // pixels high.
    const int n = int(items.size()), rows = (n + kColumns - 1) / kColumns, row = kIcon + kLabel + 8;
    Picture labels(kColumns * kCell, rows * row, kv::Color(0.95f, 0.92f, 0.85f, 1));
    for (int i = 0; i < n; ++i)
        labels.Letter(items[i].build->assetName, float(i % kColumns * kCell), float(i / kColumns * row + kIcon + 2),
                      kCell, kLabel, 15, Paint(Tone::Charcoal), false);
    kv::Image sheet = labels.image();
    // An item without a picture keeps its label under an empty cell, so a missing icon shows on
    // the sheet.
    for (int i = 0; i < n; ++i)
        if (const kv::SpriteRef& icon = items[i].build->UiPicture; icon && icon->texture)
            Stamp(sheet, icon->texture->image(), i % kColumns * kCell + (kCell - kIcon) / 2, i / kColumns * row);
    return sheet.WritePng(argv[1]) ? 0 : 1;
}
