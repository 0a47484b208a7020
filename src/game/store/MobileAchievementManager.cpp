/*
 * Passes sign-in requests and achievement reports to the game services and logs how they end. From
 * OnEnable to OnDisable it listens for status changes, which it only logs. It keeps no sign-in
 * state of its own: SignInPlayer and UnlockAchievement ask the service anew on each call.
 */
#include "game/store/MobileAchievementManager.hpp"

#include "engine/services/GameServices.hpp"

#include <array>

namespace kav {

namespace {
kv::GameServices& Games() { return kv::RT().Service<kv::GameServices>(); }
}  // namespace

// The enum value is the index into the names, so both must keep the same order: 3 gives FinishCh4,
// and a value outside 0 to 3 gives an empty view.
std::string_view MobileAchievementManager::IdOf(AchievementIdEnum id) {
    static constexpr std::array<std::string_view, 4> kNames{"FinishCh1", "FinishCh2", "FinishCh3", "FinishCh4"};
    const auto i = static_cast<std::size_t>(id);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

void MobileAchievementManager::OnEnable() {
    Games().onStatusChanged.Add(this, &MobileAchievementManager::OnAuthStatusChanged);
}

void MobileAchievementManager::OnDisable() {
    Games().onStatusChanged.Remove(this, &MobileAchievementManager::OnAuthStatusChanged);
}

void MobileAchievementManager::SignInPlayer() {
    if (Games().IsSignedIn()) {
        kv::Log::Info("Player already authenticated");
        return;
    }
    kv::Log::Info("Starting authentication...");
    Games().SignIn();
}

void MobileAchievementManager::OnAuthStatusChanged(const kv::SignInStatus& status) {
    // An error ends the handling here, so the status and player lines are logged only for a change
    // without one.
    if (!status.error.empty()) {
        kv::Log::Warning("Authentication failed: {}", status.error);
        return;
    }
    kv::Log::Info("Auth status: {}", kv::AuthStatusName(status.status));
    if (status.status != kv::AuthStatus::SignedIn) return;
    kv::Log::Info("Signed in as {}", status.displayName);
    kv::Log::Info("Player Identifier: {}", status.playerId);
}

void MobileAchievementManager::UnlockAchievement(std::string_view achievementId) {
    if (!Games().IsSignedIn()) {
        kv::Log::Info("Player must be authenticated");
        return;
    }
    // The reply is only logged; a failed report is not repeated from here.
    Games().ReportAchievementProgress(std::string(achievementId), 100.0, this, [](const kv::AchievementReport& r) {
        if (r.succeeded())
            kv::Log::Info("Achievement {} unlocked!", r.achievementId);
        else
            kv::Log::Warning("Achievement failed: {}", r.error);
    });
}

}  // namespace kav
