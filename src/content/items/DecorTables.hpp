#pragma once
#include "game/cafe/PaintDataItem.hpp"
#include "game/items/AudioDiscData.hpp"
#include "game/items/PosterData.hpp"
#include "game/shop/ShopItems.hpp"

#include <string>
#include <vector>

namespace kav {
class DataManager;
}

namespace kav::content {

// A paint group as the paint shop sells it: its card's unlock and its paints.
struct PaintGroupRecord {
    ShopItemUnlockableRef unlock;
    std::vector<PaintDataItemRef> paints;
    bool isFloor = false;
};

// The posters' pictures, the paints and the discs of the game, made once per Runtime.
struct DecorTables {
    std::vector<PosterData> rare, common, rareLandscape, commonLandscape, rarePortrait, commonPortrait, easterEggs;
    std::vector<PosterData> magicCommonPortrait, magicRarePortrait, magicCommonLandscape, magicRareLandscape;
    std::vector<PaintDataItemRef> paints;      // every paint, in the registry's order
    std::vector<PaintDataItemRef> openPaints;  // sold at racks that need no group
    std::vector<PaintGroupRecord> groups;      // the three that their cards unlock
    std::vector<AudioDiscDataRef> discs;
};
const DecorTables& Decor();

// The picture of a poster id, or null.
kv::TextureRef DecorPicture(std::string_view id);

// The tables into the cafe's registry.
void FillDecorRegistry(DataManager& registry);

// The paint the cafe's walls and floors start in, as their saves name it.
inline constexpr const char* kStartWallPaint = "paint-cream";
inline constexpr const char* kStartSecondRoomPaint = "paint-apricot";
inline constexpr const char* kStartFloorPaint = "floor-tiles";

// Prices a seller cannot take: a rack takes Lp, Sp and Gold; a group card and the disc stand
// only Lp (and Sp for discs). One line per fault, empty when all is well.
std::vector<std::string> CheckDecorPrices(const DecorTables& tables);

}  // namespace kav::content
