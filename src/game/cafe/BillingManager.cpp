#include "game/cafe/BillingManager.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void BillingManager::CreatePC(ComputerSetScript*) {}
void BillingManager::RemoveListBillingPC(int) {}
void BillingManager::UpdatePCNumber() {}
void BillingManager::SetBillingState(int, PCState) {}
void BillingManager::SetBillingProposal(int, float, float, bool, CustomerType, bool, float) {}
float BillingManager::GetInitialBillingPrice(float, float, bool, bool) const { return 0; }
float BillingManager::GetRandomBillingDuration(CustomerType, bool) { return 0; }
float BillingManager::PayBilling(float, float, bool, bool, CustomerType, bool, float) { return 0; }
void BillingManager::AcceptAllBilling() {}
void BillingManager::SetIsWindowOpen(bool) {}
void BillingManager::SetIsTabletOpen(bool) {}
}  // namespace kav
