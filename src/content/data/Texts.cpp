/*
 * Reads a list of exactly two texts into a pair, reporting whichever is missing or empty.
 */
#include "content/data/Texts.hpp"

namespace kav::content {

LanguageTexts ReadTexts(DataReader& r, const DataNode& map, const std::string& key) {
    // Both slots exist from the start, so callers get two strings, perhaps empty, even after a
    // failure.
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

}  // namespace kav::content
