/*
 * Turns the bytes of a save file into a PlayerSaveData: the bytes are parsed to a tree of nodes,
 * and the tree is then walked by member name. SaveFromBytes checks every class node of the
 * document against the known types, even one the record never reaches, before RecordReader builds
 * the record from the root. The getters test a value's kind before reading it and throw Unreadable
 * on a mismatch, which unwinds through the nested getters to SaveFromBytes and becomes an error
 * text with an empty result. A caller thus gets a whole record or none. RecordReader caches names
 * by pointers into the document, so the document has to outlive it.
 */
#include "engine/serialization/Nrbf.hpp"
#include "game/save/SaveStream.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string_view>
#include <unordered_map>

namespace kav {

using kv::nrbf::BinaryType;
using kv::nrbf::Node;
using kv::nrbf::PrimitiveType;
using kv::nrbf::Value;

namespace {

// Not derived from std::exception, so only a handler that names this type stops it. The one in
// SaveFromBytes does; a getter called outside that try block would let it escape.
struct Unreadable {
    std::string what;
};

// Since it never returns, the code after a failed check can rely on the check having passed, with
// no else branch or dummy return.
[[noreturn]] void Fail(std::string what) { throw Unreadable{std::move(what)}; }

// "Ns.Item" -> "Item".
std::string_view WithoutNamespace(std::string_view name) {
    // The last dot counts: "A.B.Item" gives "Item", and a name without a dot comes back unchanged.
    // The result is a view into the caller's text and lives no longer than that.
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    return name;
}

// "Ns.List`1[[Ns.Item, Library, ...]]" -> "List`1[[Item]]": namespaces and libraries are not ours
// to check. The record's generics take one plain argument, so a nested one keeps its bracket and
// is refused; reading no deeper keeps a file's crafted name from running down the stack.
std::string BareTypeName(std::string_view full) {
    // The namespace is cut from the part before the bracket only. A search over the full name
    // would find a dot inside the argument and lose the head. Without a bracket, substr up to npos
    // takes the whole name.
    std::size_t bracket = full.find('[');
    std::string_view head = WithoutNamespace(full.substr(0, bracket));
    if (bracket == std::string_view::npos) return std::string(head);
    std::string_view arg = full.substr(bracket);
    while (!arg.empty() && arg.front() == '[') arg.remove_prefix(1);
    // For "Ns.List`1[[Ns.QuestData, Lib]]" the argument is now "Ns.QuestData, Lib]]"; it ends at
    // the comma, and the result is "List`1[[QuestData]]".
    std::size_t end = arg.find_first_of(",]");
    // A '[' before the argument's end means a generic inside a generic. The full name is returned
    // as it stands, which equals no entry of kRecordTypes, so the file is refused. With no '[' at
    // all, nested is npos and never less than end.
    if (std::size_t nested = arg.find('['); nested < end) return std::string(full);
    return fmt::format("{}[[{}]]", head, WithoutNamespace(arg.substr(0, end)));
}

// Spelled just as BareTypeName gives them and as GetClass and ForItems ask for them. A new class
// in the record needs its entry here, and its list type too if it is kept in a list; otherwise
// SaveFromBytes refuses the file before reading a member.
constexpr std::string_view kRecordTypes[] = {
    "PlayerSaveData",
    "KaveloObjectData",
    "QuestData",
    "SavedWallPaintData",
    "Language",
    "Vector3",
    "Quaternion",
    "List`1[[KaveloObjectData]]",
    "List`1[[QuestData]]",
    "List`1[[SavedWallPaintData]]",
    "List`1[[String]]",
};

// An exact match of the whole name: "List`1[[Language]]" is refused although "Language" alone is
// listed.
bool IsRecordType(std::string_view bare) {
    for (std::string_view t : kRecordTypes)
        if (t == bare) return true;
    return false;
}

// Reads the record from the tree; the bare name of each class is worked out once.
class RecordReader {
public:
    // Two steps of caching: a run of nodes of one class is answered by the last pointer, other
    // known classes by the map. The key is the address of the ClassInfo, not its name.
    const std::string& Bare(const kv::nrbf::ClassInfo* info) {
        if (info != lastInfo_) {
            auto [it, fresh] = bare_.try_emplace(info);
            if (fresh) it->second = BareTypeName(info->name);
            lastInfo_ = info;
            lastBare_ = &it->second;
        }
        return *lastBare_;
    }

    // Nothing is converted: an Int32 of 0 or 1 in a flag's place fails the whole file.
    static bool GetBool(const Value& v) {
        if (!v.Is(PrimitiveType::Boolean)) Fail("a flag that is not a bool");
        return v.AsBool();
    }

    static int GetInt(const Value& v) {
        if (!v.Is(PrimitiveType::Int32)) Fail("a count that is not an int");
        return v.AsInt32();
    }

    // A float that is not finite reads as the field's default.
    static float GetFloat(const Value& v, float fallback) {
        if (!v.Is(PrimitiveType::Single)) Fail("a number that is not a float");
        float f = v.AsSingle();
        // A wrong type ends the load, but a bad value of the right type costs one field: a NaN in
        // Money gives the default Money and the other members are still read.
        return std::isfinite(f) ? f : fallback;
    }

    // Null is accepted and stays distinct from an empty text; GetString is for the members where
    // the two may fall together.
    static std::optional<std::string> GetOptionalString(const Value& v) {
        if (v.isNull()) return std::nullopt;
        if (v.kind != Value::Kind::Node || v.node->kind != Node::Kind::String) Fail("a text that is not a string");
        return v.node->text;
    }

    static std::string GetString(const Value& v) { return GetOptionalString(v).value_or(std::string()); }

    // The order of the tests matters: the node is looked at only once the value is known to hold
    // one, and its info only once it is a class.
    const Node& GetClass(const Value& v, std::string_view bare) {
        if (v.kind != Value::Kind::Node || v.node->kind != Node::Kind::Class || Bare(v.node->info) != bare)
            Fail(fmt::format("a member that is not a {}", bare));
        return *v.node;
    }

    // Calls each(member) for every member of the class found by name.
    template <class F>
    static void ForMembers(const Node& n, F&& each) {
        // Names and values are parallel arrays paired by index. The callbacks pass over names they
        // don't know, so a file with additional members still loads, provided their classes are
        // record types.
        for (std::size_t i = 0; i < n.values.size(); ++i) each(std::string_view(n.info->memberNames[i]), n.values[i]);
    }

    // The first _size items of a generic list; a null list reads as empty.
    template <class F>
    void ForItems(const Value& v, std::string_view itemType, F&& each) {
        if (v.isNull()) return;
        // The item type is part of the name asked for, so a list of QuestData in the place of
        // KaveloObjects fails even though both are record types.
        const Node& list = GetClass(v, fmt::format("List`1[[{}]]", itemType));
        const Value* items = list.Member("_items");
        const Value* size = list.Member("_size");
        if (items == nullptr || size == nullptr) Fail("a list without items or size");
        if (items->isNull()) {
            if (GetInt(*size) != 0) Fail("a list's size beyond its items");
            return;
        }
        if (items->kind != Value::Kind::Node || items->node->kind != Node::Kind::Array) Fail("list items not an array");
        std::span<const Value> array = items->node->values;
        int count = GetInt(*size);
        // The array is the list's storage and may be longer than the list: with 4 slots and a
        // _size of 3, the last slot is ignored. A larger _size would index past the end of the
        // span.
        if (count < 0 || static_cast<std::size_t>(count) > array.size()) Fail("a list's size beyond its items");
        for (int i = 0; i < count; ++i) each(array[static_cast<std::size_t>(i)]);
    }

    kv::Vector3 GetVector(const Value& v) {
        kv::Vector3 r{0};
        ForMembers(GetClass(v, "Vector3"), [&](std::string_view name, const Value& m) {
            if (name == "x") r.x = GetFloat(m, 0);
            if (name == "y") r.y = GetFloat(m, 0);
            if (name == "z") r.z = GetFloat(m, 0);
        });
        return r;
    }

    kv::Quaternion GetRotation(const Value& v) {
        // The fallbacks are per component, 1 for w and 0 for the rest, so with all four unusable
        // the result is the rotation that turns nothing.
        kv::Quaternion r{1, 0, 0, 0};
        ForMembers(GetClass(v, "Quaternion"), [&](std::string_view name, const Value& m) {
            if (name == "x") r.x = GetFloat(m, 0);
            if (name == "y") r.y = GetFloat(m, 0);
            if (name == "z") r.z = GetFloat(m, 0);
            if (name == "w") r.w = GetFloat(m, 1);
        });
        return r;
    }

    KaveloObjectData GetObject(const Value& v) {
        KaveloObjectData o;
        ForMembers(GetClass(v, "KaveloObjectData"), [&](std::string_view name, const Value& m) {
            if (name == "ObjectID") o.ObjectID = GetString(m);
            if (name == "ObjectPos") o.ObjectPos = GetVector(m);
            if (name == "ObjectRot") o.ObjectRot = GetRotation(m);
            if (name == "SpecialID") o.SpecialID = GetString(m);
        });
        return o;
    }

    QuestData GetQuest(const Value& v) {
        QuestData q;
        ForMembers(GetClass(v, "QuestData"), [&](std::string_view name, const Value& m) {
            if (name == "QuestID") q.QuestID = GetString(m);
            if (name == "CurrentProgress") q.CurrentProgress = GetInt(m);
            if (name == "isClaimed") q.isClaimed = GetBool(m);
        });
        return q;
    }

    SavedWallPaintData GetWall(const Value& v) {
        SavedWallPaintData w;
        ForMembers(GetClass(v, "SavedWallPaintData"), [&](std::string_view name, const Value& m) {
            if (name == "wallID") w.wallID = GetString(m);
            if (name == "appliedColorPaintID") w.appliedColorPaintID = GetString(m);
            if (name == "appliedTexturePaintID") w.appliedTexturePaintID = GetString(m);
            // The one text here that keeps null apart from empty; the other three read null as "".
            if (name == "appliedPaintID") w.appliedPaintID = GetOptionalString(m);
        });
        return w;
    }

    // Null entries of a list of records are dropped; only hotbar slots keep them.
    template <class T, class F>
    std::vector<T> GetRecords(const Value& v, std::string_view type, F&& get) {
        // Dropping nulls closes the gaps: three entries with a null in the middle give two
        // records, so an index here need not match the file's.
        std::vector<T> out;
        ForItems(v, type, [&](const Value& item) {
            if (!item.isNull()) out.push_back(get(item));
        });
        return out;
    }

    std::vector<std::string> GetStrings(const Value& v) {
        std::vector<std::string> out;
        // Unlike records, a null string is not dropped: it becomes an empty one and the later
        // entries keep their positions.
        ForItems(v, "String", [&](const Value& item) { out.push_back(GetString(item)); });
        return out;
    }

    Language GetLanguage(const Value& v, Language fallback) {
        // The formatter writes an enum as a class whose number sits in the member value__.
        const Value* value = GetClass(v, "Language").Member("value__");
        if (value == nullptr) return fallback;
        int n = GetInt(*value);
        // An unknown number, such as 7, is no error and gives the fallback; a value__ that is not
        // an Int32 still fails the file.
        return n == 0 ? Language::English : n == 1 ? Language::Indonesia : fallback;
    }

    std::array<bool, kBlueprintCount> GetBlueprints(const Value& v) {
        std::array<bool, kBlueprintCount> flags{};
        if (v.isNull()) return flags;
        if (v.kind != Value::Kind::Node || v.node->kind != Node::Kind::Array) Fail("blueprint flags not an array");
        std::span<const Value> array = v.node->values;
        for (std::size_t i = 0; i < array.size(); ++i) {
            // Read before the index is tested, so an entry beyond kBlueprintCount must still be a
            // bool, though its value is dropped. A shorter array leaves the remaining flags false.
            bool b = GetBool(array[i]);
            if (i < kBlueprintCount) flags[i] = b;
        }
        return flags;
    }

    PlayerSaveData GetRecord(const Node& root) {
        // An untouched default record to take fallbacks from, while r is being overwritten. A
        // member absent from the file simply keeps what r started with.
        const PlayerSaveData d;
        PlayerSaveData r;
        // SpecialToken, Gold, GachaKey and WP are read as text: an Int32 in their place fails the
        // file, and null reads as "".
        ForMembers(root, [&](std::string_view name, const Value& m) {
            if (name == "isLoggedIn")
                r.isLoggedIn = GetBool(m);
            else if (name == "loggedInUserId")
                r.loggedInUserId = GetOptionalString(m);
            else if (name == "KaveloObjects")
                r.KaveloObjects =
                    GetRecords<KaveloObjectData>(m, "KaveloObjectData", [&](const Value& i) { return GetObject(i); });
            else if (name == "QuestDatas")
                r.QuestDatas = GetRecords<QuestData>(m, "QuestData", [&](const Value& i) { return GetQuest(i); });
            else if (name == "ListSkills")
                r.ListSkills = GetStrings(m);
            else if (name == "ListPosters")
                r.ListPosters = GetStrings(m);
            else if (name == "FinishEnding1")
                r.FinishEnding1 = GetBool(m);
            else if (name == "Money")
                r.Money = GetFloat(m, d.Money);
            else if (name == "IsKaveloRivalDestroyed")
                r.IsKaveloRivalDestroyed = GetBool(m);
            else if (name == "SatpamDuration")
                r.SatpamDuration = GetFloat(m, d.SatpamDuration);
            else if (name == "TukangListrikDuration")
                r.TukangListrikDuration = GetFloat(m, d.TukangListrikDuration);
            else if (name == "IsBGMOn")
                r.IsBGMOn = GetBool(m);
            else if (name == "IsSFXOn")
                r.IsSFXOn = GetBool(m);
            else if (name == "IsPotatoOn")
                r.IsPotatoOn = GetBool(m);
            else if (name == "CameraSensitivity")
                r.CameraSensitivity = GetFloat(m, d.CameraSensitivity);
            else if (name == "LanguageUsed")
                r.LanguageUsed = GetLanguage(m, d.LanguageUsed);
            else if (name == "ListUpdates")
                r.ListUpdates = GetStrings(m);
            else if (name == "ListPaintCans")
                r.ListPaintCans = GetStrings(m);
            else if (name == "ListSavedWallPaintData")
                r.ListSavedWallPaintData =
                    GetRecords<SavedWallPaintData>(m, "SavedWallPaintData", [&](const Value& i) { return GetWall(i); });
            else if (name == "ListAudioDisc")
                r.ListAudioDisc = GetStrings(m);
            else if (name == "IsPoliceCaught")
                r.IsPoliceCaught = GetBool(m);
            else if (name == "IsInJail")
                r.IsInJail = GetBool(m);
            else if (name == "IsEmakUpgrade")
                r.IsEmakUpgrade = GetBool(m);
            else if (name == "IsSatpamUpgrade")
                r.IsSatpamUpgrade = GetBool(m);
            else if (name == "IsUnlockNewCity")
                r.IsUnlockNewCity = GetBool(m);
            else if (name == "CurrentTime")
                r.CurrentTime = GetFloat(m, d.CurrentTime);
            else if (name == "KaveloHandObjects") {
                // The items are appended below, so any slots a default record starts with have to
                // go first. A null list leaves no slots.
                r.KaveloHandObjects.clear();
                ForItems(m, "KaveloObjectData", [&](const Value& item) {
                    // The position is the slot: an object, a null and an object give three
                    // entries, with the second object still at index 2.
                    r.KaveloHandObjects.push_back(item.isNull() ? std::nullopt : std::optional(GetObject(item)));
                });
            } else if (name == "SpecialToken")
                r.SpecialToken = GetString(m);
            else if (name == "Gold")
                r.Gold = GetString(m);
            else if (name == "GachaKey")
                r.GachaKey = GetString(m);
            else if (name == "WP")
                r.WP = GetString(m);
            else if (name == "KaveloName")
                r.KaveloName = GetOptionalString(m).value_or(d.KaveloName);
            else if (name == "IsBluePrintCollected")
                r.IsBluePrintCollected = GetBlueprints(m);
            else if (name == "WitchPotItems")
                r.WitchPotItems = GetStrings(m);
            else if (name == "timeStamp")
                r.timeStamp = GetOptionalString(m);
        });
        return r;
    }

private:
    std::unordered_map<const kv::nrbf::ClassInfo*, std::string> bare_;
    const kv::nrbf::ClassInfo* lastInfo_ = nullptr;
    // Points into bare_. Elements of an unordered_map stay where they are when it grows, and
    // nothing is erased, so the pointer holds for the reader's life.
    const std::string* lastBare_ = nullptr;
};

}  // namespace

// The error pointer must not be null: the handler below writes through it without a test.
std::optional<PlayerSaveData> SaveFromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    kv::nrbf::Document doc;
    if (!kv::nrbf::Read(bytes, &doc, error)) return std::nullopt;
    try {
        RecordReader reader;
        // Needed because ForMembers passes over unknown names: without this loop a foreign class
        // under such a member would go unnoticed.
        for (std::size_t i = 0; i < doc.nodeCount(); ++i)
            if (const Node& n = doc.node(i); n.kind == Node::Kind::Class && !IsRecordType(reader.Bare(n.info)))
                Fail(fmt::format("a class that is not part of the record: {}", n.info->name));
        // Being a record type is not enough for the root: a file whose root is a QuestData passes
        // the loop and fails here.
        return reader.GetRecord(reader.GetClass(Value::Of(doc.root), "PlayerSaveData"));
    } catch (const Unreadable& u) {
        *error = u.what;
        return std::nullopt;
    }
}

}  // namespace kav
