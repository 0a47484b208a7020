/*
 * Builds a fresh record from the configured defaults and adds quests that a loaded record lacks,
 * leaving the defaults unchanged in both cases.
 */
#include "game/save/PlayerSaveData.hpp"

#include <algorithm>

namespace kav {

PlayerSaveData PlayerSaveData::CopyOfDefault(const PlayerSaveData& d) {
    // A field not copied below keeps its struct initializer, whatever the defaults hold:
    // KaveloName stays "Kavelori". A new configurable field needs its own line here.
    PlayerSaveData r;
    r.FinishEnding1 = d.FinishEnding1;
    r.Money = d.Money;
    r.SatpamDuration = d.SatpamDuration;
    r.TukangListrikDuration = d.TukangListrikDuration;
    r.IsBGMOn = d.IsBGMOn;
    r.IsSFXOn = d.IsSFXOn;
    r.IsPotatoOn = d.IsPotatoOn;
    r.CameraSensitivity = d.CameraSensitivity;
    r.CurrentTime = d.CurrentTime;
    r.LanguageUsed = d.LanguageUsed;
    r.SpecialToken = d.SpecialToken;
    r.Gold = d.Gold;
    r.GachaKey = d.GachaKey;
    r.WP = d.WP;
    r.KaveloObjects = d.KaveloObjects;
    r.QuestDatas = d.QuestDatas;
    r.ListSkills = d.ListSkills;
    r.ListPosters = d.ListPosters;
    return r;
}

void PlayerSaveData::CheckQuestData(const PlayerSaveData& defaults) {
    std::vector<QuestData> missing;
    for (const QuestData& d : defaults.QuestDatas) {
        bool present = std::any_of(QuestDatas.begin(), QuestDatas.end(),
                                   [&](const QuestData& q) { return q.QuestID == d.QuestID; });
        // Quests already present keep their progress: with a at 3 and defaults a, b, c, only b and
        // c are appended.
        if (!present) missing.push_back(d);
    }
    QuestDatas.insert(QuestDatas.end(), missing.begin(), missing.end());
}

}  // namespace kav
