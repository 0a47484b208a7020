/*
 * Turns the billing document into two lists of play times, one for PC seats and one for consoles.
 * LoadBillingTables parses the file and passes each list to LoadTable, which checks it row by row.
 * Faults are recorded through the reader while loading goes on, so after a problem the tables may
 * hold fallback values.
 */
#include "content/data/BillingTable.hpp"

#include <algorithm>
#include <string>

namespace kav::content {

namespace {

std::vector<Billing> LoadTable(DataReader& r, const DataNode& doc, const char* key) {
    std::vector<Billing> rows;
    const DataNode* list = r.Require(doc, key, DataNode::Kind::List);
    if (!list) return rows;
    for (const DataNode& n : list->items) {
        if (n.kind != DataNode::Kind::Map) {
            r.Fail(n.line, "a billing row should be a map");
            continue;
        }
        r.Only(n, {"seconds", "price", "perBonus"});
        Billing b;
        // A value out of range comes back clamped: rows of 5 and 10 seconds both become 10, and
        // the second is then reported as a repeat too.
        b.BillingDuration = r.Number(n, "seconds", 10, 3600);
        b.BillingPrice = r.Number(n, "price", 0, 1e8f);
        b.BillingBonusMultiplier = r.Number(n, "perBonus", 0, 1e7f);
        // A customer's duration finds its row by equality: two rows of one time would hide one.
        if (std::any_of(rows.begin(), rows.end(),
                        [&](const Billing& o) { return o.BillingDuration == b.BillingDuration; }))
            r.Fail(n.line, "two '" + std::string(key) + "' rows have the same 'seconds'");
        rows.push_back(b);
    }
    if (rows.empty()) r.Fail(list->line, "'" + std::string(key) + "' needs at least one row");
    return rows;
}

}  // namespace

BillingTables LoadBillingTables(DataReader& r) {
    BillingTables t;
    auto doc = r.ParseFile();
    if (!doc) return t;
    r.Only(*doc, {"pc", "console"});
    t.pc = LoadTable(r, *doc, "pc");
    t.console = LoadTable(r, *doc, "console");
    return t;
}

}  // namespace kav::content
