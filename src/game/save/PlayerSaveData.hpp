#pragma once
#include "engine/core/Math.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kav {

enum class Language { English = 0, Indonesia = 1 };

// One placed item or hotbar slot.
struct KaveloObjectData {
    std::string ObjectID;  // the asset name of the item's build definition
    kv::Vector3 ObjectPos{0};
    kv::Quaternion ObjectRot{1, 0, 0, 0};
    std::string SpecialID;  // the poster, paint or disc id of a hotbar slot; empty for placed items
    bool operator==(const KaveloObjectData&) const = default;
};

struct QuestData {
    std::string QuestID;
    int CurrentProgress = -1;  // -1 until started, then the progress made
    bool isClaimed = false;
    bool operator==(const QuestData&) const = default;
};

struct SavedWallPaintData {
    std::string wallID;
    std::string appliedColorPaintID;
    std::string appliedTexturePaintID;
    std::optional<std::string> appliedPaintID;  // an older single paint id, unset by new walls
    bool operator==(const SavedWallPaintData&) const = default;
};

constexpr std::size_t kBlueprintCount = 8;

// The whole game state, in the order of the save stream and of the cloud copy. A null list of
// an older file loads as empty; a string that may be absent from the game's view is optional.
struct PlayerSaveData {
    bool isLoggedIn = false;
    std::optional<std::string> loggedInUserId;
    std::vector<KaveloObjectData> KaveloObjects;
    std::vector<QuestData> QuestDatas;
    std::vector<std::string> ListSkills;
    std::vector<std::string> ListPosters;
    bool FinishEnding1 = false;
    float Money = 0;
    bool IsKaveloRivalDestroyed = false;
    float SatpamDuration = 300;
    float TukangListrikDuration = 600;
    bool IsBGMOn = true;
    bool IsSFXOn = true;
    bool IsPotatoOn = false;
    float CameraSensitivity = 1;
    Language LanguageUsed = Language::Indonesia;
    std::vector<std::string> ListUpdates;
    std::vector<std::string> ListPaintCans;
    std::vector<SavedWallPaintData> ListSavedWallPaintData;
    std::vector<std::string> ListAudioDisc;
    bool IsPoliceCaught = false;
    bool IsInJail = false;
    bool IsEmakUpgrade = false;
    bool IsSatpamUpgrade = false;
    bool IsUnlockNewCity = false;
    float CurrentTime = 9;
    std::vector<std::optional<KaveloObjectData>> KaveloHandObjects;  // an empty slot is unset
    std::string SpecialToken;
    std::string Gold;
    std::string GachaKey;
    std::string WP;
    std::string KaveloName = "Kavelori";
    std::array<bool, kBlueprintCount> IsBluePrintCollected{};
    std::vector<std::string> WitchPotItems;
    std::optional<std::string> timeStamp;  // "dd-MM-yyyy" of the last save

    bool operator==(const PlayerSaveData&) const = default;

    // A new record from the configured default one: balances, settings and the starting lists
    // are taken over, everything else keeps the plain defaults.
    static PlayerSaveData CopyOfDefault(const PlayerSaveData& defaults);

    // Appends the default quests a record written by an older game lacks (matched by equal id),
    // in the default list's order.
    void CheckQuestData(const PlayerSaveData& defaults);
};

}  // namespace kav
