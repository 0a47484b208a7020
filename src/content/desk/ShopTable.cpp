/*
 * Reads the shop's data into a ShopTable and checks that its parts agree with each other and with
 * the item catalogue. LoadShopTable goes through tabs, unlocks, lists and black-market goods in
 * that order, because lists are checked against the unlocks already read. Problems are reported
 * through the reader's Fail and reading carries on, so one pass can report several.
 * CheckShopCurrencies is a second step that needs the filled table and the item rows.
 */
#include "content/desk/ShopTable.hpp"

#include "content/data/Texts.hpp"
#include "game/shop/ShopInstance.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace kav::content {

namespace {

constexpr int kTabs = 12;

// A row without the key is paid in Lp. Past the first test the key is known to exist, so its line
// can be used for the message; a wrong value is reported and then treated as Sp.
MoneyType ReadPay(DataReader& r, const DataNode& map) {
    const std::string pay = r.String(map, "pay");
    if (pay == "Lp" || !r.Find(map, "pay")) return MoneyType::Normal;
    if (pay != "Sp") r.Fail(r.Find(map, "pay")->line, "'pay' should be Lp or Sp, not '" + pay + "'");
    return MoneyType::SpecialToken;
}

char32_t ReadGlyph(DataReader& r, const DataNode& map) {
    static constexpr std::array<std::pair<const char*, char32_t>, 8> kGlyphs{{{"hotbar", 0xE8F9},
                                                                              {"tablet", 0xE32F},
                                                                              {"desk", 0xE30A},
                                                                              {"name", 0xE3C9},
                                                                              {"wall", 0xE88A},
                                                                              {"punch", 0xE3E7},
                                                                              {"crown", 0xE838},
                                                                              {"wifi", 0xE328}}};
    const std::string name = r.String(map, "icon");
    for (const auto& [n, g] : kGlyphs)
        if (name == n) return g;
    // An unknown name is reported, and the first glyph stands in so that the row can still be
    // completed.
    r.Fail(map.line, "'" + name + "' is not an icon of the shop");
    return kGlyphs[0].second;
}

// Entries that are not plain, non-empty values are reported and left out, so the result can be
// shorter than the list in the file.
std::vector<std::string> ReadIds(DataReader& r, const DataNode& list, const std::string& what) {
    std::vector<std::string> out;
    for (const DataNode& n : list.items) {
        if (n.kind != DataNode::Kind::Scalar || n.scalar.empty())
            r.Fail(n.line, what + " should be ids");
        else
            out.push_back(n.scalar);
    }
    return out;
}

}  // namespace

// The pointer leads into the unlocks vector and is invalid after another row is added. If an id
// occurs twice, the first row is the one found.
const UnlockRow* ShopTable::Unlock(std::string_view id) const {
    for (const UnlockRow& u : unlocks)
        if (u.id == id) return &u;
    return nullptr;
}

// An unknown name gives a shared empty list, so callers can loop over the result without a check
// but cannot tell a missing list from an empty one.
const std::vector<std::string>& ShopTable::List(std::string_view name) const {
    static const std::vector<std::string> kNone;
    for (const auto& [n, ids] : lists)
        if (n == name) return ids;
    return kNone;
}

// Rows are appended to out, so it should start empty: leftover unlocks would be reported as
// duplicates and leftover tabs would upset the count.
void LoadShopTable(DataReader& r, ShopTable& out) {
    auto doc = r.ParseFile();
    if (!doc) return;
    r.Only(*doc, {"tabs", "unlocks", "lists", "blackmarket"});
    if (const DataNode* tabs = r.Require(*doc, "tabs", DataNode::Kind::List)) {
        for (const DataNode& t : tabs->items) {
            if (t.kind != DataNode::Kind::Map) {
                r.Fail(t.line, "a tab should be a map");
                continue;
            }
            r.Only(t, {"tab", "name", "items"});
            ShopTab tab{r.String(t, "tab"), ReadTexts(r, t, "name"), {}};
            if (const DataNode* items = r.Find(t, "items")) tab.items = ReadIds(r, *items, "a tab's items");
            // The count is taken after ReadIds has dropped bad entries, so three items with one of
            // them blank bring two messages: one for the blank and one for the remaining two. A
            // tab without items is valid and takes its goods from the catalogue.
            if (!tab.items.empty() && tab.items.size() != 3) r.Fail(t.line, "a tab names three items or none");
            out.tabs.push_back(std::move(tab));
        }
        if (out.tabs.size() != kTabs) r.Fail(tabs->line, "the shop has twelve tabs");
    }
    if (const DataNode* unlocks = r.Require(*doc, "unlocks", DataNode::Kind::List)) {
        for (const DataNode& u : unlocks->items) {
            if (u.kind != DataNode::Kind::Map) {
                r.Fail(u.line, "an unlock should be a map");
                continue;
            }
            r.Only(u, {"id", "price", "pay", "name", "description", "icon", "tint"});
            UnlockRow row;
            row.id = r.String(u, "id");
            // The check must come before the row is added, or every row would find itself. A
            // duplicate is reported but still stored, and lookups keep returning the earlier one.
            if (out.Unlock(row.id)) r.Fail(u.line, "'" + row.id + "' is listed twice");
            row.price = r.Number(u, "price", 1, 1e9f);
            row.pay = ReadPay(r, u);
            row.name = ReadTexts(r, u, "name");
            row.description = ReadTexts(r, u, "description");
            row.glyph = ReadGlyph(r, u);
            row.tint = r.Tone(u, "tint");
            out.unlocks.push_back(std::move(row));
        }
    }
    // This has to follow the unlocks: read any earlier, each id would be reported as unknown.
    if (const DataNode* lists = r.Require(*doc, "lists", DataNode::Kind::Map)) {
        for (const auto& [name, ids] : lists->entries) {
            if (ids.kind != DataNode::Kind::List) {
                r.Fail(ids.line, "list '" + name + "' should be a list of unlock ids");
                continue;
            }
            std::vector<std::string> list = ReadIds(r, ids, "list '" + name + "'");
            for (const std::string& id : list)
                if (!out.Unlock(id)) r.Fail(ids.line, "'" + id + "' is not an unlock of this file");
            out.lists.emplace_back(name, std::move(list));
        }
        // A required list that is present but empty gets the same message as one left out.
        for (const char* needed : {"shop", "pockets", "tablet", "desk"})
            if (out.List(needed).empty()) r.Fail(lists->line, std::string("list '") + needed + "' is missing");
        if (out.List("shop").size() != 3) r.Fail(lists->line, "the shop computer sells three special unlocks");
        // The shop computer and the desk's internet page pay from the money alone.
        const std::pair<const char*, const char*> moneyOnly[] = {{"shop", "the shop computer"},
                                                                 {"internet", "the internet page"}};
        // The internet list is not among the required ones; without it the inner loop has nothing
        // to check. Ids with no unlock were reported above and are passed over here.
        for (const auto& [list, seller] : moneyOnly)
            for (const std::string& id : out.List(list))
                if (const UnlockRow* row = out.Unlock(id); row && row->pay != MoneyType::Normal)
                    r.Fail(lists->line, "'" + id + "' is sold by " + seller + ", which takes money: its pay is Lp");
    }
    if (const DataNode* market = r.Require(*doc, "blackmarket", DataNode::Kind::List)) {
        for (const DataNode& m : market->items) {
            if (m.kind != DataNode::Kind::Map) {
                r.Fail(m.line, "black-market goods should be a map");
                continue;
            }
            r.Only(m, {"item", "price", "pay", "disc"});
            BlackMarketRow row{r.String(m, "item"), std::nullopt, MoneyType::Normal, {}};
            // Without a price the row keeps nullopt and its pay is not read; CheckShopCurrencies
            // takes that to mean the goods sell at the item's own price.
            if (r.Find(m, "price")) {
                row.price = r.Number(m, "price", 1, 1e9f);
                row.pay = ReadPay(r, m);
            }
            if (const DataNode* disc = r.Find(m, "disc")) row.disc = disc->scalar;
            out.blackMarket.push_back(std::move(row));
        }
    }
}

// Run this after LoadShopTable. Messages go through the items reader with the item's line, since
// the currency to correct stands in the item's row.
void CheckShopCurrencies(DataReader& items, const ShopTable& shop, const std::vector<ItemRow>& rows) {
    // What the shop computer sells: each tab's named goods, else the first three of its tab.
    std::set<std::string> computer;
    for (const ShopTab& t : shop.tabs) {
        computer.insert(t.items.begin(), t.items.end());
        int taken = 0;
        // The counter goes up only for items of this tab, as the tests before it stop the
        // expression early. With five matching items it reads 0 to 4, and the first three in row
        // order are taken, so reordering the catalogue can change what is checked.
        for (const ItemRow& item : rows)
            if (t.items.empty() && item.tab == t.tab && taken++ < ShopInstance::kSlots) computer.insert(item.id);
    }
    for (const ItemRow& item : rows) {
        if (computer.contains(item.id) && item.currency != MoneyType::Normal)
            items.Fail(item.line,
                       "'" + item.id + "' is sold by the shop computer, which takes money: its price is in Lp");
        // One black-market row without a price is enough to bind the item's own currency; rows
        // that set a price bring their own pay and do not count here.
        const bool atItsPrice = std::any_of(shop.blackMarket.begin(), shop.blackMarket.end(),
                                            [&](const BlackMarketRow& m) { return m.item == item.id && !m.price; });
        // Lp and Sp both pass on the black market, so only Gold is refused, whereas the shop
        // computer above accepts Lp alone.
        if (atItsPrice && item.currency == MoneyType::Gold)
            items.Fail(item.line, "'" + item.id + "' is sold on the black market at its price, which takes Lp or Sp");
    }
}

}  // namespace kav::content
