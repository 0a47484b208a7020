/*
 * Loads the content's data files into one ContentData, gathering the faults of all of them in a
 * single problem list. LoadContentData gives each file its own DataReader and runs the loaders in
 * a fixed order, because some tables refer to others. The street, looks and links are read by
 * helpers here, the rest by loaders of their own. No fault stops the run, so one start can report
 * the mistakes of several files.
 */
#include "content/data/ContentData.hpp"

#include "content/data/CommercialData.hpp"
#include "content/data/NewGameData.hpp"
#include "content/desk/ShopTable.hpp"
#include "content/kit/Palette.hpp"
#include "content/places/Spots.hpp"

namespace kav::content {

namespace {

// The match is exact and case-sensitive. LoadStreet's error message repeats these names by hand,
// so a new emblem has to be added in both places.
std::optional<Emblem> EmblemNamed(const std::string& name) {
    static constexpr std::pair<const char*, Emblem> kNames[]{
        {"cup", Emblem::Cup},         {"bowl", Emblem::Bowl}, {"cross", Emblem::Cross},  {"scissors", Emblem::Scissors},
        {"paint", Emblem::PaintDrop}, {"bolt", Emblem::Bolt}, {"turtle", Emblem::Turtle}};
    for (const auto& [n, e] : kNames)
        if (name == n) return e;
    return std::nullopt;
}

// Shops are appended in file order, and commercials refer to them by that index. A shop with a bad
// field is still kept, with fallback values, so its name can be found later.
void LoadStreet(DataReader& r, ContentData& out) {
    auto doc = r.ParseFile();
    if (!doc) return;
    const DataNode* shops = r.Require(*doc, "shops", DataNode::Kind::List);
    if (!shops) return;
    for (const DataNode& s : shops->items) {
        // Skipped whole, since a node without entries would otherwise be reported once more for
        // every key a shop needs.
        if (s.kind != DataNode::Kind::Map) {
            r.Fail(s.line, "a shop should be a map");
            continue;
        }
        r.Only(s, {"name", "at", "width", "floors", "plaster", "awning", "sign", "trim", "emblem"});
        ShopFront f;
        f.name = r.String(s, "name");
        f.at = r.String(s, "at");
        if (!FindStreetSpot(f.at)) r.Fail(s.line, "'" + f.at + "' is not a spot of the map");
        f.width = r.Number(s, "width", 3, 12);
        f.floors = r.Number(s, "floors", 1, 2);
        f.plaster = r.Tone(s, "plaster");
        f.awning = r.Tone(s, "awning");
        f.sign = r.Tone(s, "sign");
        f.trim = r.Tone(s, "trim");
        const std::string emblem = r.String(s, "emblem");
        // An unknown name leaves the emblem at its default, Cup, and the problem makes the whole
        // load fail.
        if (auto e = EmblemNamed(emblem))
            f.emblem = *e;
        else
            r.Fail(s.line, "'" + emblem + "' is not an emblem (cup, bowl, cross, scissors, paint, bolt, turtle)");
        out.shops.push_back(std::move(f));
    }
}

// Skin is written as shades of the palette's skin tone; the rest as palette names.
void LoadLooks(DataReader& r, LookPalettes& out) {
    auto doc = r.ParseFile();
    if (!doc) return;
    r.Only(*doc, {"skin", "hair", "shirts", "outfits"});
    if (const DataNode* skin = r.Require(*doc, "skin", DataNode::Kind::List))
        for (const DataNode& n : skin->items)
            out.skin.push_back(Paint(Tone::Skin, r.NumberValue(n, "shade", -0.6f, 0.6f)));
    // Hair and shirts have the same shape, so one loop fills both through pointers to their lists.
    // A missing list is reported by Require and skipped, without stopping the other.
    for (auto [key, list] : {std::pair{"hair", &out.hair}, std::pair{"shirts", &out.shirts}}) {
        const DataNode* n = r.Require(*doc, key, DataNode::Kind::List);
        if (!n) continue;
        for (const DataNode& item : n->items) list->push_back(r.ToneValue(item, key));
        if (list->empty()) r.Fail(n->line, std::string("'") + key + "' needs at least one colour");
    }
    if (const DataNode* outfits = r.Require(*doc, "outfits", DataNode::Kind::List)) {
        for (const DataNode& set : outfits->items) {
            // The size is checked before items 0 and 1 are read below; a set of one or three
            // colours is refused whole.
            if (set.kind != DataNode::Kind::List || set.items.size() != 2) {
                r.Fail(set.line, "an outfit should be a list of two colours: top and bottom");
                continue;
            }
            out.outfits.push_back({r.ToneValue(set.items[0], "outfits"), r.ToneValue(set.items[1], "outfits")});
        }
        if (outfits->items.empty()) r.Fail(outfits->line, "'outfits' needs at least one top and bottom");
    }
    if (out.skin.empty()) r.Fail(doc->line, "'skin' needs at least one shade");
}

void LoadLinks(DataReader& r, ContentData& out) {
    auto doc = r.ParseFile();
    if (!doc) return;
    r.Only(*doc, {"channel"});
    out.channelLink = r.String(*doc, "channel");
    if (!out.channelLink.starts_with("https://")) r.Fail(doc->line, "'channel' should be an https:// link");
}

}  // namespace

// Shops, looks and commercials are appended to what out already holds, so it should come in empty.
bool LoadContentData(const std::string& dataDir, ContentData& out, std::vector<DataProblem>& problems) {
    // The caller's list may already hold problems, so success means that it has not grown, not
    // that it is empty.
    const std::size_t before = problems.size();
    DataReader street(dataDir + "/street.yaml", problems);
    LoadStreet(street, out);
    DataReader looks(dataDir + "/looks.yaml", problems);
    LoadLooks(looks, out.looks);
    DataReader links(dataDir + "/links.yaml", problems);
    LoadLinks(links, out);
    DataReader sounds(dataDir + "/sounds.yaml", problems);
    out.sounds = LoadSoundTable(sounds, dataDir + "/audio");
    DataReader newGame(dataDir + "/newgame.yaml", problems);
    LoadNewGame(newGame, out.newGame);
    DataReader quests(dataDir + "/quests.yaml", problems);
    LoadQuests(quests, out.quests);
    DataReader commercials(dataDir + "/commercials.yaml", problems);
    LoadCommercials(commercials, out, street.ok());
    DataReader daylight(dataDir + "/daylight.yaml", problems);
    out.daylight = LoadDaylightTable(daylight);
    DataReader items(dataDir + "/items.yaml", problems);
    out.items = LoadItems(items);
    DataReader billing(dataDir + "/billing.yaml", problems);
    out.billing = LoadBillingTables(billing);
    DataReader shop(dataDir + "/shop.yaml", problems);
    LoadShopTable(shop, out.shop);
    // The story table is checked against the quest ids, so the quests must be loaded before
    // chapter 1.
    std::vector<std::string> questIds;
    for (const QuestRow& q : out.quests) questIds.push_back(q.quest.QuestID);
    DataReader chapter1(dataDir + "/chapter1.yaml", problems);
    out.chapter1 = LoadStoryTable(chapter1, questIds);
    // This check spans two files, so it has to wait until both tables are in out.
    if (items.ok() && shop.ok()) CheckShopCurrencies(items, out.shop, out.items);
    return problems.size() == before;
}

}  // namespace kav::content
