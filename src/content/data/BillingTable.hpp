#pragma once
#include "content/data/DataFile.hpp"
#include "game/cafe/BillingManager.hpp"

#include <vector>

namespace kav::content {

// The play times customers ask for at PC seats and at console seats (data/billing.yaml).
struct BillingTables {
    std::vector<Billing> pc, console;
};

BillingTables LoadBillingTables(DataReader& r);

}  // namespace kav::content
