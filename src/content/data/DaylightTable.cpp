/*
 * Reads the street's light hour by hour and checks that the hours form a closed day. HexColor
 * reads each colour, and LoadDaylightTable compares each hour with the one before it. Once all are
 * read, it checks both ends of the day, using SameLight.
 */
#include "content/data/DaylightTable.hpp"

#include <charconv>

namespace kav::content {

namespace {

// "#RRGGBB": the lighting is mixed by hand, between the palette's colours.
kv::Color HexColor(DataReader& r, const DataNode& map, const char* key) {
    // The end pointer must reach the end of the text, so "#12G456" fails at the G. Six hex digits
    // always fit in 32 bits.
    const DataNode* n = r.Require(map, key, DataNode::Kind::Scalar);
    if (!n) return kv::Color::White();
    const std::string& s = n->scalar;
    std::uint32_t rgb = 0;
    const bool ok = s.size() == 7 && s[0] == '#' &&
                    std::from_chars(s.data() + 1, s.data() + s.size(), rgb, 16).ptr == s.data() + s.size();
    if (!ok) {
        r.Fail(n->line, "'" + std::string(key) + "' should be a colour as #RRGGBB, not '" + s + "'");
        return kv::Color::White();
    }
    return kv::Color::Hex(rgb);
}

// Leaves out the hour itself, as the two ends differ there by design. Exact comparison works
// because equal hex text gives equal colours.
bool SameLight(const DaylightHour& a, const DaylightHour& b) {
    auto same = [](kv::Color x, kv::Color y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
    return same(a.sun, b.sun) && same(a.ambientSky, b.ambientSky) && same(a.ambientEquator, b.ambientEquator) &&
           same(a.ambientGround, b.ambientGround) && same(a.fog, b.fog) && same(a.skyTop, b.skyTop);
}

}  // namespace

std::vector<DaylightHour> LoadDaylightTable(DataReader& r) {
    std::vector<DaylightHour> hours;
    auto doc = r.ParseFile();
    if (!doc) return hours;
    const DataNode* list = r.Require(*doc, "hours", DataNode::Kind::List);
    if (!list) return hours;
    for (const DataNode& h : list->items) {
        if (h.kind != DataNode::Kind::Map) {
            r.Fail(h.line, "an hour should be a map");
            continue;
        }
        r.Only(h, {"at", "sun", "ambientSky", "ambientEquator", "ambientGround", "fog", "skyTop"});
        DaylightHour d;
        d.at = r.Number(h, "at", 0, 24);
        d.sun = HexColor(r, h, "sun");
        d.ambientSky = HexColor(r, h, "ambientSky");
        d.ambientEquator = HexColor(r, h, "ambientEquator");
        d.ambientGround = HexColor(r, h, "ambientGround");
        d.fog = HexColor(r, h, "fog");
        d.skyTop = HexColor(r, h, "skyTop");
        // Equal hours fail as well. The faulty hour is still added, so in 0, 12, 6, 8 only the 6
        // is reported: the 8 is compared with it.
        if (!hours.empty() && d.at <= hours.back().at) r.Fail(h.line, "the hours should rise");
        hours.push_back(d);
    }
    // The size is tested first because front() and back() need a non-empty list. Floats hold 0 and
    // 24 exactly, so comparing with != is sound.
    if (hours.size() < 2 || hours.front().at != 0 || hours.back().at != 24)
        r.Fail(list->line, "the hours should run from 0 to 24");
    else if (!SameLight(hours.front(), hours.back()))
        r.Fail(list->line, "the light at 24 should be the light at 0");
    return hours;
}

}  // namespace kav::content
