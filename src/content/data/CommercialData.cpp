/*
 * Reads the ads' footer and commercials, turning each shop name into an index into the shops
 * already in the output, which must therefore be filled first.
 */
#include "content/data/CommercialData.hpp"
#include "content/data/Texts.hpp"

namespace kav::content {

void LoadCommercials(DataReader& r, ContentData& out, bool streetLoaded) {
    auto doc = r.ParseFile();
    if (!doc) return;
    r.Only(*doc, {"footer", "commercials"});
    out.commercialFooter = ReadTexts(r, *doc, "footer");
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
        // With no match, i ends at shops.size(), one past the last shop. If streetLoaded is false
        // this goes unreported here, but LoadContentData then returns false because of the
        // problems already recorded.
        if (streetLoaded && i == out.shops.size()) r.Fail(c.line, "'" + shop + "' is not a shop of street.yaml");
        ad.shop = i;
        ad.slogan = ReadTexts(r, c, "slogan");
        ad.offer = ReadTexts(r, c, "offer");
        out.commercials.push_back(std::move(ad));
    }
    if (list->items.empty()) r.Fail(list->line, "the ads need at least one commercial");
}

}  // namespace kav::content
