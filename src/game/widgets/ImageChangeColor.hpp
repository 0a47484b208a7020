#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <string_view>

namespace kv::ui {
class Image;
}

namespace kav {

// Recolours an image from a button or an event: an HTML colour code, or the alpha alone.
class ImageChangeColor final : public kv::Component {
public:
    // The image recoloured; left empty, the one on this object (found once and kept).
    kv::Ref<kv::ui::Image> image;

    kv::ui::Image* TargetImage();
    // "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" in hexadecimal, without the "#"; other text is ignored.
    void SetColor(std::string_view hexacode);
    // Keeps the colour and sets the alpha, clamped to 0..1.
    void SetAlpha(float val);
};

}  // namespace kav
