/*
 * Fills the starting player record from one map of the data file, entry by entry. Each helper
 * reports a bad entry to the reader and gives back a plain fallback (false, "0", a shorter list),
 * so one run can gather many problems at once. No result tells whether the load went well: the
 * caller has to look at the reader's problems before trusting the record. When the file doesn't
 * parse or isn't a map, the record stays untouched.
 */
#include "content/data/NewGameData.hpp"

#include <charconv>
#include <limits>

namespace kav::content {

namespace {

// Takes the bare words true and false only; "True" or "yes" is reported and read as false.
bool Flag(DataReader& r, const DataNode& map, const char* key) {
    const DataNode* n = r.Require(map, key, DataNode::Kind::Scalar);
    if (!n) return false;
    if (n->scalar == "true" || n->scalar == "false") return n->scalar == "true";
    r.Fail(n->line, std::string("'") + key + "' should be true or false, not '" + n->scalar + "'");
    return false;
}

// The integer balances are kept as decimal text, as the record stores them.
std::string Count(DataReader& r, const DataNode& map, const char* key) {
    // from_chars stops at the first character it can't use, so "12abc" leaves ptr short of end and
    // is refused. Parsing as long long lets 3000000000 reach the range check, which keeps the text
    // within what an int can hold.
    const DataNode* n = r.Require(map, key, DataNode::Kind::Scalar);
    if (!n) return "0";
    long long v = 0;
    const char* end = n->scalar.data() + n->scalar.size();
    auto [ptr, ec] = std::from_chars(n->scalar.data(), end, v);
    if (ec != std::errc{} || ptr != end || v < 0 || v > std::numeric_limits<int>::max()) {
        r.Fail(n->line, std::string("'") + key + "' should be a whole number from 0, not '" + n->scalar + "'");
        return "0";
    }
    // Writing the number back normalises it: "007" becomes "7".
    return std::to_string(v);
}

std::vector<std::string> Names(DataReader& r, const DataNode& map, const char* key) {
    std::vector<std::string> out;
    const DataNode* n = r.Require(map, key, DataNode::Kind::List);
    if (!n) return out;
    for (const DataNode& item : n->items) {
        if (item.kind != DataNode::Kind::Scalar || item.scalar.empty())
            r.Fail(item.line, std::string("'") + key + "' should list ids");
        else
            out.push_back(item.scalar);
    }
    return out;
}

}  // namespace

void LoadNewGame(DataReader& r, PlayerSaveData& out) {
    auto doc = r.ParseFile();
    if (!doc) return;
    if (doc->kind != DataNode::Kind::Map) return r.Fail(doc->line, "the new game should be a map");
    // These keys and the reads below go together; a new entry belongs in both.
    r.Only(*doc,
           {"Money", "SpecialToken", "Gold", "GachaKey", "WP", "SatpamDuration", "TukangListrikDuration", "IsBGMOn",
            "IsSFXOn", "IsPotatoOn", "CameraSensitivity", "LanguageUsed", "CurrentTime", "ListSkills"});
    out.Money = r.Number(*doc, "Money", 0, 1e9f);
    out.SpecialToken = Count(r, *doc, "SpecialToken");
    out.Gold = Count(r, *doc, "Gold");
    out.GachaKey = Count(r, *doc, "GachaKey");
    out.WP = Count(r, *doc, "WP");
    out.SatpamDuration = r.Number(*doc, "SatpamDuration", 0, 86400);
    out.TukangListrikDuration = r.Number(*doc, "TukangListrikDuration", 0, 86400);
    out.IsBGMOn = Flag(r, *doc, "IsBGMOn");
    out.IsSFXOn = Flag(r, *doc, "IsSFXOn");
    out.IsPotatoOn = Flag(r, *doc, "IsPotatoOn");
    out.CameraSensitivity = r.Number(*doc, "CameraSensitivity", 0.1f, 10);
    out.CurrentTime = r.Number(*doc, "CurrentTime", 0, 23.99f);
    const std::string language = r.String(*doc, "LanguageUsed");
    // The names match by exact case. On any other value the record keeps the language it came
    // with.
    if (language == "Indonesia" || language == "English")
        out.LanguageUsed = language == "English" ? Language::English : Language::Indonesia;
    else if (const DataNode* n = r.Find(*doc, "LanguageUsed"); n && n->kind == DataNode::Kind::Scalar)
        r.Fail(n->line, "'LanguageUsed' should be Indonesia or English, not '" + language + "'");
    out.ListSkills = Names(r, *doc, "ListSkills");
}

}  // namespace kav::content
