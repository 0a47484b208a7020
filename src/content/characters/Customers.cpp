#include "content/characters/Customers.hpp"

// Placeholder body: the owner of the customers replaces it.
namespace kav::content {
void RegisterCustomers(kv::Runtime&, const ContentData&, ContentIndex&) {}
}  // namespace kav::content
