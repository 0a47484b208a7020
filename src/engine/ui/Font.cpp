/*
 * Turns code points into textured glyphs: FreeType rasterises each one on first demand and a shelf
 * packer copies it into square atlas pages. Glyph is the main path: it finds the cache entry for a
 * code point and size, sizes the face, loads the glyph, and lets Blit reserve room and write
 * pixels. Metrics and Glyph share one face whose current size is state, so both go through SetSize
 * before they read from it. Outline faces are sized exactly, while bitmap colour faces are loaded
 * from one strike and scaled here.
 */
#include "engine/ui/Font.hpp"

#include "engine/core/Log.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>
#include <vector>

namespace kv::ui {

namespace {

constexpr int kCoveragePage = 512;
constexpr int kColorPage = 1024;
constexpr int kPad = 1;

// A shelf packer over atlas pages: glyphs fill rows left to right; a full page opens the next.
struct Atlas {
    bool color = false;
    std::vector<TextureRef> pages;
    int x = 0, y = 0, shelf = 0;

    int size() const { return color ? kColorPage : kCoveragePage; }

    TextureRef NewPage() {
        kv::Image img;
        img.width = img.height = size();
        img.rgba.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
        auto tex = std::make_shared<Texture>(std::move(img), TextureFilter::Bilinear, TextureWrap::Clamp);
        tex->name = color ? "glyphs-rgba" : "glyphs";
        pages.push_back(tex);
        x = y = shelf = 0;
        return tex;
    }

    // Room for a w×h bitmap: the page and the top-left pixel, or null when it can never fit.
    TextureRef Reserve(int w, int h, int& outX, int& outY) {
        int s = size();
        // One pixel of padding is part of the need, so a 512-pixel page takes a bitmap up to 511
        // wide or high.
        if (w + kPad > s || h + kPad > s) return nullptr;
        if (pages.empty()) NewPage();
        // The row wrap must come before the height test, because it moves y. With glyphs 20 high
        // the shelf is 21, so the next row starts at y = 22.
        if (x + w + kPad > s) {
            x = 0;
            y += shelf + kPad;
            shelf = 0;
        }
        // NewPage resets x, y and shelf, so the output position is read only after this. Earlier
        // pages are not searched again for space.
        if (y + h + kPad > s) NewPage();
        outX = x + kPad;
        outY = y + kPad;
        x += w + kPad;
        shelf = std::max(shelf, h + kPad);
        return pages.back();
    }
};

// The size fills the high 32 bits and the code point the low ones, so no two pairs collide: 'A'
// (0x41) at 16 pixels gives 0x0000001000000041.
std::uint64_t Key(char32_t cp, int px) { return (std::uint64_t(std::uint32_t(px)) << 32) | std::uint32_t(cp); }

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool color = false;
    // The pixel size last set on an outline face, or 0 once a colour face has its strike; -1 means
    // neither has happened.
    int sizeSet = -1;
    struct Entry {
        GlyphInfo info;
        // Set once a render attempt has finished, even when it left no bitmap or page, so it is
        // not repeated.
        bool rendered = false;
        bool missing = false;
    };
    // Glyph hands out pointers into these entries. They survive rehashing because the map is
    // node-based, and nothing here erases an entry.
    std::unordered_map<std::uint64_t, Entry> glyphs;
    Atlas atlas;

    ~Impl() {
        // The face goes first, since closing the library also destroys its faces. Either may still
        // be null when Load gave up early.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Colour faces have bitmap strikes only; the scale maps the chosen strike to the asked size.
    float SetSize(int px) {
        px = std::max(px, 1);
        if (!color) {
            if (sizeSet != px) FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
            sizeSet = px;
            return 1;
        }
        // The strike is picked once, the largest by y_ppem, so that usual sizes are scaled down
        // from it rather than up.
        if (sizeSet != 0 && face->num_fixed_sizes > 0) {
            int best = 0;
            for (int i = 0; i < face->num_fixed_sizes; ++i)
                if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem) best = i;
            FT_Select_Size(face, best);
            sizeSet = 0;
        }
        // A strike of 100 pixels per em asked for at 25 gives a scale of 0.25; callers multiply
        // every measure they read by it.
        float strike = float(face->size->metrics.y_ppem);
        return strike > 0 ? float(px) / strike : 1.0f;
    }

    void Blit(Entry& e, const FT_Bitmap& bm, float scale) {
        int bw = int(bm.width), bh = int(bm.rows);
        // A scaled glyph keeps at least one pixel each way, which also keeps the divisions by w
        // and h below valid.
        int w = color ? std::max(1, int(std::lround(bw * scale))) : bw;
        int h = color ? std::max(1, int(std::lround(bh * scale))) : bh;
        int ox = 0, oy = 0;
        TextureRef page = atlas.Reserve(w, h, ox, oy);
        // Marked before the page check, so a glyph too large for any page is not rasterised again
        // on each call; its page stays null.
        e.rendered = true;
        if (!page) return;
        kv::Image& img = page->EditImage();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* dst = img.at(ox + x, oy + y);
                if (!color) {
                    // Rows are stepped by pitch, the byte distance between them, which may be
                    // wider than the bitmap.
                    const std::uint8_t* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
                    dst[0] = dst[1] = dst[2] = dst[3] = row[x];
                    continue;
                }
                // Box filter from the strike down to the asked size; the strike is premultiplied BGRA.
                int x0 = x * bw / w, x1 = std::max(x0 + 1, (x + 1) * bw / w);
                // Each target row averages a range of source rows: from 10 rows to 4, row 1 covers
                // source rows 2 to 4. The max keeps one row in the range when scaling up, so n is
                // never zero.
                int y0 = y * bh / h, y1 = std::max(y0 + 1, (y + 1) * bh / h);
                float acc[4] = {0, 0, 0, 0};
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx) {
                        const std::uint8_t* p = bm.buffer + std::ptrdiff_t(sy) * bm.pitch + sx * 4;
                        for (int c = 0; c < 4; ++c) acc[c] += p[c];
                    }
                float n = float((x1 - x0) * (y1 - y0));
                float a = acc[3] / n;
                // Averaging happens while premultiplied, so clear pixels add no colour; the alpha
                // is divided out afterwards. A mean red of 100 at alpha 128 becomes about 199. The
                // indices 2, 1, 0 turn BGRA into RGBA.
                float un = a > 0 ? 255.0f / a : 0.0f;
                dst[0] = std::uint8_t(math::Clamp(acc[2] / n * un, 0, 255));
                dst[1] = std::uint8_t(math::Clamp(acc[1] / n * un, 0, 255));
                dst[2] = std::uint8_t(math::Clamp(acc[0] / n * un, 0, 255));
                dst[3] = std::uint8_t(a);
            }
        float s = float(atlas.size());
        e.info.page = page;
        // Image rows count down but v counts up, so the origin is the glyph's bottom row: at oy =
        // 1 and h = 20 on a 512 page, v starts at 1 - 21/512.
        e.info.uv = {float(ox) / s, 1.0f - float(oy + h) / s, float(w) / s, float(h) / s};
    }
};

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Font> {
        std::string msg = "font '" + path + "': " + why;
        Log::Error(msg);
        if (error) *error = msg;
        return nullptr;
    };
    // Owned from the start, so each failing return below releases whatever FreeType objects exist
    // by then.
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return fail("the font library did not start");
    FT_Error err = FT_New_Face(impl->library, path.c_str(), 0, &impl->face);
    if (err == FT_Err_Cannot_Open_Resource) return fail("no such file or it cannot be read");
    if (err != 0) return fail("not a font file this game can read");
    // Only a face without outlines takes the colour path; a scalable face with colour data is
    // drawn as plain coverage.
    impl->color = FT_HAS_COLOR(impl->face) && !FT_IS_SCALABLE(impl->face);
    // Must be set before the first page is made, because it decides the page size.
    impl->atlas.color = impl->color;
    if (!impl->color && !FT_IS_SCALABLE(impl->face)) return fail("has no scalable outlines");

    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<Font> f(new Font());
    f->impl_ = std::move(impl);
    f->path_ = path;
    FT_Face face = f->impl_->face;
    f->name_ = std::string(face->family_name ? face->family_name : "font") +
               (face->style_name ? std::string(" ") + face->style_name : std::string());
    return f;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

bool Font::HasGlyph(char32_t cp) const { return FT_Get_Char_Index(impl_->face, FT_ULong(cp)) != 0; }
bool Font::isColor() const { return impl_->color; }

FontMetrics Font::Metrics(int pixelSize) const {
    float scale = impl_->SetSize(pixelSize);
    // FreeType gives these in 1/64 pixel, so an ascender of 1152 is 18 pixels before scaling.
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    return {float(m.ascender) / 64.0f * scale, float(m.descender) / 64.0f * scale, float(m.height) / 64.0f * scale};
}

const GlyphInfo* Font::Glyph(char32_t cp, int pixelSize, bool render) const {
    Impl& im = *impl_;
    pixelSize = std::max(pixelSize, 1);
    // Creates an empty entry on first request; failures are remembered in it too, so a missing
    // glyph is looked up in the face once per size.
    Impl::Entry& e = im.glyphs[Key(cp, pixelSize)];
    if (e.missing) return nullptr;
    // A measured entry serves later measuring calls, but a render call goes on and replaces its
    // quad with the bitmap's box. Advance 0 counts as not yet measured.
    if (e.rendered || (!render && e.info.advance != 0)) return &e.info;

    FT_UInt index = FT_Get_Char_Index(im.face, FT_ULong(cp));
    if (index == 0) {
        e.missing = true;
        return nullptr;
    }
    float scale = im.SetSize(pixelSize);
    FT_Int32 flags = im.color ? FT_LOAD_COLOR : (FT_LOAD_TARGET_LIGHT | (render ? FT_LOAD_RENDER : 0));
    if (FT_Load_Glyph(im.face, index, flags) != 0) {
        e.missing = true;
        return nullptr;
    }
    // The slot belongs to the face and is overwritten by the next load, so everything needed is
    // copied out before returning.
    FT_GlyphSlot slot = im.face->glyph;
    e.info.advance = float(slot->advance.x) / 64.0f * scale;
    e.info.color = im.color;
    if (!render) {
        // Metrics only: the box from the outline, so layout can measure without rasterising.
        const FT_Glyph_Metrics& gm = slot->metrics;
        float w = float(gm.width) / 64.0f * scale, h = float(gm.height) / 64.0f * scale;
        // The bearing runs from the baseline up to the glyph's top; taking off the height gives
        // the lower edge. A bearing of 12 with height 15 puts it at -3, a descender.
        e.info.quad = {float(gm.horiBearingX) / 64.0f * scale, float(gm.horiBearingY) / 64.0f * scale - h, w, h};
        return &e.info;
    }
    if (im.color && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        e.missing = true;
        return nullptr;
    }
    const FT_Bitmap& bm = slot->bitmap;
    float w = float(bm.width) * scale, h = float(bm.rows) * scale;
    e.info.quad = {float(slot->bitmap_left) * scale, float(slot->bitmap_top) * scale - h, w, h};
    if (bm.width == 0 || bm.rows == 0) {
        e.rendered = true;  // a space: advance only
        return &e.info;
    }
    im.Blit(e, bm, scale);
    return &e.info;
}

}  // namespace kv::ui
