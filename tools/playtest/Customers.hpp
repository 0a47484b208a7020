#pragma once
#include "Playtest.hpp"

namespace kav {
class CustomerNPCScript;
}

namespace kv::playtest {

// Waits until a customer has walked in and sat down at a seat; that customer.
kav::CustomerNPCScript& WaitForSeatedCustomer(Playtest& t, const std::string& step, float limitSeconds);

// The tour's stop at the customers: every kind walking in, seated at a desk and paying, by day
// and at night.
void TourCustomers(Playtest& t);

}  // namespace kv::playtest
