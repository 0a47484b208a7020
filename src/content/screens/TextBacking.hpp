#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv::ui {
class Image;
class Text;
}  // namespace kv::ui

namespace kav::content {

// Sizes a dark plate behind a HUD line to its words and hides it while the line is empty or
// shrunk away, so that any colour reads over a bright street or a dark room alike. The plate
// takes the line's scale, so a line that pops open pops with it.
class TextBacking final : public kv::Component {
public:
    kv::Ref<kv::ui::Text> text;
    kv::Ref<kv::ui::Image> backing;
    float padding = 28;     // canvas units on each side of the words
    float maxWidth = 1040;  // the widest the plate grows; the words shrink to fit within

    void LateUpdate() override;
};

}  // namespace kav::content
