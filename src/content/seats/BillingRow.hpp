#pragma once
#include "engine/scene/Resources.hpp"

namespace kav::content {

// The size of a billing row in canvas units: the billing window and the tablet stack them.
inline constexpr float kBillingRowWidth = 560;
inline constexpr float kBillingRowHeight = 64;

// The billing row: the seat's number and status light, then its empty note, the customer's
// proposal with accept and reject, or the bar of time left. Made once per Runtime.
kv::TemplateRef BillingRowTemplate();

}  // namespace kav::content
