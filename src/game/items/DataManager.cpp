/*
 * Answers the cafe's look-ups by scanning the configured lists from front to back, and draws
 * random poster ids from them. OnCreated first joins the poster and painting lists into one, which
 * GetPosterTexture searches; the random draws read the separate lists instead. Paints and discs
 * share one search by ItemID, and the colour, texture and song getters are built on it. A miss
 * comes back as null, an empty optional or an empty string, so callers have to test the result.
 */
#include "game/items/DataManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

namespace {

// The empty check has to come before the draw, since an empty list has no valid index. The text in
// `what` is used only for the warning.
std::string Draw(const std::vector<PosterData>& from, std::string_view what) {
    if (from.empty()) {
        kv::Log::Warning("No {} posters to draw from", what);
        return {};
    }
    return from[static_cast<std::size_t>(kv::RT().random().Range(0, static_cast<int>(from.size())))].PosterID();
}

// Null entries are skipped, so a gap in a list does not stop the search from reaching the records
// after it.
template <class Ref>
Ref FindRecord(const std::vector<Ref>& records, std::string_view id) {
    for (const Ref& r : records)
        if (r && r->ItemID() == id) return r;
    return nullptr;
}

}  // namespace

void DataManager::OnCreated() {
    // Clearing first means a repeated call rebuilds the joined list instead of doubling it.
    _allPostersData.clear();
    // The entries are copied, so a list changed after this point affects the random draws but not
    // GetPosterTexture. When two lists hold the same id, the one named earlier here supplies the
    // picture.
    for (const auto* list : {&_posterRareDatas, &_posterCommonDatas, &_posterRareLandscapeDatas,
                             &_posterCommonLandscapeDatas, &_posterRarePortraitDatas, &_posterCommonPortraitDatas,
                             &_posterEasterEggs, &_paintingCommonPortraitMagicDatas, &_paintingRarePortraitMagicDatas,
                             &_paintingCommonLandscapeMagicDatas, &_paintingRareLandscapeMagicDatas})
        _allPostersData.insert(_allPostersData.end(), list->begin(), list->end());
}

BuildItemRef DataManager::GetBuildItemPrefab(std::string_view id) const {
    for (const BuildItemRef& item : _buildItems)
        if (item && item->assetName == id) return item;
    return nullptr;
}

kv::TextureRef DataManager::GetPosterTexture(std::string_view id) const {
    for (const PosterData& p : _allPostersData)
        if (p.PosterID() == id) return p.PosterTexture();
    return nullptr;
}

std::string DataManager::GetRandomRarePosterID(PosterType type, bool isSpecial) const {
    switch (type) {
        case PosterType::Portrait:
            return Draw(isSpecial ? _paintingRarePortraitMagicDatas : _posterRarePortraitDatas, "rare portrait");
        case PosterType::Landscape:
            return Draw(isSpecial ? _paintingRareLandscapeMagicDatas : _posterRareLandscapeDatas, "rare landscape");
        // Squares have no magic list, so isSpecial makes no difference here: a special rare square
        // draws from the ordinary rare squares.
        default:
            return Draw(_posterRareDatas, "rare square");
    }
}

std::string DataManager::GetRandomCommonPosterID(PosterType type, bool isSpecial) const {
    switch (type) {
        case PosterType::Portrait:
            return Draw(isSpecial ? _paintingCommonPortraitMagicDatas : _posterCommonPortraitDatas, "common portrait");
        case PosterType::Landscape:
            return Draw(isSpecial ? _paintingCommonLandscapeMagicDatas : _posterCommonLandscapeDatas,
                        "common landscape");
        default:
            return Draw(_posterCommonDatas, "common square");
    }
}

PaintDataItemRef DataManager::GetPaintData(std::string_view id) const { return FindRecord(_paintDatas, id); }

// The optional keeps an unknown id apart from a paint of whatever colour, which a default colour
// could not do.
std::optional<kv::Color> DataManager::GetPaintColor(std::string_view id) const {
    if (const PaintDataItemRef paint = GetPaintData(id)) return paint->color;
    return std::nullopt;
}

// Null can mean either that the id has no record or that its paint has no texture.
kv::TextureRef DataManager::GetPaintTexture(std::string_view id) const {
    const PaintDataItemRef paint = GetPaintData(id);
    return paint ? paint->tex : nullptr;
}

AudioDiscDataRef DataManager::GetAudioDiscData(std::string_view id) const { return FindRecord(_audioDiscDatas, id); }

std::string DataManager::GetAudioDiscAudioNameToPlay(std::string_view id) const {
    const AudioDiscDataRef disc = GetAudioDiscData(id);
    return disc ? disc->audioNameToPlay : std::string{};
}

}  // namespace kav
