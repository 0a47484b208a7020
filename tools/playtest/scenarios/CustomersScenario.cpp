// The customers alone: every kind walks to a desk, sits, rages and pays, by day and night.
#include "Customers.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"

namespace kv::playtest {

void PlayCustomers(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourCustomers(t);
}

}  // namespace kv::playtest
