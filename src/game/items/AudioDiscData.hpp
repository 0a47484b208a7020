#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "game/core/Language.hpp"
#include "game/shop/ShopItems.hpp"

#include <memory>
#include <string>

namespace kav {

// A disc's catalogue record; its ItemID is the disc id that items and saves carry.
class AudioDiscData : public ShopItems {
public:
    std::string audioNameToPlay;  // the song's name in the clip table
    kv::TextureRef discMeshTexture;
    kv::Color discMeshColor{1, 1, 1, 1};  // the disc's colour when it has no picture
    LanguageTexts _itemNames;             // {English, Indonesian}, for stands and cards

    bool IsEquipped() const override { return false; }
};
using AudioDiscDataRef = std::shared_ptr<const AudioDiscData>;

}  // namespace kav
