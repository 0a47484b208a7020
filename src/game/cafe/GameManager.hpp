#pragma once
#include "engine/core/Event.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "game/cafe/MoneyType.hpp"
#include "game/core/Singleton.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class ComputerSetScript;
class CustomerNPCSpawner;
class DayNightManager;
class EmakScript;
class FirstPersonController;
class GuidebookMenuScript;
class MobileBalancingManager;
class NPCListrikScript;
class NPCManager;
class OPKaveloUpgrade;
class PauseMenuScript;
class PlayerInteractScript;
class PlayerScript;
class PoliceSystemManager;
class RandomColorManager;
class SatpamScript;
class SettingsScript;
class Shaman2Script;
class ShamanScript;
class ShopItemPC;
class WallManager;
enum class QuestNPCType;
struct PlayerSaveData;

// The hub of the cafe scene: the five balances, the world flags and their mass effects, owned
// unlocks, the completed seats and the references through which the cafe's components reach one
// another. It is there only in the cafe: code that may run in the main menu asks HasInstance.
class GameManager final : public SceneInstance<GameManager> {
public:
    // Unlock ids, as the record's owned-item list holds them.
    static constexpr std::string_view UNLOCK_WALL = "special1";
    static constexpr std::string_view UNLOCK_ONE_PUNCH = "special2";
    static constexpr std::string_view UNLOCK_SULTAN = "special3";
    static constexpr std::string_view UNLOCK_ROUTER1 = "special4";
    static constexpr std::string_view UNLOCK_ROUTER2 = "special5";
    static constexpr std::string_view UNLOCK_ROUTER3 = "special6";
    static constexpr std::string_view UNLOCK_TABLET_1 = "tablet1";
    static constexpr std::string_view UNLOCK_TABLET_2 = "tablet2";
    static constexpr std::string_view UNLOCK_TABLET_3 = "tablet3";
    static constexpr std::string_view UNLOCK_TABLET_4 = "tablet4";
    static constexpr std::string_view UNLOCK_TABLET_5 = "tablet5";
    static constexpr std::string_view UNLOCK_TABLET_6 = "tablet6";
    static constexpr std::string_view PC_1 = "pcOP1";
    static constexpr std::string_view PC_2 = "pcOP2";
    static constexpr std::string_view PC_3 = "pcOP3";
    static constexpr std::string_view PC_4 = "pcOP4";
    static constexpr std::string_view PC_5 = "pcOP5";
    static constexpr std::string_view PC_6 = "pcOP6";
    static constexpr std::string_view UNLOCK_HOTBAR_3 = "hotbar3";
    static constexpr std::string_view UNLOCK_HOTBAR_4 = "hotbar4";
    static constexpr std::string_view UNLOCK_HOTBAR_5 = "hotbar5";
    static constexpr std::string_view UNLOCK_HOTBAR_6 = "hotbar6";
    static constexpr std::string_view UNLOCK_HOTBAR_7 = "hotbar7";
    static constexpr std::string_view UNLOCK_HOTBAR_8 = "hotbar8";  // owned, but opens no slot
    static constexpr std::string_view UNLOCK_PAINT_GRAYSCALE = "paint-grayscale";
    static constexpr std::string_view UNLOCK_PAINT_GREENPINK = "paint-green-pink";
    static constexpr std::string_view UNLOCK_PAINT_WILDERNESS = "paint-wilderness";

    // Tuning.
    float pcAutosaveDelay = 300;
    float mobileAutosaveDelay = 300;  // unscaled seconds between autosaves
    float chairMiringThreshold = 0.95f;
    float chairVelocityThreshold = 1;
    float UnusedPC_CallCustomerMinRandDur = 2;
    float UnusedPC_CallCustomerMaxRandDur = 10;
    float angryCustomerPayReductionPercent = 75;
    float delayDitontonSampeMarah = 10;
    float bocahSMPSpawnChance = 20;
    float guruSpawnShance = 50;
    float guruKeBocahConsoleChance = 10;
    float sultanSpawnChance = 25;
    float sultanPayMultiplier = 2;
    float percentageChanceSpawnBocahNonton = 35;
    float percentageChanceSpawnBocahBerantem = 30;
    float delayBocahBerantem = 1;
    float bomberSpawnDurSec = 300;
    float percentageChanceSpawnBomber = 90;
    float TriggerChanceMatiLampuDur = 420;
    float PercentageChanceMatiLampu = 35;
    float TriggerChanceInternetMatiDur = 840;
    float PercentageChanceInternetMati = 50;
    float _nightBillingMultiplier = 1.1f;
    float trashPartsDuration = 0;         // seconds in a drop area before it takes the item; set by the scene
    float recycleMoneyReturnPercent = 0;  // set by the scene
    kv::SpriteRef offWallpaper, waitBillingWallpaper;
    std::vector<kv::SpriteRef> inUseWallpaper;
    kv::SpriteRef currencyTypeLp, currencyTypeSpecialToken, currencyTypeGold, currencyTypeGem;
    kv::SpriteRef currencyTypeLpPanel, currencyTypeSpecialTokenPanel, currencyTypeGoldPanel;
    // The integer wallets' anti-cheat ceilings: a value at or above one is stored as it.
    int hardLimitSpecialToken = 999'999'999;
    int hardLimitGold = 999'999'999;
    int hardLimitWP = 999'999'999;
    int hardLimitGachaKey = 9'999;

    // Balance events.
    kv::Event<float> OnMoneyChange;
    kv::Event<int> OnSpecialPointChange;
    kv::Event<int> OnGoldChange;
    kv::Event<int> OnGachaKeyChange;
    kv::Event<int> OnWPChange;
    // World-flag events.
    kv::Event<> OnMatiLampuMati, OnMatiLampuNyala;
    kv::Event<> OnInternetMati, OnInternetNyala;
    kv::Event<> OnKaveloOpen, OnKaveloClose;
    kv::Event<> berantemStartEvent, berantemStopEvent;

    bool IsFinishLoading = false;
    // A fight or a story scene owns the music: the clock's day and night tracks stay off.
    bool isBGMOverriden = false;

    // Unlock effects.
    bool IsOnePunch = false;
    bool IsSultan = false;
    std::array<bool, 3> IsRouterUpgrade{};

    // The completed seats, in the order they became complete: index + 1 is the table number.
    std::vector<kv::Ref<ComputerSetScript>> computers;

    // References.
    kv::Ref<::kav::PlayerScript> PlayerScript;  // the type is ::kav::PlayerScript inside the class
    kv::Ref<PlayerInteractScript> playerInteractScript;
    kv::Ref<FirstPersonController> playerFirstPersonController;
    kv::Ref<CustomerNPCSpawner> customerSpawner;
    kv::Ref<RandomColorManager> randomColorManager;
    kv::Ref<NPCManager> npcManager;
    kv::Ref<DayNightManager> dayNightManager;
    kv::Ref<MobileBalancingManager> mobileBalancingManager;
    kv::Ref<OPKaveloUpgrade> kaveloUpgradeScript;
    kv::Ref<PoliceSystemManager> policeManager;
    // Staff; each type is ::kav::X inside the class, like PlayerScript's.
    kv::Ref<::kav::SatpamScript> SatpamScript;
    kv::Ref<NPCListrikScript> TukangListrikScript;
    kv::Ref<EmakScript> emakScript;
    kv::Ref<::kav::ShamanScript> ShamanScript;
    kv::Ref<::kav::Shaman2Script> Shaman2Script;
    kv::Ref<kv::Transform> KaveloItemParent;  // every placed, bought and spawned item; the save walks it
    kv::Ref<kv::GameObject> mobileUICanvas;   // the touch controls
    kv::Ref<kv::GameObject> PostProcessing;
    kv::Ref<kv::GameObject> UnlockWallKavelo;  // hidden by the wall unlock
    kv::Ref<kv::GameObject> UnlockLampu;       // shown by it
    kv::Ref<PauseMenuScript> pauseMenu;
    kv::Ref<SettingsScript> settingsMenu;
    kv::Ref<GuidebookMenuScript> guidebookMenu;
    // The rival cafe's door joins these with its chapter.

    // Balances: each setter raises its event and writes the record, arming the debounced save.
    // The integer ones take 64 bits and saturate: a sum widened before it is passed in
    // (`SetGold(std::int64_t{Gold()} + prize)`) stops at the ceiling, or at the int's floor,
    // instead of wrapping round. Below zero they are stored as they are.
    float Money() const { return _money; }
    void SetMoney(float value);
    int SpecialToken() const { return _specialToken; }
    void SetSpecialToken(std::int64_t value);
    int Gold() const { return _gold; }
    void SetGold(std::int64_t value);
    int GachaKey() const { return _gachaKey; }
    void SetGachaKey(std::int64_t value);
    int WP() const { return _wp; }
    void SetWP(std::int64_t value);
    float GetPreciseCurrency(MoneyType type) const;
    // Subtracts val from the balance of that kind (truncated toward zero for the integer ones).
    void SetPreciseCurrency(MoneyType type, float val);
    kv::SpriteRef GetCurrencyImage(MoneyType type) const;

    // World flags.
    bool IsMatiLampu() const { return _isMatiLampu; }
    void SetIsMatiLampu(bool value);
    bool IsInternetMati() const { return _isInternetMati; }
    void SetIsInternetMati(bool value);
    bool IsKaveloOpen() const { return _isKaveloOpen; }
    void SetIsKaveloOpen(bool value);  // refused during a power cut
    bool IsLagiBerantem() const { return _isLagiBerantem; }
    void SetIsLagiBerantem(bool value);
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool value);  // time scale 0 and a free cursor while paused
    void PauseGame(bool isPause);  // the pause flag, then the pause menu
    void TogglePauseMenu(bool isActive);
    float NightBillingMultiplier() const { return _nightBillingMultiplier; }
    bool IsUnlockWall() const { return _isUnlockWall; }
    void SetIsUnlockWall(bool v) { _isUnlockWall = v; }

    // Seats.
    float GetCustomerCallDur();
    void RemoveComputer(ComputerSetScript* seat);
    void UpdateTableNumbers();

    // Unlocks and staff (GameManagerStaff.cpp).
    void SetSkills(std::string_view itemID);  // applies one owned unlock; others are ignored
    void SetNPCUnlock(QuestNPCType type);     // at cafe start: a hired one to his post
    void UnlockNPC(QuestNPCType type);        // his chain's last quest claimed: hired now

    // Incidents (GameManagerIncidents.cpp).
    float GetCalculatedPercentage() const;  // the internet-cut chance after router upgrades
    void BocahBerantem(ComputerSetScript* pcTempatBerantem);
    void SelesaiBerantem();
    void AdaHantu();
    WallManager* wallManager() const { return _wallManager.get(); }

    // Recycle payouts of a part dropped in the recycle yard.
    void RecycleItem(const ShopItemPC* shopItem);
    void RecycleItemSpecial(const ShopItemPC* shopItem);
    void RecycleItemGold(const ShopItemPC* shopItem);

    // Saving and loading of the cafe's objects.
    void SaveAll();
    void SaveKaveloItems();
    void SaveKaveloItemsInHand();
    void LoadKaveloHandObjects();

    int ExecutionOrder() const override { return -1000; }  // before the clock and everything else
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void OnCreated() override;

private:
    // The record's decimal text of a balance; other text counts as 0, with a warning.
    static std::int64_t ParseBalance(std::string_view text, std::string_view name);
    static int Saturate(std::int64_t value, int ceiling);
    void KaveloTutupUsirCustomer();
    kv::Routine DelayedLoadKaveloObjects();
    kv::Routine LoadKaveloObjects();
    void AutosaveStep();   // GameManagerItems.cpp, with the rest of the items side
    void IncidentsStep();  // the bomber, power and internet rolls, in that order
    std::vector<kv::Ref<ComputerSetScript>> SeatsCopy() const;
    // GameManagerStaff.cpp: the saved paid time back into the staff, and the owned routers.
    void PayStaffAtStart(const PlayerSaveData& record);
    void SaveStaffTimers();
    void SetRouterUpgrade(int index);

    float _money = 0;
    int _specialToken = 0, _gold = 0, _gachaKey = 0, _wp = 0;
    bool _isMatiLampu = false, _isInternetMati = false, _isKaveloOpen = false;
    bool _isLagiBerantem = false, _isPaused = false;
    bool _isUnlockWall = false;
    float autosaveTimer = 0;
    float timerBomber = 0, _currentMatiLampuDur = 0, _currentInternetMatiDur = 0;
    kv::Ref<WallManager> _wallManager;  // taken at start from this object
    float _lastSaveAllTime = -999;
};

// Tuning for small screens: slower NPCs and fewer pedestrians.
class MobileBalancingManager final : public kv::Component {
public:
    float NPC_SpeedReductionPercent = 30;
    int mobileMaxSpawnLimit = 2;
    // The speed an NPC walks at, lowered by the reduction.
    float Reduced(float speed) const { return speed - speed * NPC_SpeedReductionPercent / 100; }
};

}  // namespace kav
