/*
 * Turns a save record into indented JSON text and back. Writing builds one insertion-ordered
 * object, with helpers for floats, optional texts, items and lists. Reading parses the text, then
 * Field finds each member by name and passes it to the Get overload for its target's type, which
 * recurses into nested objects and lists. A value of the wrong type throws BadRecord from any
 * depth, and SaveFromJson turns that into an error text and no record. Names must match on both
 * sides, because a member that is not found is skipped silently.
 */
#include "game/save/SaveJson.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kav {

namespace {

using Json = nlohmann::ordered_json;

// Floats go out in their shortest form, so 0.6f reads "0.6" and not its double expansion.
Json Number(float f) { return std::stod(fmt::format("{}", f)); }

// Null keeps an unset text apart from an empty one, and the optional reader restores that
// difference.
Json Text(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }

Json Object(const KaveloObjectData& o) {
    // The library makes a braced list an object when every element is a pair that starts with a
    // string, so each entry here must keep that shape.
    return {{"ObjectID", o.ObjectID},
            {"ObjectPos", {{"x", Number(o.ObjectPos.x)}, {"y", Number(o.ObjectPos.y)}, {"z", Number(o.ObjectPos.z)}}},
            {"ObjectRot",
             {{"x", Number(o.ObjectRot.x)},
              {"y", Number(o.ObjectRot.y)},
              {"z", Number(o.ObjectRot.z)},
              {"w", Number(o.ObjectRot.w)}}},
            {"SpecialID", o.SpecialID}};
}

template <class T, class F>
Json Array(const std::vector<T>& items, F&& each) {
    // Starting from an explicit array makes an empty list come out as [], where a default Json
    // value would be null.
    Json a = Json::array();
    for (const T& i : items) a.push_back(each(i));
    return a;
}

// Thrown by Fail and caught in SaveFromJson, so it never leaves this code; what becomes the
// caller's error text.
struct BadRecord {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw BadRecord{std::move(what)}; }

// Null is not accepted for a flag or a count: unlike a null float, it fails the whole record.
void Get(const Json& j, bool* out) {
    if (!j.is_boolean()) Fail("a flag that is not a bool");
    *out = j.get<bool>();
}

void Get(const Json& j, int* out) {
    // The check goes by how the number is written: 5 passes, while 5.0 is a floating-point value
    // and fails.
    if (!j.is_number_integer()) Fail("a count that is not an integer");
    *out = j.get<int>();
}

// A float that was not finite was written as null; both, and a number beyond a float's range,
// read as the field's default (the narrowing itself would be undefined).
void Get(const Json& j, float* out) {
    if (j.is_null()) return;
    if (!j.is_number()) Fail("a number that is not a number");
    const double d = j.get<double>();
    // A float holds up to about 3.4e38, so a Money of 1e39 leaves the default 0 in place.
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) *out = static_cast<float>(d);
}

void Get(const Json& j, std::optional<std::string>* out) {
    if (j.is_null()) {
        out->reset();
        return;
    }
    if (!j.is_string()) Fail("a text that is not a string");
    *out = j.get<std::string>();
}

// A null text becomes an empty string and replaces any default. A field that must keep its default
// on null has to be read through an optional, as KaveloName is.
void Get(const Json& j, std::string* out) {
    std::optional<std::string> s;
    Get(j, &s);
    *out = s.value_or(std::string());
}

// Field can call only the Get overloads declared before it, because argument-dependent lookup does
// not search this unnamed namespace. A new type read through Field needs its declaration here,
// even if its body stands further down.
void Get(const Json& j, kv::Vector3* v);
void Get(const Json& j, kv::Quaternion* q);
void Get(const Json& j, KaveloObjectData* o);
void Get(const Json& j, std::optional<KaveloObjectData>* o);
void Get(const Json& j, QuestData* q);
void Get(const Json& j, SavedWallPaintData* w);
void Get(const Json& j, Language* l);
void Get(const Json& j, std::array<bool, kBlueprintCount>* flags);
template <class T>
void Get(const Json& j, std::vector<T>* out);

// Sets *out from j[name] when the member is there.
template <class T>
void Field(const Json& j, const char* name, T* out) {
    auto it = j.find(name);
    if (it != j.end()) Get(*it, out);
}

void Get(const Json& j, kv::Vector3* v) {
    if (!j.is_object()) Fail("a vector that is not an object");
    Field(j, "x", &v->x);
    Field(j, "y", &v->y);
    Field(j, "z", &v->z);
}

void Get(const Json& j, kv::Quaternion* q) {
    if (!j.is_object()) Fail("a rotation that is not an object");
    Field(j, "x", &q->x);
    Field(j, "y", &q->y);
    Field(j, "z", &q->z);
    Field(j, "w", &q->w);
}

void Get(const Json& j, KaveloObjectData* o) {
    if (!j.is_object()) Fail("an item that is not an object");
    Field(j, "ObjectID", &o->ObjectID);
    Field(j, "ObjectPos", &o->ObjectPos);
    Field(j, "ObjectRot", &o->ObjectRot);
    Field(j, "SpecialID", &o->SpecialID);
}

// An empty hotbar slot is stored as null, so the slots after it keep their positions. For a filled
// slot, emplace first creates a default item, and members missing from the text keep those
// defaults.
void Get(const Json& j, std::optional<KaveloObjectData>* o) {
    if (j.is_null()) return o->reset();
    Get(j, &o->emplace());
}

void Get(const Json& j, QuestData* q) {
    if (!j.is_object()) Fail("a quest that is not an object");
    Field(j, "QuestID", &q->QuestID);
    Field(j, "CurrentProgress", &q->CurrentProgress);
    Field(j, "isClaimed", &q->isClaimed);
}

void Get(const Json& j, SavedWallPaintData* w) {
    if (!j.is_object()) Fail("a wall that is not an object");
    Field(j, "wallID", &w->wallID);
    Field(j, "appliedColorPaintID", &w->appliedColorPaintID);
    Field(j, "appliedTexturePaintID", &w->appliedTexturePaintID);
    Field(j, "appliedPaintID", &w->appliedPaintID);
}

void Get(const Json& j, Language* l) {
    // Starting from the current value means an unknown number changes nothing: 2 leaves a new
    // record on Indonesia. A value that is not an integer still fails the record.
    int n = static_cast<int>(*l);
    Get(j, &n);
    if (n == 0 || n == 1) *l = static_cast<Language>(n);
}

template <class T>
void Get(const Json& j, std::vector<T>* out) {
    // The list is replaced, never merged. Each element is created with its defaults in place and
    // then filled, so a quest without CurrentProgress reads as -1, not started.
    out->clear();
    if (j.is_null()) return;
    if (!j.is_array()) Fail("a list that is not an array");
    for (const Json& item : j) Get(item, &out->emplace_back());
}

void Get(const Json& j, std::array<bool, kBlueprintCount>* flags) {
    flags->fill(false);
    if (j.is_null()) return;
    if (!j.is_array()) Fail("blueprint flags that are not an array");
    // Lists of another length are accepted: [true, true] sets the first two flags and leaves the
    // other six false. Entries past the eighth are dropped, but they are still type-checked and
    // can fail the record.
    for (std::size_t i = 0; i < j.size(); ++i) {
        bool b = false;
        Get(j[i], &b);
        if (i < kBlueprintCount) (*flags)[i] = b;
    }
}

}  // namespace

// A new field needs a line here and a matching one in SaveFromJson, or it is lost on the way
// through the cloud copy.
std::string SaveToJson(const PlayerSaveData& r) {
    auto strings = [](const std::vector<std::string>& l) { return Json(l); };
    Json j;
    j["isLoggedIn"] = r.isLoggedIn;
    j["loggedInUserId"] = Text(r.loggedInUserId);
    j["KaveloObjects"] = Array(r.KaveloObjects, Object);
    j["QuestDatas"] = Array(r.QuestDatas, [](const QuestData& q) {
        return Json{{"QuestID", q.QuestID}, {"CurrentProgress", q.CurrentProgress}, {"isClaimed", q.isClaimed}};
    });
    j["ListSkills"] = strings(r.ListSkills);
    j["ListPosters"] = strings(r.ListPosters);
    j["FinishEnding1"] = r.FinishEnding1;
    j["Money"] = Number(r.Money);
    j["IsKaveloRivalDestroyed"] = r.IsKaveloRivalDestroyed;
    j["SatpamDuration"] = Number(r.SatpamDuration);
    j["TukangListrikDuration"] = Number(r.TukangListrikDuration);
    j["IsBGMOn"] = r.IsBGMOn;
    j["IsSFXOn"] = r.IsSFXOn;
    j["IsPotatoOn"] = r.IsPotatoOn;
    j["CameraSensitivity"] = Number(r.CameraSensitivity);
    j["LanguageUsed"] = static_cast<int>(r.LanguageUsed);
    j["ListUpdates"] = strings(r.ListUpdates);
    j["ListPaintCans"] = strings(r.ListPaintCans);
    j["ListSavedWallPaintData"] = Array(r.ListSavedWallPaintData, [](const SavedWallPaintData& w) {
        return Json{{"wallID", w.wallID},
                    {"appliedColorPaintID", w.appliedColorPaintID},
                    {"appliedTexturePaintID", w.appliedTexturePaintID},
                    {"appliedPaintID", Text(w.appliedPaintID)}};
    });
    j["ListAudioDisc"] = strings(r.ListAudioDisc);
    j["IsPoliceCaught"] = r.IsPoliceCaught;
    j["IsInJail"] = r.IsInJail;
    j["IsEmakUpgrade"] = r.IsEmakUpgrade;
    j["IsSatpamUpgrade"] = r.IsSatpamUpgrade;
    j["IsUnlockNewCity"] = r.IsUnlockNewCity;
    j["CurrentTime"] = Number(r.CurrentTime);
    j["KaveloHandObjects"] = Array(
        r.KaveloHandObjects, [](const std::optional<KaveloObjectData>& o) { return o ? Object(*o) : Json(nullptr); });
    j["SpecialToken"] = r.SpecialToken;
    j["Gold"] = r.Gold;
    j["GachaKey"] = r.GachaKey;
    j["WP"] = r.WP;
    j["KaveloName"] = r.KaveloName;
    j["IsBluePrintCollected"] = r.IsBluePrintCollected;
    j["WitchPotItems"] = strings(r.WitchPotItems);
    j["timeStamp"] = Text(r.timeStamp);
    // The argument sets an indent of two spaces. The library throws here if a string is not valid
    // UTF-8.
    return j.dump(2);
}

std::optional<PlayerSaveData> SaveFromJson(std::string_view text, std::string* error) {
    // The last argument turns off parse exceptions; malformed text gives a discarded value, which
    // the next check catches.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    // Filling a local record means a failure halfway returns nothing, not a half-read state. The
    // order of members in the text does not matter, as each is looked up by name.
    PlayerSaveData r;
    try {
        Field(j, "isLoggedIn", &r.isLoggedIn);
        Field(j, "loggedInUserId", &r.loggedInUserId);
        Field(j, "KaveloObjects", &r.KaveloObjects);
        Field(j, "QuestDatas", &r.QuestDatas);
        Field(j, "ListSkills", &r.ListSkills);
        Field(j, "ListPosters", &r.ListPosters);
        Field(j, "FinishEnding1", &r.FinishEnding1);
        Field(j, "Money", &r.Money);
        Field(j, "IsKaveloRivalDestroyed", &r.IsKaveloRivalDestroyed);
        Field(j, "SatpamDuration", &r.SatpamDuration);
        Field(j, "TukangListrikDuration", &r.TukangListrikDuration);
        Field(j, "IsBGMOn", &r.IsBGMOn);
        Field(j, "IsSFXOn", &r.IsSFXOn);
        Field(j, "IsPotatoOn", &r.IsPotatoOn);
        Field(j, "CameraSensitivity", &r.CameraSensitivity);
        Field(j, "LanguageUsed", &r.LanguageUsed);
        Field(j, "ListUpdates", &r.ListUpdates);
        Field(j, "ListPaintCans", &r.ListPaintCans);
        Field(j, "ListSavedWallPaintData", &r.ListSavedWallPaintData);
        Field(j, "ListAudioDisc", &r.ListAudioDisc);
        Field(j, "IsPoliceCaught", &r.IsPoliceCaught);
        Field(j, "IsInJail", &r.IsInJail);
        Field(j, "IsEmakUpgrade", &r.IsEmakUpgrade);
        Field(j, "IsSatpamUpgrade", &r.IsSatpamUpgrade);
        Field(j, "IsUnlockNewCity", &r.IsUnlockNewCity);
        Field(j, "CurrentTime", &r.CurrentTime);
        Field(j, "KaveloHandObjects", &r.KaveloHandObjects);
        Field(j, "SpecialToken", &r.SpecialToken);
        Field(j, "Gold", &r.Gold);
        Field(j, "GachaKey", &r.GachaKey);
        Field(j, "WP", &r.WP);
        std::optional<std::string> name;  // a null name keeps the default one, as in the file
        Field(j, "KaveloName", &name);
        if (name) r.KaveloName = *name;
        Field(j, "IsBluePrintCollected", &r.IsBluePrintCollected);
        Field(j, "WitchPotItems", &r.WitchPotItems);
        Field(j, "timeStamp", &r.timeStamp);
    } catch (const BadRecord& b) {
        *error = b.what;
        return std::nullopt;
    }
    return r;
}

}  // namespace kav
