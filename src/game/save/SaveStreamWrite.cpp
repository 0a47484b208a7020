/*
 * Turns one player record into the bytes of a .NET binary-serialization stream (NRBF). The Builder
 * constructor first registers the class descriptions, then the list types, and last builds the
 * root node, whose helpers add the nested objects, lists and strings to the same document. Values
 * carry no names of their own here: each node's values are matched to its class's member table by
 * position alone. SaveToBytes then hands the finished document to the writer.
 */
#include "engine/serialization/Nrbf.hpp"
#include "game/save/SaveStream.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace kav {

using kv::nrbf::BinaryType;
using kv::nrbf::ClassInfo;
using kv::nrbf::Node;
using kv::nrbf::PrimitiveType;
using kv::nrbf::TypeInfo;
using kv::nrbf::Value;

namespace {

// Goes into the class infos of the game types, the member types made by Game and the names of the
// generic lists. The three must agree, since the format identifies a type by its name together
// with its library.
constexpr const char* kLibrary = "Kavelori, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Used only inside the name of the string list, because System.String lives in the core library
// and not in the game's.
constexpr const char* kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// These three helpers fill just the TypeInfo fields their kind needs: a primitive has its code, a
// string nothing more, and a game class its name and library.
TypeInfo Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
TypeInfo Text() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
TypeInfo Game(std::string name) { return {BinaryType::Class, PrimitiveType::None, std::move(name), kLibrary}; }
const TypeInfo kBool = Primitive(PrimitiveType::Boolean);
const TypeInfo kFloat = Primitive(PrimitiveType::Single);
const TypeInfo kInt = Primitive(PrimitiveType::Int32);

// Builds the stream's tree: one class info per type, one shared empty item array per list type,
// as the generic list keeps one.
class Builder {
public:
    // Public so that SaveToBytes can pass it to the writer. The Builder keeps pointers returned by
    // its Add calls across later Add calls, so those addresses have to stay valid while the tree
    // grows.
    kv::nrbf::Document doc;

    // Root must come last: it reads the class pointers and the list infos assigned above it, and
    // the class pointers have no initial value before that.
    explicit Builder(const PlayerSaveData& r) {
        vector3_ = Class("Vector3", kLibrary, {{"x", kFloat}, {"y", kFloat}, {"z", kFloat}});
        quaternion_ = Class("Quaternion", kLibrary, {{"x", kFloat}, {"y", kFloat}, {"z", kFloat}, {"w", kFloat}});
        // The member order here is the order in which Object passes its values; change one only
        // together with the other.
        object_ = Class("KaveloObjectData", kLibrary,
                        {{"ObjectID", Text()},
                         {"ObjectPos", Game("Vector3")},
                         {"ObjectRot", Game("Quaternion")},
                         {"SpecialID", Text()}});
        quest_ = Class("QuestData", kLibrary, {{"QuestID", Text()}, {"CurrentProgress", kInt}, {"isClaimed", kBool}});
        wall_ = Class("SavedWallPaintData", kLibrary,
                      {{"wallID", Text()},
                       {"appliedColorPaintID", Text()},
                       {"appliedTexturePaintID", Text()},
                       {"appliedPaintID", Text()}});
        // A .NET enum is stored as a class with the single field value__, which holds its number.
        language_ = Class("Language", kLibrary, {{"value__", kInt}});
        objects_ = ListType("KaveloObjectData", kLibrary, Game("KaveloObjectData[]"), Game("KaveloObjectData"));
        quests_ = ListType("QuestData", kLibrary, Game("QuestData[]"), Game("QuestData"));
        walls_ = ListType("SavedWallPaintData", kLibrary, Game("SavedWallPaintData[]"), Game("SavedWallPaintData"));
        // Arrays of strings have a binary type of their own, so _items is described as StringArray
        // here and not as a named game class array.
        strings_ =
            ListType("System.String", kCoreLibrary, {BinaryType::StringArray, PrimitiveType::None, {}, {}}, Text());
        doc.root = Root(r);
    }

private:
    // What MakeList needs to write one kind of list: the list's class, the type of its array
    // elements and the shared empty array, which stays null until the first empty list of this
    // kind is met.
    struct List {
        const ClassInfo* info = nullptr;
        TypeInfo element;
        Node* empty = nullptr;
    };

    // Splits the name and type pairs into two parallel vectors, so index i in both describes the
    // same member. The strings are moved out of the by-value parameter, which is not used
    // afterwards.
    const ClassInfo* Class(std::string name, std::string library,
                           std::vector<std::pair<std::string, TypeInfo>> members) {
        ClassInfo info;
        info.name = std::move(name);
        info.library = std::move(library);
        for (auto& [n, t] : members) {
            info.memberNames.push_back(std::move(n));
            info.memberTypes.push_back(std::move(t));
        }
        return doc.AddClassInfo(std::move(info));
    }

    List ListType(std::string_view item, std::string_view itemLibrary, TypeInfo items, TypeInfo element) {
        std::string name = fmt::format("System.Collections.Generic.List`1[[{}, {}]]", item, itemLibrary);
        return {Class(std::move(name), "", {{"_items", std::move(items)}, {"_size", kInt}, {"_version", kInt}}),
                std::move(element), nullptr};
    }

    Value Str(const std::string& s) { return Value::Of(doc.AddString(s)); }
    // An absent string becomes a default Value and adds no string to the document, so it stays
    // distinct from a present but empty one.
    Value Str(const std::optional<std::string>& s) { return s ? Str(*s) : Value{}; }

    // A list as the generic list holds it: capacity grown by doubling from 4, the change counter
    // as after one append per item.
    template <class T, class F>
    Value MakeList(List& type, const std::vector<T>& items, F&& item) {
        // The list type is taken by non-const reference because the empty array is cached in it
        // below.
        Node* list = doc.AddClass(type.info);
        Node* array;
        if (items.empty()) {
            // Two empty lists of one type point to the same array node: if both KaveloObjects and
            // KaveloHandObjects are empty, the second reuses the array made for the first.
            if (type.empty == nullptr) type.empty = doc.AddArray(type.element, 0);
            array = type.empty;
        } else {
            // One item gives bit_ceil 1, raised to 4; 4 items give 4, 5 give 8 and 9 give 16.
            // Slots past the last item are left as AddArray made them.
            array = doc.AddArray(type.element, std::max<std::size_t>(4, std::bit_ceil(items.size())));
            for (std::size_t i = 0; i < items.size(); ++i) array->values[i] = item(items[i]);
        }
        auto count = static_cast<std::int32_t>(items.size());
        // In the order _items, _size, _version. Five items give an array of 8 with size 5 and
        // version 5, so a reader has to take the length from _size and not from the array.
        list->Set({Value::Of(array), Value::Int32(count), Value::Int32(count)});
        return Value::Of(list);
    }

    // All string lists pass through strings_, so they share one class info and one empty array.
    Value Strings(const std::vector<std::string>& items) {
        return MakeList(strings_, items, [&](const std::string& s) { return Str(s); });
    }

    Value Object(const KaveloObjectData& o) {
        // Each object gets its own position and rotation nodes. The true argument is given just
        // for Vector3, Quaternion and Language, which are value types on the .NET side.
        Node* pos = doc.AddClass(vector3_, true);
        pos->Set({Value::Single(o.ObjectPos.x), Value::Single(o.ObjectPos.y), Value::Single(o.ObjectPos.z)});
        Node* rot = doc.AddClass(quaternion_, true);
        rot->Set({Value::Single(o.ObjectRot.x), Value::Single(o.ObjectRot.y), Value::Single(o.ObjectRot.z),
                  Value::Single(o.ObjectRot.w)});
        Node* n = doc.AddClass(object_);
        n->Set({Str(o.ObjectID), Value::Of(pos), Value::Of(rot), Str(o.SpecialID)});
        return Value::Of(n);
    }

    Value Quest(const QuestData& q) {
        Node* n = doc.AddClass(quest_);
        n->Set({Str(q.QuestID), Value::Int32(q.CurrentProgress), Value::Bool(q.isClaimed)});
        return Value::Of(n);
    }

    Value Wall(const SavedWallPaintData& w) {
        Node* n = doc.AddClass(wall_);
        // All four members are strings, so a swapped pair would still match the declared types and
        // go unnoticed; keep the order of wall_.
        n->Set({Str(w.wallID), Str(w.appliedColorPaintID), Str(w.appliedTexturePaintID), Str(w.appliedPaintID)});
        return Value::Of(n);
    }

    // The member table and the Set call below are two lists matched by position. A new field must
    // go into both at the same place: many neighbours share a type, so swapping, say, IsBGMOn and
    // IsSFXOn would store each under the other's name without any type conflict.
    Node* Root(const PlayerSaveData& r) {
        // Takes the list's full generic name from its registered info, so the member type and the
        // class it refers to cannot drift apart.
        auto listOf = [](const List& l) {
            return TypeInfo{BinaryType::SystemClass, PrimitiveType::None, l.info->name, {}};
        };
        const ClassInfo* info =
            Class("PlayerSaveData", kLibrary,
                  {{"isLoggedIn", kBool},
                   {"loggedInUserId", Text()},
                   {"KaveloObjects", listOf(objects_)},
                   {"QuestDatas", listOf(quests_)},
                   {"ListSkills", listOf(strings_)},
                   {"ListPosters", listOf(strings_)},
                   {"FinishEnding1", kBool},
                   {"Money", kFloat},
                   {"IsKaveloRivalDestroyed", kBool},
                   {"SatpamDuration", kFloat},
                   {"TukangListrikDuration", kFloat},
                   {"IsBGMOn", kBool},
                   {"IsSFXOn", kBool},
                   {"IsPotatoOn", kBool},
                   {"CameraSensitivity", kFloat},
                   {"LanguageUsed", Game("Language")},
                   {"ListUpdates", listOf(strings_)},
                   {"ListPaintCans", listOf(strings_)},
                   {"ListSavedWallPaintData", listOf(walls_)},
                   {"ListAudioDisc", listOf(strings_)},
                   {"IsPoliceCaught", kBool},
                   {"IsInJail", kBool},
                   {"IsEmakUpgrade", kBool},
                   {"IsSatpamUpgrade", kBool},
                   {"IsUnlockNewCity", kBool},
                   {"CurrentTime", kFloat},
                   {"KaveloHandObjects", listOf(objects_)},
                   {"SpecialToken", Text()},
                   {"Gold", Text()},
                   {"GachaKey", Text()},
                   {"WP", Text()},
                   {"KaveloName", Text()},
                   {"IsBluePrintCollected", {BinaryType::PrimitiveArray, PrimitiveType::Boolean, {}, {}}},
                   {"WitchPotItems", listOf(strings_)},
                   {"timeStamp", Text()}});
        Node* language = doc.AddClass(language_, true);
        language->Set({Value::Int32(static_cast<std::int32_t>(r.LanguageUsed))});
        // A plain array of fixed length, without the list wrapper: kBlueprintCount sets both its
        // size and the number of flags read from the record.
        Node* blueprints = doc.AddArray(kBool, kBlueprintCount);
        for (std::size_t i = 0; i < kBlueprintCount; ++i)
            blueprints->values[i] = Value::Bool(r.IsBluePrintCollected[i]);
        auto object = [&](const KaveloObjectData& o) { return Object(o); };
        // A hand slot may be empty. It is written as a default Value instead of being dropped, so
        // the later slots keep their index: three slots with an empty middle one still give size
        // 3.
        auto slot = [&](const std::optional<KaveloObjectData>& o) { return o ? Object(*o) : Value{}; };
        Node* n = doc.AddClass(info);
        // A braced list is evaluated from left to right, so the nested nodes are added to the
        // document in member order, after the language, blueprint and root nodes.
        n->Set({Value::Bool(r.isLoggedIn),
                Str(r.loggedInUserId),
                MakeList(objects_, r.KaveloObjects, object),
                MakeList(quests_, r.QuestDatas, [&](const QuestData& q) { return Quest(q); }),
                Strings(r.ListSkills),
                Strings(r.ListPosters),
                Value::Bool(r.FinishEnding1),
                Value::Single(r.Money),
                Value::Bool(r.IsKaveloRivalDestroyed),
                Value::Single(r.SatpamDuration),
                Value::Single(r.TukangListrikDuration),
                Value::Bool(r.IsBGMOn),
                Value::Bool(r.IsSFXOn),
                Value::Bool(r.IsPotatoOn),
                Value::Single(r.CameraSensitivity),
                Value::Of(language),
                Strings(r.ListUpdates),
                Strings(r.ListPaintCans),
                MakeList(walls_, r.ListSavedWallPaintData, [&](const SavedWallPaintData& w) { return Wall(w); }),
                Strings(r.ListAudioDisc),
                Value::Bool(r.IsPoliceCaught),
                Value::Bool(r.IsInJail),
                Value::Bool(r.IsEmakUpgrade),
                Value::Bool(r.IsSatpamUpgrade),
                Value::Bool(r.IsUnlockNewCity),
                Value::Single(r.CurrentTime),
                MakeList(objects_, r.KaveloHandObjects, slot),
                Str(r.SpecialToken),
                Str(r.Gold),
                Str(r.GachaKey),
                Str(r.WP),
                Str(r.KaveloName),
                Value::Of(blueprints),
                Strings(r.WitchPotItems),
                Str(r.timeStamp)});
        return n;
    }

    const ClassInfo *vector3_, *quaternion_, *object_, *quest_, *wall_, *language_;
    List objects_, quests_, walls_, strings_;
};

}  // namespace

// The temporary Builder lives until the end of the full expression, so its document is still there
// while Write walks it.
std::vector<std::uint8_t> SaveToBytes(const PlayerSaveData& record) { return kv::nrbf::Write(Builder(record).doc); }

}  // namespace kav
