/*
 * Each LateUpdate copies the line's scale and preferred width to the plate, or only switches the
 * plate off when the line is inactive, empty or scaled to almost nothing.
 */
#include "content/screens/TextBacking.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace kav::content {

void TextBacking::LateUpdate() {
    kv::ui::Text* line = text.get();
    kv::ui::Image* plate = backing.get();
    if (!line || !plate) return;
    const kv::Vector3 scale = line->transform().localScale();
    const bool shown = line->gameObject().activeInHierarchy() && !line->text().empty() && scale.x > 0.01f;
    plate->SetEnabled(shown);
    if (!shown) return;
    plate->transform().SetLocalScale(scale);
    kv::ui::RectTransform& box = plate->rectTransform();
    // Words 300 wide give 300 + 2 * 28 = 356; from 984 upwards the plate stays at 1040.
    box.sizeDelta.x = std::min(line->preferredSize().x + 2 * padding, maxWidth);
}

}  // namespace kav::content
