#pragma once
#include "content/Content.hpp"
#include "content/data/ContentData.hpp"

#include <string_view>

namespace kav::content {

// The cafe's visitors, one template for each kind the spawner picks from.
namespace customers {
inline constexpr std::string_view kCustomer = "Customers/Customer";        // an ordinary adult
inline constexpr std::string_view kSchoolboy = "Customers/Schoolboy";      // in uniform, counted
inline constexpr std::string_view kKid = "Customers/Kid";                  // a younger kid, for consoles
inline constexpr std::string_view kRichMan = "Customers/RichMan";          // pays double, never runs
inline constexpr std::string_view kGoldRichMan = "Customers/GoldRichMan";  // comes for gold sets
inline constexpr std::string_view kPelitoFan = "Customers/PelitoFan";      // comes for Pelito sets
inline constexpr std::string_view kAlien = "Customers/Alien";              // pays special tokens
inline constexpr std::string_view kAlienKid = "Customers/AlienKid";
}  // namespace customers

// Registers every kind of customer, each with a look drawn when he starts.
void RegisterCustomers(kv::Runtime& rt, const ContentData& data, ContentIndex& index);

}  // namespace kav::content
