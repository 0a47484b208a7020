#pragma once
#include "game/core/Singleton.hpp"

#include <string_view>

namespace kv {
struct SignInStatus;
}

namespace kav {

// Signs the player in to the platform's game services and reports the chapter achievements.
// Reports made while signed out are dropped: the quest load reports finished chapters again.
class MobileAchievementManager final : public Singleton<MobileAchievementManager> {
public:
    static constexpr std::string_view kTypeName = "MobileAchievementManager";

    // The achievement's id at the game services is the value's name.
    enum class AchievementIdEnum { FinishCh1 = 0, FinishCh2 = 1, FinishCh3 = 2, FinishCh4 = 3 };
    static std::string_view IdOf(AchievementIdEnum id);

    void SignInPlayer();
    void UnlockAchievement(std::string_view achievementId);
    void UnlockAchievement(AchievementIdEnum id) { UnlockAchievement(IdOf(id)); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAuthStatusChanged(const kv::SignInStatus& status);
};

}  // namespace kav
