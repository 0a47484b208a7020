/*
 * Recolours an image from text or by alpha alone: SetColor and SetAlpha both find their image
 * through TargetImage and do nothing without one.
 */
#include "game/widgets/ImageChangeColor.hpp"

#include "engine/ui/Image.hpp"

#include <algorithm>
#include <optional>

namespace kav {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// An HTML colour code without its "#": one digit per channel (doubled) or two.
std::optional<kv::Color> ParseHtmlColor(std::string_view code) {
    const std::size_t n = code.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const std::size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at full, so a code of 3 or 6 digits makes the image opaque again.
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            auto d = HexDigit(code[i * width + k]);
            if (!d) return std::nullopt;
            // "3F" gives 3 * 16 + 15 = 63.
            value = value * 16 + *d;
        }
        // Doubles the digit: "8" becomes 8 * 17 = 136, the same as "88".
        if (width == 1) value *= 17;
        channel[i] = float(value) / 255.0f;
    }
    return kv::Color(channel[0], channel[1], channel[2], channel[3]);
}

}  // namespace

kv::ui::Image* ImageChangeColor::TargetImage() {
    if (!image) image = GetComponent<kv::ui::Image>();
    return image.get();
}

void ImageChangeColor::SetColor(std::string_view hexacode) {
    kv::ui::Image* img = TargetImage();
    if (!img) return;
    // A code that does not parse leaves the old colour in place.
    if (auto c = ParseHtmlColor(hexacode)) img->color = *c;
}

void ImageChangeColor::SetAlpha(float val) {
    if (kv::ui::Image* img = TargetImage()) img->color.a = std::clamp(val, 0.0f, 1.0f);
}

}  // namespace kav
