/*
 * Turns UTF-8 text into placed glyph quads in three steps. ParseRichText decodes it into coloured
 * code points, Measure breaks these into lines at one pixel size, and LayoutText places the lines
 * by the alignment. Best fit repeats the measuring at several sizes before anything is placed.
 * Measuring and placing work in whole-text pixel coordinates with y upward, and results are
 * divided by the pixel scale at the end.
 */
#include "engine/ui/TextLayout.hpp"

#include <cstdint>

namespace kv::ui {

namespace {

// Decodes one UTF-8 sequence at s[i]; malformed bytes read as U+FFFD, one byte each.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte promises, or -1 when it cannot start a
    // sequence.
    int n = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (n < 0) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC, n is 2 and the mask 0x0F, which
    // leaves 2; the loop then makes 0x82 and 0x20AC.
    char32_t cp = n == 0 ? b : b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        std::size_t at = i + std::size_t(k);
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) >> 6) != 0x2) {
            // Only the lead byte is skipped, so a good character right after a cut-off sequence is
            // still read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
    }
    i += std::size_t(n) + 1;
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at s[i]: its length and colour, or 0.
std::size_t MatchColorTag(std::string_view s, std::size_t i, Color& out) {
    constexpr std::string_view open = "<color=#";
    if (s.substr(i, open.size()) != open) return 0;
    std::size_t h = i + open.size();
    std::size_t digits = 0;
    while (h + digits < s.size() && HexDigit(s[h + digits]) >= 0) ++digits;
    // Any other digit count, or no closing bracket, is no tag, and the text is drawn as written.
    if ((digits != 6 && digits != 8) || h + digits >= s.size() || s[h + digits] != '>') return 0;
    auto byte = [&](std::size_t k) { return float(HexDigit(s[h + k]) * 16 + HexDigit(s[h + k + 1])) / 255.0f; };
    out = {byte(0), byte(2), byte(4), digits == 8 ? byte(6) : 1.0f};
    return open.size() + digits + 1;
}

struct Shaped {
    char32_t cp;
    Color color;
    const Font* font;
    float advance;
};

struct Line {
    std::size_t begin, end;  // [begin, end) of the shaped chars, trailing spaces excluded
    float width;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

const Font* FaceFor(const TextStyle& style, char32_t cp) {
    if (style.font && style.font->HasGlyph(cp)) return style.font.get();
    for (const auto& f : style.fallbacks)
        if (f && f->HasGlyph(cp)) return f.get();
    return style.font.get();
}

struct Pass {
    std::vector<Shaped> chars;
    std::vector<Line> lines;
    FontMetrics metrics;
    int px = 1;
    float maxLineWidth = 0;
    bool brokeWord = false;
};

// Works in pixels. The size is rounded to a whole pixel size, at least 1, and LayoutText must draw
// with that same px for the advances to match the glyphs.
Pass Measure(const std::vector<StyledChar>& text, const TextStyle& style, float size, float pixelScale, float widthPx) {
    Pass p;
    p.px = std::max(1, int(std::lround(size * pixelScale)));
    p.metrics = style.font->Metrics(p.px);
    p.chars.reserve(text.size());
    const GlyphInfo* space = style.font->Glyph(' ', p.px, false);
    for (const auto& c : text) {
        const Font* f = FaceFor(style, c.codepoint);
        float adv = 0;
        if (c.codepoint == '\t') {
            adv = space ? space->advance * 4 : 0;
        } else if (c.codepoint != '\n') {
            const GlyphInfo* g = f->Glyph(c.codepoint, p.px, false);
            adv = g ? g->advance : 0;
        }
        p.chars.push_back({c.codepoint, c.color, f, adv});
    }

    std::size_t begin = 0, i = 0;
    float width = 0;
    std::size_t lastBreak = SIZE_MAX;  // index of the first space of the last gap
    // The running width includes spaces, so a finished line is summed again without its trailing
    // ones; they would otherwise shift centred and right-aligned lines.
    auto trimmedWidth = [&](std::size_t b, std::size_t e) {
        float w = 0;
        std::size_t end = e;
        while (end > b && IsSpace(p.chars[end - 1].cp)) --end;
        for (std::size_t k = b; k < end; ++k) w += p.chars[k].advance;
        return std::pair{end, w};
    };
    auto push = [&](std::size_t b, std::size_t e) {
        auto [end, w] = trimmedWidth(b, e);
        p.lines.push_back({b, end, w});
        p.maxLineWidth = std::max(p.maxLineWidth, w);
    };
    while (i < p.chars.size()) {
        const Shaped& c = p.chars[i];
        if (c.cp == '\n') {
            push(begin, i);
            begin = ++i;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        if (IsSpace(c.cp)) {
            if (i == 0 || !IsSpace(p.chars[i - 1].cp)) lastBreak = i;
            width += c.advance;
            ++i;
            continue;
        }
        // The i > begin test gives a glyph wider than the area a line of its own; without it the
        // loop would not advance.
        if (style.wrap && width + c.advance > widthPx + 0.01f && i > begin) {
            // A gap that opens the line is no place to break, as that would leave an empty line.
            if (lastBreak != SIZE_MAX && lastBreak > begin) {
                push(begin, lastBreak);
                std::size_t next = lastBreak;
                while (next < p.chars.size() && IsSpace(p.chars[next].cp)) ++next;
                // Goes back to the word that overflowed. With letters 10 wide, a space 5 and a
                // width of 30, "aa bb" overflows at the first b (35): the first line is "aa" and
                // the next begins at index 3.
                begin = i = next;
            } else {
                // One word longer than the line: cut it where it overflows.
                push(begin, i);
                begin = i;
                p.brokeWord = true;
            }
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        width += c.advance;
        ++i;
    }
    // Runs for empty text and after a final newline too, so there is at least one line, which
    // BlockHeight's size() - 1 relies on.
    push(begin, p.chars.size());
    return p;
}

// The descender is negative below the baseline. With ascender 20, descender -5, line height 30 and
// spacing 1, three lines take 25 + 2 * 30 = 85.
float BlockHeight(const Pass& p, float lineSpacing) {
    float asc = p.metrics.ascender, desc = p.metrics.descender;
    return asc - desc + float(p.lines.size() - 1) * p.metrics.lineHeight * lineSpacing;
}

// A word cut in the middle counts as not fitting, so best fit goes smaller rather than break it.
// Half a pixel is allowed for rounding.
bool Fits(const Pass& p, const TextStyle& style, Vector2 areaPx) {
    return !p.brokeWord && p.maxLineWidth <= areaPx.x + 0.5f && BlockHeight(p, style.lineSpacing) <= areaPx.y + 0.5f;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view s, Color base, bool richText) {
    std::vector<StyledChar> out;
    out.reserve(s.size());
    std::vector<Color> stack{base};
    std::size_t i = 0;
    while (i < s.size()) {
        if (richText && s[i] == '<') {
            Color c;
            if (std::size_t n = MatchColorTag(s, i, c)) {
                // Alphas multiply: a tag alpha of 0.5 over a base of 0.5 gives 0.25.
                c.a *= base.a;
                stack.push_back(c);
                i += n;
                continue;
            }
            // The base colour stays on the stack, so a closing tag with nothing open is drawn as
            // text.
            if (s.substr(i, 8) == "</color>" && stack.size() > 1) {
                stack.pop_back();
                i += 8;
                continue;
            }
        }
        char32_t cp = DecodeUtf8(s, i);
        // Dropped so that a CR LF pair breaks the line once.
        if (cp == '\r') continue;
        out.push_back({cp, stack.back()});
    }
    return out;
}

TextLayoutResult LayoutText(std::string_view utf8, const TextStyle& style, Vector2 area, float pixelScale,
                            bool render) {
    TextLayoutResult r;
    if (!style.font || pixelScale <= 0) {
        // With no font or scale nothing is laid out, and only empty text counts as fitting.
        r.fits = utf8.empty();
        return r;
    }
    auto text = ParseRichText(utf8, style.color, style.richText);
    Vector2 areaPx = area * pixelScale;

    float size = style.size;
    Pass pass;
    if (style.bestFit) {
        int lo = std::max(1, int(std::ceil(style.minSize))), hi = std::max(lo, int(std::floor(style.maxSize)));
        // The largest size that fits; the smallest when none does.
        pass = Measure(text, style, float(lo), pixelScale, areaPx.x);
        size = float(lo);
        if (Fits(pass, style, areaPx)) {
            int good = lo;
            while (lo < hi) {
                // Rounded up so that the range shrinks: with lo 10 and hi 11, mid is 11, while
                // rounding down would try 10 for ever. From 10 to 40 the first try is 25.
                int mid = (lo + hi + 1) / 2;
                if (Fits(Measure(text, style, float(mid), pixelScale, areaPx.x), style, areaPx)) {
                    good = lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
            size = float(good);
            // Measured again because the last size tried may be one that failed.
            pass = Measure(text, style, size, pixelScale, areaPx.x);
        }
    } else {
        pass = Measure(text, style, size, pixelScale, areaPx.x);
    }
    r.size = size;
    r.fits = Fits(pass, style, areaPx);
    r.lineCount = int(pass.lines.size());

    int a = int(style.alignment);
    // The enum runs row by row, three to a row: MiddleRight is 5, so hk is 1 (right) and vk is 0.5
    // (middle).
    float hk = float(a % 3) * 0.5f, vk = float(a / 3) * 0.5f;
    float blockH = BlockHeight(pass, style.lineSpacing);
    float lineAdvance = pass.metrics.lineHeight * style.lineSpacing;
    // In an area 100 high, with a block of 40 and ascender 20, the first baseline is 80 at the
    // top, 50 in the middle and 20 at the bottom.
    float firstBaseline = std::round(areaPx.y - pass.metrics.ascender - (areaPx.y - blockH) * vk);
    float inv = 1.0f / pixelScale;

    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (std::size_t li = 0; li < pass.lines.size(); ++li) {
        const Line& line = pass.lines[li];
        // Rounded from the first baseline rather than from the line before, so rounding errors do
        // not add up.
        float baseline = firstBaseline - std::round(float(li) * lineAdvance);
        float pen = std::round((areaPx.x - line.width) * hk);
        lo = glm::min(lo, Vector2(pen, baseline + pass.metrics.descender));
        hi = glm::max(hi, Vector2(pen + line.width, baseline + pass.metrics.ascender));
        // Goes on past line.end through the trailing spaces: they draw nothing, but move the pen
        // so that the caret stands after them.
        std::size_t end = li + 1 < pass.lines.size() ? pass.lines[li + 1].begin : pass.chars.size();
        for (std::size_t k = line.begin; k < end; ++k) {
            const Shaped& c = pass.chars[k];
            if (c.cp == '\n') break;
            if (k < line.end && !IsSpace(c.cp) && render) {
                if (const GlyphInfo* g = c.font->Glyph(c.cp, pass.px, true); g && g->page) {
                    Rect q{(std::round(pen) + g->quad.x) * inv, (baseline + g->quad.y) * inv, g->quad.width * inv,
                           g->quad.height * inv};
                    // A colour glyph keeps its own colours and takes only the alpha.
                    Color col = g->color ? Color(1, 1, 1, c.color.a) : c.color;
                    r.glyphs.push_back({q, g->uv, g->page, g->color, col});
                }
            }
            pen += c.advance;
        }
        // Overwritten line by line, so the last line's pen remains.
        r.caret = {pen * inv, baseline * inv};
    }
    r.caretHeight = (pass.metrics.ascender - pass.metrics.descender) * inv;
    r.bounds = {lo.x * inv, lo.y * inv, (hi.x - lo.x) * inv, (hi.y - lo.y) * inv};
    return r;
}

}  // namespace kv::ui
