#pragma once
#include "content/data/DataFile.hpp"
#include "content/data/ItemsData.hpp"
#include "game/cafe/MoneyType.hpp"
#include "game/core/Language.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kav::content {

// One tab of the shop computer: the catalogue tab it sells and, when given, its three items.
struct ShopTab {
    std::string tab;
    LanguageTexts name;
    std::vector<std::string> items;
};

// Something bought once and kept, as the cards show it.
struct UnlockRow {
    std::string id;
    float price = 0;
    MoneyType pay = MoneyType::Normal;
    LanguageTexts name, description;
    char32_t glyph = 0;
    kv::Color tint;
};

struct BlackMarketRow {
    std::string item;
    std::optional<float> price;  // else the catalogue's
    MoneyType pay = MoneyType::Normal;
    std::string disc;
};

// data/shop.yaml: the tabs, the unlocks, which unlocks each card list shows, the black market.
struct ShopTable {
    std::vector<ShopTab> tabs;
    std::vector<UnlockRow> unlocks;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    std::vector<BlackMarketRow> blackMarket;

    const UnlockRow* Unlock(std::string_view id) const;
    const std::vector<std::string>& List(std::string_view name) const;
};

void LoadShopTable(DataReader& r, ShopTable& out);
// Catalogue prices that a seller of the table cannot take, each at its item's line: the shop
// computer's tabs pay from the money, the black market from the money or the special tokens.
void CheckShopCurrencies(DataReader& items, const ShopTable& shop, const std::vector<ItemRow>& rows);

}  // namespace kav::content
