#include "content/data/CommercialData.hpp"

namespace kav::content {

namespace {

// English, then Indonesian; both must say something.
LanguageTexts Pair(DataReader& r, const DataNode& map, const std::string& key) {
    LanguageTexts out{2};
    const DataNode* n = r.Require(map, key, DataNode::Kind::List);
    if (!n) return out;
    if (n->items.size() != 2) {
        r.Fail(n->line, "'" + key + "' should hold two texts, English then Indonesian");
        return out;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const DataNode& t = n->items[i];
        if (t.kind != DataNode::Kind::Scalar || t.scalar.empty())
            r.Fail(t.line, "'" + key + "' has no " + (i == 0 ? "English" : "Indonesian") + " text");
        else
            out[i] = t.scalar;
    }
    return out;
}

}  // namespace

void LoadCommercials(DataReader& r, ContentData& out, bool streetLoaded) {
    auto doc = r.ParseFile();
    if (!doc) return;
    r.Only(*doc, {"footer", "commercials"});
    out.commercialFooter = Pair(r, *doc, "footer");
    const DataNode* list = r.Require(*doc, "commercials", DataNode::Kind::List);
    if (!list) return;
    for (const DataNode& c : list->items) {
        if (c.kind != DataNode::Kind::Map) {
            r.Fail(c.line, "a commercial should be a map");
            continue;
        }
        r.Only(c, {"shop", "slogan", "offer"});
        Commercial ad;
        const std::string shop = r.String(c, "shop");
        std::size_t i = 0;
        while (i < out.shops.size() && out.shops[i].name != shop) ++i;
        if (streetLoaded && i == out.shops.size()) r.Fail(c.line, "'" + shop + "' is not a shop of street.yaml");
        ad.shop = i;
        ad.slogan = Pair(r, c, "slogan");
        ad.offer = Pair(r, c, "offer");
        out.commercials.push_back(std::move(ad));
    }
    if (list->items.empty()) r.Fail(list->line, "the ads need at least one commercial");
}

}  // namespace kav::content
