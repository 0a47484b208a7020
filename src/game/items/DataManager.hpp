#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "game/cafe/PaintDataItem.hpp"
#include "game/core/Singleton.hpp"
#include "game/items/AudioDiscData.hpp"
#include "game/items/BuildItem.hpp"
#include "game/items/PosterData.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// The cafe scene's registry: build items by asset name, poster pictures by id and random poster
// ids by rarity and shape, paints and discs by catalogue id. Look-ups return the first exact,
// case-sensitive match in configured order, or nothing.
class DataManager final : public SceneInstance<DataManager> {
public:
    // The picture a special poster shows until it is placed.
    static constexpr std::string_view SPECIAL_COVER_ID = "specialCover";

    std::vector<BuildItemRef> _buildItems;                         // every item that can be placed, bought or loaded
    std::vector<PosterData> _posterRareDatas, _posterCommonDatas;  // square
    std::vector<PosterData> _posterRareLandscapeDatas, _posterCommonLandscapeDatas;
    std::vector<PosterData> _posterRarePortraitDatas, _posterCommonPortraitDatas;
    std::vector<PosterData> _posterEasterEggs;
    std::vector<PosterData> _paintingCommonPortraitMagicDatas, _paintingRarePortraitMagicDatas;
    std::vector<PosterData> _paintingCommonLandscapeMagicDatas, _paintingRareLandscapeMagicDatas;
    std::vector<PaintDataItemRef> _paintDatas;
    std::vector<AudioDiscDataRef> _audioDiscDatas;

    BuildItemRef GetBuildItemPrefab(std::string_view id) const;
    kv::TextureRef GetPosterTexture(std::string_view id) const;  // null without a record
    // An id from the shape's array (the magic paintings when special, for portrait and landscape);
    // empty, with a warning, when that array is empty.
    std::string GetRandomRarePosterID(PosterType type, bool isSpecial) const;
    std::string GetRandomCommonPosterID(PosterType type, bool isSpecial) const;
    PaintDataItemRef GetPaintData(std::string_view id) const;
    // Nothing for an id without a record.
    std::optional<kv::Color> GetPaintColor(std::string_view id) const;
    kv::TextureRef GetPaintTexture(std::string_view id) const;
    AudioDiscDataRef GetAudioDiscData(std::string_view id) const;
    std::string GetAudioDiscAudioNameToPlay(std::string_view id) const;  // empty without a record

    const std::vector<PosterData>& allPostersData() const { return _allPostersData; }

protected:
    void OnCreated() override;

private:
    std::vector<PosterData> _allPostersData;  // every array above, in their order, at creation
};

}  // namespace kav
