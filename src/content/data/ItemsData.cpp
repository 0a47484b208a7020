/*
 * Turns each row of the items document into an ItemRow, translating the file's words into the
 * game's enums and flag bits. LoadItems walks the list and keeps ids unique, while ReadItem fills
 * one row and checks how its fields fit together. The word tables at the top drive both the lookup
 * in Pick and the choices listed in its error message. A row with faults is still added, and the
 * reader's problem list tells whether the result can be used.
 */
#include "content/data/ItemsData.hpp"

#include "content/data/Texts.hpp"
#include "content/items/ItemModels.hpp"
#include "game/items/EntityEnumFlag.hpp"

#include <set>
#include <utility>

namespace kav::content {

namespace {

// Pairs a word of the data file with its enum value. A value missing from these tables cannot be
// named in a row.
template <class T>
struct Named {
    const char* name;
    T value;
};

constexpr Named<ItemKind> kKinds[]{{"table", ItemKind::Table},          {"chair", ItemKind::Chair},
                                   {"monitor", ItemKind::Monitor},      {"keyboard", ItemKind::Keyboard},
                                   {"tower", ItemKind::Tower},          {"mouse", ItemKind::Mouse},
                                   {"decoration", ItemKind::Decoration}};
constexpr Named<EntityEnum> kThemes[]{{"normal", EntityEnum::NormalPCSet},
                                      {"alien", EntityEnum::AlienPCSet},
                                      {"gold", EntityEnum::GoldPCSet},
                                      {"pelito", EntityEnum::PelitoPCSet}};
constexpr Named<ItemPlace> kPlaces[]{{"anywhere", ItemPlace::Anywhere},
                                     {"floor", ItemPlace::Floor},
                                     {"wall", ItemPlace::Wall},
                                     {"ceiling", ItemPlace::Ceiling}};
constexpr Named<MoneyType> kCurrencies[]{
    {"Lp", MoneyType::Normal}, {"Sp", MoneyType::SpecialToken}, {"Gold", MoneyType::Gold}};
// The flag bits an item may name beyond its theme; the seat bits follow from kind and theme.
constexpr Named<EntityEnum> kFlags[]{{"Pentungan", EntityEnum::Pentungan},
                                     {"Toolbox", EntityEnum::Toolbox},
                                     {"Sendal", EntityEnum::Sendal},
                                     {"Mangkok", EntityEnum::Mangkok},
                                     {"Trash", EntityEnum::Trash},
                                     {"BlackMarket", EntityEnum::BlackMarket},
                                     {"StolenItem", EntityEnum::StolenItem},
                                     {"NoSave", EntityEnum::NoSave},
                                     {"Kamera", EntityEnum::Kamera},
                                     {"Salt", EntityEnum::Salt},
                                     {"Disco", EntityEnum::Disco},
                                     {"MouseHigh", EntityEnum::MouseHigh},
                                     {"MonitorHigh", EntityEnum::MonitorHigh},
                                     {"KursiWC", EntityEnum::KursiWC},
                                     {"PCHigh", EntityEnum::PCHigh},
                                     {"Jam", EntityEnum::Jam},
                                     {"JamAlien", EntityEnum::JamAlien},
                                     {"SenjataAlien", EntityEnum::SenjataAlien},
                                     {"GoldItem", EntityEnum::GoldItem},
                                     {"JamEmas", EntityEnum::JamEmas},
                                     {"AudioDisc", EntityEnum::AudioDisc},
                                     {"PaintCan", EntityEnum::PaintCan}};
// The table a name stands in decides the field it sets: kFlags goes to flags, kFlags2 to flags2.
// The two are separate sets of bits and must not be mixed.
constexpr Named<EntityEnum2> kFlags2[]{{"Flower", EntityEnum2::Flower},
                                       {"Skull", EntityEnum2::Skull},
                                       {"Broom", EntityEnum2::Broom},
                                       {"Coffin", EntityEnum2::Coffin}};

// False means either that the key is absent, which is not reported, or that its value is unknown,
// which is. In both cases out keeps its old value, so the caller's default stands.
template <class T, std::size_t N>
bool Pick(DataReader& r, const DataNode& row, const char* key, const Named<T> (&table)[N], T& out) {
    const DataNode* n = r.Find(row, key);
    if (!n) return false;
    for (const auto& [name, value] : table)
        if (n->kind == DataNode::Kind::Scalar && n->scalar == name) {
            out = value;
            return true;
        }
    std::string names;
    // For kPlaces this gives "anywhere, floor, wall, ceiling".
    for (const auto& e : table) names += std::string(names.empty() ? "" : ", ") + e.name;
    r.Fail(n->line, std::string("'") + key + "' should be one of " + names);
    return false;
}

// The bits are OR-ed together, so order and repeats do not matter. A list or map among the flags
// has an empty scalar, matches no name and is reported.
void ReadFlags(DataReader& r, const DataNode& row, ItemRow& item) {
    const DataNode* list = r.Find(row, "flags");
    if (!list) return;
    if (list->kind != DataNode::Kind::List) {
        r.Fail(list->line, "'flags' should be a list of flag names");
        return;
    }
    for (const DataNode& f : list->items) {
        bool known = false;
        for (const auto& [name, bit] : kFlags)
            if (f.scalar == name) item.flags |= static_cast<std::int32_t>(bit), known = true;
        for (const auto& [name, bit] : kFlags2)
            if (f.scalar == name) item.flags2 |= static_cast<std::int32_t>(bit), known = true;
        if (!known) r.Fail(f.line, "'" + f.scalar + "' is not a flag an item can carry");
    }
}

ItemRow ReadItem(DataReader& r, const DataNode& row) {
    r.Only(row, {"id", "kind", "model", "name", "price", "currency", "bonus", "wp", "tab", "theme", "console", "place",
                 "flags", "wishingWell"});
    ItemRow item;
    item.line = row.line;
    item.id = r.String(row, "id");
    item.model = r.String(row, "model");
    // Find cannot return null in the message below: a non-empty model means that String has just
    // found the key.
    if (!item.model.empty() && !HasItemModel(item.model))
        r.Fail(r.Find(row, "model")->line, "there is no model '" + item.model + "'");
    item.name = ReadTexts(r, row, "name");
    // Pick is silent about a missing key, but every item needs a kind, so Require reports the
    // absence. For a misspelt kind Require finds a scalar and adds no second problem.
    if (!Pick(r, row, "kind", kKinds, item.kind)) r.Require(row, "kind", DataNode::Kind::Scalar);
    Pick(r, row, "place", kPlaces, item.place);
    Pick(r, row, "currency", kCurrencies, item.currency);
    // A missing or unreadable price falls back to the lower bound, 1.
    item.price = r.Number(row, "price", 1, 1e9f);
    item.tab = r.String(row, "tab");
    // These keys are optional. Number would report an absent one, so Find is asked first and the
    // field otherwise keeps its default.
    if (r.Find(row, "bonus")) item.bonus = r.Number(row, "bonus", 0, 1e6f);
    if (r.Find(row, "wp")) item.wp = r.Number(row, "wp", 0, 100);
    // The cast drops any fraction: 2.7 becomes 2.
    if (r.Find(row, "wishingWell")) item.wishingWell = static_cast<int>(r.Number(row, "wishingWell", 0, 1000));
    ReadFlags(r, row, item);

    const bool part = item.kind != ItemKind::Decoration;
    // A seat part that names no theme counts as normal; Pick overwrites this only when it finds a
    // valid name.
    EntityEnum theme = EntityEnum::NormalPCSet;
    if (Pick(r, row, "theme", kThemes, theme) && !part) r.Fail(row.line, "a decoration belongs to no seat theme");
    // The theme is stored twice: as a bit among the item's other flags and alone in item.theme. A
    // decoration gets neither.
    if (part) item.flags |= static_cast<std::int32_t>(theme), item.theme = static_cast<std::int32_t>(theme);
    if (const DataNode* c = r.Find(row, "console")) {
        // Only the exact words count. "yes" or "True" is reported and leaves console false.
        item.console = c->scalar == "true";
        if (!item.console && c->scalar != "false") r.Fail(c->line, "'console' should be true or false");
        if (item.console && !part) r.Fail(c->line, "only a seat part can be a console's");
        if (item.console && item.kind == ItemKind::Mouse) r.Fail(c->line, "a console seat takes no mouse");
    }
    if (item.console) item.flags2 |= static_cast<std::int32_t>(EntityEnum2::ConsolePart);
    // Runs after the place has been read, so a table ends up on the floor even if its row says
    // "anywhere". A wall or ceiling given explicitly is kept.
    if (item.kind == ItemKind::Table && item.place == ItemPlace::Anywhere) item.place = ItemPlace::Floor;
    return item;
}

}  // namespace

std::vector<ItemRow> LoadItems(DataReader& r) {
    std::vector<ItemRow> out;
    auto doc = r.ParseFile();
    if (!doc) return out;
    r.Only(*doc, {"items"});
    const DataNode* items = r.Require(*doc, "items", DataNode::Kind::List);
    if (!items) return out;
    std::set<std::string> ids;
    for (const DataNode& row : items->items) {
        if (row.kind != DataNode::Kind::Map) {
            r.Fail(row.line, "an item should be a map");
            continue;
        }
        ItemRow item = ReadItem(r, row);
        // Empty ids are left out, or two rows without an id would also be reported as sharing one.
        // A repeated id is reported at the later row.
        if (!item.id.empty() && !ids.insert(item.id).second) r.Fail(row.line, "the id '" + item.id + "' is taken");
        out.push_back(std::move(item));
    }
    // Tests the rows that were kept, so a list with nothing but non-maps is reported here as well.
    if (out.empty()) r.Fail(items->line, "'items' lists no item");
    return out;
}

}  // namespace kav::content
