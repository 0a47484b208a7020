#pragma once
#include "content/data/DataFile.hpp"
#include "game/cafe/MoneyType.hpp"
#include "game/core/Language.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace kav::content {

// What an item is to a seat: one of its six parts, or a thing that only decorates.
enum class ItemKind { Table, Chair, Monitor, Keyboard, Tower, Mouse, Decoration };

// Where the placing mode may put it.
enum class ItemPlace { Anywhere, Floor, Wall, Ceiling };

// One row of data/items.yaml: an item's model, names, price, what it gives a seat and where it
// is sold.
struct ItemRow {
    std::string id;     // the asset name: saves and look-ups use it
    std::string model;  // the model that builds it
    LanguageTexts name{2};
    ItemKind kind = ItemKind::Decoration;
    bool console = false;                // a console seat's part
    std::int32_t theme = 0;              // the theme bit of a seat part (NormalPCSet, ...)
    std::int32_t flags = 0, flags2 = 0;  // every EntityEnum and EntityEnum2 bit the item carries
    ItemPlace place = ItemPlace::Anywhere;
    float price = 0;
    MoneyType currency = MoneyType::Normal;
    float bonus = 0, wp = 0;  // what a seat gains from it
    int wishingWell = 0;
    std::string tab;  // the shop tab that sells it
    int line = 0;
};

// Reads data/items.yaml; every bad entry goes to the reader's problems with its line.
std::vector<ItemRow> LoadItems(DataReader& r);

}  // namespace kav::content
