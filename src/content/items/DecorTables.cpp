/*
 * Builds the game's catalogue of poster pictures, wall and floor paints, paint groups and discs,
 * and hands it out. Decor() has Make() build everything on first use and keeps the result in the
 * Runtime's statics, so later callers share one set of textures and items. DecorPicture() looks a
 * picture up by id in that set and FillDecorRegistry() copies its lists into the DataManager.
 * CheckDecorPrices() stands apart: it reads whatever tables it is given. An id does more than name
 * a poster, since its first letters decide which list Make() files it in.
 */
#include "content/items/DecorTables.hpp"

#include "content/items/DecorPictures.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/DataManager.hpp"

#include <memory>

namespace kav::content {

using kv::Color;

namespace {

using S = PictureShape;

// Every poster picture: id, shape, motif (see DecorPictures.cpp), three colours, title, rarity.
std::vector<PosterArt> Arts() {
    // The ids carry meaning here: Make() files a picture by the start of its id, while shape and
    // rare go no further than PaintPoster(). The three must be kept in agreement by hand, as in
    // "poster-rl-1", which is Landscape and rare. The views in each row point at string literals,
    // so they outlive the returned vector.
    const auto T = [](Tone t, float s = 0) { return Paint(t, s); };
    return {
        // square, common and rare
        {"poster-c-1", S::Square, 2, T(Tone::AccentBlue), T(Tone::AccentOrange), T(Tone::AccentRed), "NAGA TEMPUR"},
        {"poster-c-2", S::Square, 3, T(Tone::Mint), T(Tone::AccentOrange, 0.1f), T(Tone::AccentRed, 0.3f), "MEONG!"},
        {"poster-c-3", S::Square, 6, T(Tone::PaddyGreen), T(Tone::PlasterWhite), T(Tone::PaddyGreen, -0.3f),
         "LIGA KAMPUNG"},
        {"poster-c-4", S::Square, 5, T(Tone::Sky), T(Tone::AccentRed), T(Tone::AccentYellow), "BALAP LIAR"},
        {"poster-r-1", S::Square, 4, T(Tone::Lilac, -0.2f), T(Tone::AccentOrange), T(Tone::Gold, 0.2f), "GALAKSI EMAS",
         true},
        {"poster-r-2", S::Square, 2, T(Tone::Charcoal), T(Tone::AccentTeal), T(Tone::Gold), "RAJA PIKSEL", true},
        {"poster-r-3", S::Square, 7, T(Tone::Lemon), T(Tone::AccentRed, 0.2f), T(Tone::AccentYellow), "MEKAR", true},
        // landscape
        {"poster-cl-1", S::Landscape, 1, T(Tone::Sky, 0.1f), T(Tone::Volcano), T(Tone::PaddyGreen), "GUNUNG KITA"},
        {"poster-cl-2", S::Landscape, 0, T(Tone::AccentOrange), T(Tone::Apricot), T(Tone::Water), "SENJA DI PANTAI"},
        {"poster-cl-3", S::Landscape, 9, T(Tone::AccentBlue, -0.2f), T(Tone::Charcoal, 0.2f), T(Tone::WindowGlow),
         "KOTA MALAM"},
        {"poster-rl-1", S::Landscape, 1, T(Tone::AccentOrange, 0.2f), T(Tone::Volcano, -0.1f), T(Tone::Gold),
         "FAJAR EMAS", true},
        {"poster-rl-2", S::Landscape, 5, T(Tone::Lilac), T(Tone::Gold), T(Tone::AccentTeal), "BALAP SULTAN", true},
        // portrait
        {"poster-cp-1", S::Portrait, 8, T(Tone::AccentTeal), T(Tone::HairBlack), T(Tone::AccentRed), "IDOLA WARNET"},
        {"poster-cp-2", S::Portrait, 7, T(Tone::Mint, -0.1f), T(Tone::AccentRed, 0.2f), T(Tone::AccentYellow),
         "BUNGA DESA"},
        {"poster-cp-3", S::Portrait, 2, T(Tone::AccentRed, -0.3f), T(Tone::AccentYellow), T(Tone::AccentOrange),
         "PENDEKAR"},
        {"poster-rp-1", S::Portrait, 4, T(Tone::AccentBlue, -0.3f), T(Tone::AccentTeal), T(Tone::Gold), "ANTARIKSA",
         true},
        {"poster-rp-2", S::Portrait, 8, T(Tone::Gold, -0.2f), T(Tone::TrunkBrown), T(Tone::Gold), "SANG JUARA", true},
        // the easter egg
        {"poster-egg-tovrel", S::Portrait, 99, T(Tone::AccentRed, 0.55f), T(Tone::Lilac, -0.3f),
         T(Tone::AccentRed, 0.2f), "TOVREL"},
        // the hidden paintings of special posters
        {"painting-cp-1", S::Portrait, 11, T(Tone::AccentBlue), T(Tone::AccentRed), T(Tone::VolcanoSnow), "SI PUTIH"},
        {"painting-cp-2", S::Portrait, 10, T(Tone::Lilac), T(Tone::AccentTeal), T(Tone::Lilac, 0.3f), "MATA KETIGA"},
        {"painting-rp-1", S::Portrait, 13, T(Tone::Lilac, -0.2f), T(Tone::Gold), T(Tone::AccentTeal), "GERBANG", true},
        {"painting-cl-1", S::Landscape, 12, T(Tone::AccentBlue, -0.2f), T(Tone::HairBlack), T(Tone::AccentYellow),
         "BULAN TERSENYUM"},
        {"painting-cl-2", S::Landscape, 10, T(Tone::AccentRed, -0.3f), T(Tone::AccentOrange), T(Tone::AccentRed),
         "YANG MENGINTIP"},
        {"painting-rl-1", S::Landscape, 13, T(Tone::AccentTeal, -0.3f), T(Tone::Gold), T(Tone::Lilac), "PUSARAN EMAS",
         true},
    };
}

// Paints the picture at once, so building the tables costs one painting for each row of Arts().
// The id is copied into a string of its own.
PosterData Poster(const PosterArt& art) { return PosterData{std::string(art.id), PaintPoster(art)}; }

// Makes a wall paint; Floor() starts from the same item and changes it. The names need at least
// one entry, because the first becomes the plain item name.
std::shared_ptr<PaintDataItem> Colour(std::string id, Color c, float price, LanguageTexts names,
                                      MoneyType type = MoneyType::Normal) {
    auto p = std::make_shared<PaintDataItem>();
    p->_itemID = std::move(id);
    // Has to come before the next line, which moves the names away.
    p->_itemName = names[0];
    p->_itemNames = std::move(names);
    p->_price = price;
    p->_moneyType = type;
    p->type = PaintType::Wall;
    p->color = c;
    return p;
}

// Reuses Colour() for the shop fields, then turns the item into a floor. The item's colour is
// plain white because a floor's colours are already in its texture.
std::shared_ptr<PaintDataItem> Floor(std::string id, kv::TextureRef tex, float price, LanguageTexts names,
                                     MoneyType type = MoneyType::Normal) {
    auto p = Colour(std::move(id), Color::White(), price, std::move(names), type);
    p->type = PaintType::Floor;
    p->tex = std::move(tex);
    return p;
}

// The tiles the cafe's floors are laid in; the same picture as their material's.
kv::TextureRef CafeTiles() {
    // Takes the texture from the material of this name instead of painting a separate one, which
    // is what lets the paint and the laid floor share a picture. The name therefore has to stay
    // the one the floors' material uses.
    return TexturedMaterial("Kit/FloorTiles",
                            [] {
                                Picture p(128, 128);
                                p.Tiles(64, 4, Paint(Tone::TileLight), Paint(Tone::TileDark, -0.1f), -0.06f);
                                return p.ToTexture("FloorTiles");
                            })
        ->mainTexture;
}

// Makes the card that sells a paint group. No money type is set, so the card keeps the type's
// default, and CheckDecorPrices() reports it if that is not Normal.
std::shared_ptr<ShopItemUnlockable> Unlock(std::string_view id, float price, LanguageTexts names) {
    auto u = std::make_shared<ShopItemUnlockable>();
    u->_itemID = std::string(id);
    u->_itemName = names[0];
    // The same texts serve as name and as description, so they are copied here and moved only on
    // the next line. Swapping the two lines would leave the names moved-from.
    u->_itemNames = names;
    u->ItemDescriptions = std::move(names);
    u->_price = price;
    return u;
}

// Makes a disc that plays the named song. A disc is told apart by a printed label or by its
// colour: with a label the colour stays white, and "disc-siang" passes a null label and a yellow
// instead.
std::shared_ptr<AudioDiscData> Disc(std::string id, std::string song, float price, MoneyType type, LanguageTexts names,
                                    kv::TextureRef label, Color colour = Color::White()) {
    auto d = std::make_shared<AudioDiscData>();
    d->_itemID = std::move(id);
    d->_itemName = names[0];
    d->_itemNames = std::move(names);
    d->_price = price;
    d->_moneyType = type;
    d->audioNameToPlay = std::move(song);
    d->discMeshTexture = std::move(label);
    d->discMeshColor = colour;
    return d;
}

// Fills the lists in an order that matters at one point: the full paint list is joined from the
// open paints and the groups, so both must be complete before it.
DecorTables Make() {
    DecorTables t;
    for (const PosterArt& art : Arts()) {
        const std::string_view id = art.id;
        // Picks the list for an id by its prefix, the longer prefixes first. The written return
        // type matters: without the reference the lambda would return a copy of the list and the
        // push_back below would be lost.
        auto into = [&]() -> std::vector<PosterData>& {
            if (id.starts_with("painting-cp")) return t.magicCommonPortrait;
            if (id.starts_with("painting-rp")) return t.magicRarePortrait;
            if (id.starts_with("painting-cl")) return t.magicCommonLandscape;
            if (id.starts_with("painting-rl")) return t.magicRareLandscape;
            if (id.starts_with("poster-egg")) return t.easterEggs;
            if (id.starts_with("poster-cl")) return t.commonLandscape;
            if (id.starts_with("poster-rl")) return t.rareLandscape;
            if (id.starts_with("poster-cp")) return t.commonPortrait;
            if (id.starts_with("poster-rp")) return t.rarePortrait;
            // Must stay below the "poster-rl" and "poster-rp" tests, since those ids begin with
            // "poster-r" too. "poster-rl-1" has already left for rareLandscape by now, while
            // "poster-r-1" gets this far and lands in rare.
            if (id.starts_with("poster-r")) return t.rare;
            // The fallback: "poster-c-1" matches no prefix above and ends here. So does an id with
            // an unknown or misspelt prefix, without any error.
            return t.common;
        };
        into().push_back(Poster(art));
    }
    // The cover is filed like a poster under its own id, so DecorPicture() finds it the same way
    // as any other picture. It sits in easterEggs behind the one egg poster.
    t.easterEggs.push_back(PosterData{std::string(DataManager::SPECIAL_COVER_ID), PaintSpecialCover()});

    const auto T = [](Tone tone, float s = 0) { return Paint(tone, s); };
    // Paints sold without a group. The start paints take their ids from the header's constants
    // because saves refer to them by those names. A price counts in the item's own money type, so
    // the 1 of "paint-gilt" is one Gold, beside 25000 in Normal money for cream.
    t.openPaints = {
        Colour(kStartWallPaint, T(Tone::Cream, 0.2f), 25000, {"Cream Paint", "Cat Krem"}),
        Colour(kStartSecondRoomPaint, T(Tone::Apricot, 0.3f), 25000, {"Apricot Paint", "Cat Aprikot"}),
        Colour("paint-mint", T(Tone::Mint, 0.1f), 25000, {"Mint Paint", "Cat Hijau Mint"}),
        Colour("paint-sky", T(Tone::Sky, 0.1f), 25000, {"Sky Blue Paint", "Cat Biru Langit"}),
        Colour("paint-lilac", T(Tone::Lilac, 0.1f), 25000, {"Lilac Paint", "Cat Ungu Muda"}),
        Colour("paint-lemon", T(Tone::Lemon, 0.1f), 25000, {"Lemon Paint", "Cat Kuning Lemon"}),
        Colour("paint-white", Color::White(), 20000, {"White Paint", "Cat Putih"}),
        Colour("paint-gilt", T(Tone::Gold, 0.1f), 1, {"Gold Leaf Paint", "Cat Prada Emas"}, MoneyType::Gold),
        Floor(kStartFloorPaint, CafeTiles(), 60000, {"Tile Floor Paint", "Cat Lantai Keramik"}),
        Floor("floor-planks", PaintFloor(FloorPattern::Planks, T(Tone::Wood, 0.1f), T(Tone::WoodDark, -0.2f)), 60000,
              {"Wood Plank Floor", "Lantai Papan Kayu"}),
        Floor("floor-checker", PaintFloor(FloorPattern::Checker, T(Tone::PlasterWhite), T(Tone::Charcoal, 0.1f)), 60000,
              {"Checkered Floor", "Lantai Catur"}),
        Floor("floor-terrazzo", PaintFloor(FloorPattern::Terrazzo, T(Tone::Pavement, 0.2f), T(Tone::Charcoal, 0.3f)), 1,
              {"Terrazzo Floor", "Lantai Teraso"}, MoneyType::SpecialToken),
    };
    // The group lists are built first and then copied into their records. Only the shared pointers
    // are copied, so a group and the full paint list hold the same item objects.
    const auto grayscale = std::vector<PaintDataItemRef>{
        Colour("paint-charcoal", T(Tone::Charcoal, 0.1f), 30000, {"Charcoal Paint", "Cat Arang"}),
        Colour("paint-grey", T(Tone::Steel), 30000, {"Grey Paint", "Cat Abu-abu"}),
        Colour("paint-silver", T(Tone::Steel, 0.35f), 30000, {"Silver Paint", "Cat Perak"}),
        Colour("paint-ivory", T(Tone::PlasterWhite, -0.05f), 30000, {"Ivory Paint", "Cat Gading"}),
    };
    const auto greenPink = std::vector<PaintDataItemRef>{
        Colour("paint-leaf", T(Tone::LeafGreen, 0.1f), 35000, {"Leaf Green Paint", "Cat Hijau Daun"}),
        Colour("paint-lime", T(Tone::PaddyGreen, 0.25f), 35000, {"Lime Paint", "Cat Hijau Pupus"}),
        Colour("paint-pink", T(Tone::AccentRed, 0.55f), 35000, {"Pink Paint", "Cat Merah Muda"}),
        Colour("paint-rose", T(Tone::AccentRed, 0.3f), 35000, {"Rose Paint", "Cat Merah Mawar"}),
    };
    // A group of floors only, which is why its record below is marked as one.
    const auto wilderness = std::vector<PaintDataItemRef>{
        Floor("floor-grass", PaintFloor(FloorPattern::Grass, T(Tone::PaddyGreen), T(Tone::LeafGreen)), 80000,
              {"Grass Floor", "Lantai Rumput"}),
        Floor("floor-pebbles", PaintFloor(FloorPattern::Pebbles, T(Tone::Pavement), T(Tone::Kerb)), 80000,
              {"Pebble Floor", "Lantai Kerikil"}),
        Floor("floor-sand", PaintFloor(FloorPattern::Sand, T(Tone::Lemon, -0.1f), T(Tone::Soil, 0.3f)), 80000,
              {"Sand Floor", "Lantai Pasir"}),
        Floor("floor-moss", PaintFloor(FloorPattern::Moss, T(Tone::LeafGreen, -0.2f), T(Tone::PaddyGreen, -0.1f)),
              80000, {"Moss Floor", "Lantai Lumut"}),
    };
    // The last field of each record is isFloor. It is set by hand and not worked out from the
    // paints, so a group should hold either walls or floors and the flag should say which.
    t.groups = {
        {Unlock(GameManager::UNLOCK_PAINT_GRAYSCALE, 400000, {"GRAYSCALE PAINTS", "CAT HITAM PUTIH"}), grayscale,
         false},
        {Unlock(GameManager::UNLOCK_PAINT_GREENPINK, 600000, {"GREEN & PINK PAINTS", "CAT HIJAU & PINK"}), greenPink,
         false},
        {Unlock(GameManager::UNLOCK_PAINT_WILDERNESS, 900000, {"WILDERNESS FLOORS", "LANTAI ALAM LIAR"}), wilderness,
         true},
    };
    // Open paints first, then each group in turn: 12 open ones and three groups of 4 give 24. This
    // joined list is what the registry receives and what the price check walks, so a new group's
    // paints reach both through the loop below.
    t.paints = t.openPaints;
    for (const PaintGroupRecord& g : t.groups) t.paints.insert(t.paints.end(), g.paints.begin(), g.paints.end());

    // The second argument is the name of the audio to play, not a title, so it must match an
    // existing sound.
    t.discs = {
        Disc("disc-keroncong", "discKeroncong", 150000, MoneyType::Normal,
             {"Keroncong Lullaby Disc", "Piringan Keroncong Nina Bobo"},
             PaintDiscLabel(T(Tone::AccentTeal, -0.1f), T(Tone::Cream, 0.3f), "KERONCONG")),
        Disc("disc-koplo", "discKoplo", 200000, MoneyType::Normal, {"Koplo Party Disc", "Piringan Goyang Koplo"},
             PaintDiscLabel(T(Tone::AccentRed, 0.1f), T(Tone::AccentYellow, 0.2f), "KOPLO")),
        Disc("disc-tovrel", "tovrelWibu", 1, MoneyType::SpecialToken, {"Tovrel's Song Disc", "Piringan Lagu Tovrel"},
             PaintDiscLabel(T(Tone::AccentRed, 0.55f), T(Tone::Lilac, -0.3f), "TOVREL")),
        Disc("disc-siang", "bgm", 100000, MoneyType::Normal, {"Daytime Tunes Disc", "Piringan Lagu Siang"}, nullptr,
             T(Tone::AccentYellow, 0.1f)),
    };
    return t;
}

}  // namespace

// Builds on the first call and returns the same tables afterwards. They belong to the current
// Runtime, so a Runtime must exist, and the reference should not be kept beyond it.
const DecorTables& Decor() {
    struct Holder {
        std::unique_ptr<DecorTables> tables;
    };
    auto& h = kv::RT().Statics<Holder>();
    // An empty pointer means not built yet. If Make() throws, the pointer stays empty and the next
    // call tries again.
    if (!h.tables) h.tables = std::make_unique<DecorTables>(Make());
    return *h.tables;
}

// Goes through the lists one by one and returns the first exact match, so "poster-c" does not find
// "poster-c-1". With 25 pictures in all a plain search is enough. The first call may have to paint
// the whole catalogue through Decor().
kv::TextureRef DecorPicture(std::string_view id) {
    const DecorTables& t = Decor();
    // Pointers, so that no list is copied. A list added to DecorTables has to be added here as
    // well, and in FillDecorRegistry().
    for (const auto* list :
         {&t.rare, &t.common, &t.rareLandscape, &t.commonLandscape, &t.rarePortrait, &t.commonPortrait, &t.easterEggs,
          &t.magicCommonPortrait, &t.magicRarePortrait, &t.magicCommonLandscape, &t.magicRareLandscape})
        for (const PosterData& p : *list)
            if (p.PosterID() == id) return p.PosterTexture();
    return nullptr;
}

// Assigns whole lists, so earlier contents are replaced and a second call adds no duplicates.
// Paints and discs are shared pointers, so the registry and the tables refer to the same objects.
// The openPaints and groups lists are not passed on as such.
void FillDecorRegistry(DataManager& registry) {
    const DecorTables& t = Decor();
    registry._posterRareDatas = t.rare;
    registry._posterCommonDatas = t.common;
    registry._posterRareLandscapeDatas = t.rareLandscape;
    registry._posterCommonLandscapeDatas = t.commonLandscape;
    registry._posterRarePortraitDatas = t.rarePortrait;
    registry._posterCommonPortraitDatas = t.commonPortrait;
    registry._posterEasterEggs = t.easterEggs;
    registry._paintingCommonPortraitMagicDatas = t.magicCommonPortrait;
    registry._paintingRarePortraitMagicDatas = t.magicRarePortrait;
    registry._paintingCommonLandscapeMagicDatas = t.magicCommonLandscape;
    registry._paintingRareLandscapeMagicDatas = t.magicRareLandscape;
    registry._paintDatas = t.paints;
    registry._audioDiscDatas = t.discs;
}

// Collects every fault instead of stopping at the first. The pointers in the tables are followed
// without a test, so none may be null.
std::vector<std::string> CheckDecorPrices(const DecorTables& tables) {
    std::vector<std::string> faults;
    // Covers the groups' paints too, because the full list contains them. Gold and SpecialToken
    // pass, as "paint-gilt" and "floor-terrazzo" need.
    for (const PaintDataItemRef& p : tables.paints)
        if (p->moneyType() == MoneyType::WP) faults.push_back("the paint '" + p->ItemID() + "' is priced in Wp");
    for (const PaintGroupRecord& g : tables.groups)
        if (g.unlock->moneyType() != MoneyType::Normal)
            faults.push_back("the paint group '" + g.unlock->ItemID() + "' is not priced in Lp");
    // SpecialToken is allowed here but not for a group card: "disc-tovrel" passes at one token,
    // while a disc priced in Gold would be reported.
    for (const AudioDiscDataRef& d : tables.discs)
        if (d->moneyType() != MoneyType::Normal && d->moneyType() != MoneyType::SpecialToken)
            faults.push_back("the disc '" + d->ItemID() + "' is priced in neither Lp nor Sp");
    return faults;
}

}  // namespace kav::content
