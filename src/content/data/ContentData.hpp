#pragma once
#include "content/data/BillingTable.hpp"
#include "content/data/DataFile.hpp"
#include "content/data/DaylightTable.hpp"
#include "content/data/ItemsData.hpp"
#include "content/data/QuestTable.hpp"
#include "content/data/SoundTable.hpp"
#include "content/data/StoryTable.hpp"
#include "content/desk/ShopTable.hpp"
#include "game/core/Language.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <string>
#include <vector>

namespace kav::content {

// The picture painted on a shop's sign, beside its name.
enum class Emblem { Cup, Bowl, Cross, Scissors, PaintDrop, Bolt, Turtle };

// A shop along the main street, as data/street.yaml lists them.
struct ShopFront {
    std::string name;
    std::string at;   // the spot of the middle of its front
    float width = 6;  // metres of frontage
    float floors = 1;
    Emblem emblem = Emblem::Cup;
    kv::Color plaster, awning, sign, trim;
};

// Colours that people's looks are drawn from (data/looks.yaml).
struct LookPalettes {
    std::vector<kv::Color> skin;
    std::vector<kv::Color> hair;
    std::vector<kv::Color> shirts;
    std::vector<std::vector<kv::Color>> outfits;  // a customer's top and bottom, drawn together
};

// A spoof commercial for a shop of the street, shown as the game's own ads (data/commercials.yaml).
struct Commercial {
    std::size_t shop = 0;  // in ContentData::shops
    LanguageTexts slogan, offer;
};

struct ContentData {
    std::vector<ShopFront> shops;
    LookPalettes looks;
    std::vector<SoundRow> sounds;
    PlayerSaveData newGame;        // data/newgame.yaml: the record a new player starts from
    std::vector<QuestRow> quests;  // data/quests.yaml, in the game's order of quest ids
    std::vector<Commercial> commercials;
    LanguageTexts commercialFooter;  // under every commercial: where the shops are
    std::vector<DaylightHour> daylight;
    std::string channelLink;     // the settings panel's link (data/links.yaml)
    std::vector<ItemRow> items;  // data/items.yaml: every item of the cafe
    BillingTables billing;       // data/billing.yaml
    ShopTable shop;              // data/shop.yaml: the shop computer's tabs, the unlocks, the black market
    StoryTable chapter1;         // data/chapter1.yaml: chapter 1's lines, rewards and closing pictures
};

// Loads and checks every table of the content; false when any entry is bad, each one then in
// problems with its file, line and reason.
bool LoadContentData(const std::string& dataDir, ContentData& out, std::vector<DataProblem>& problems);

}  // namespace kav::content
