#pragma once
#include "content/Content.hpp"
#include "content/data/ContentData.hpp"

namespace kav::content {

// Registers the cafe's visitors: every kind of customer, with a look drawn for each one.
void RegisterCustomers(kv::Runtime& rt, const ContentData& data, ContentIndex& index);

}  // namespace kav::content
