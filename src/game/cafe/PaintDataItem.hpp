#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "game/core/Language.hpp"
#include "game/shop/ShopItems.hpp"

#include <memory>

namespace kav {

// Wall paint is a colour; floor paint is a texture.
enum class PaintType { Wall = 0, Floor = 1 };

// A paint's catalogue record; its ItemID is the paint id that cans, walls and saves carry.
class PaintDataItem : public ShopItems {
public:
    PaintType type = PaintType::Wall;
    kv::Color color = kv::Color::White();
    kv::TextureRef tex;
    LanguageTexts _itemNames;  // {English, Indonesian}, for the racks' prompts

    bool IsEquipped() const override { return false; }
};
using PaintDataItemRef = std::shared_ptr<const PaintDataItem>;

}  // namespace kav
