#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav::content::desk {

// Pages through the billing rows of the desk's window a few at a time: the monitor's canvas lies
// in the world, where a list is not clipped, so rows past its box would spill over the screen.
// Hidden rows still count down and are still accepted by the accept-all button.
class BillingPages final : public kv::Component {
public:
    kv::Ref<kv::Transform> rows;
    int rowsPerPage = 6;
    kv::Ref<kv::ui::Text> pageText;  // "2/3"
    kv::Ref<kv::ui::Button> previous, next;

    int page() const { return page_; }
    int pageCount() const;
    void Turn(int by);

    void Update() override;

private:
    int page_ = 0;
};

}  // namespace kav::content::desk
