#include "content/seats/SeatRig.hpp"

// Placeholder body: the owner of the seats replaces it.
namespace kav::content {
void AddComputerSet(kv::GameObject*, bool) {}
}  // namespace kav::content
