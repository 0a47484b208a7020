/*
 * Holds the state the whole cafe shares: balances, power, internet, opening, fights, pause and the
 * list of working seats. Changes go through setters that store the value first and then tell seats
 * and listeners; balance setters also write to the save. OnCreated loads the balances, Start
 * replays the owned unlocks and announces the opening state, and Update runs the incident and
 * autosave steps. Seats add themselves to the list once complete and leave it through
 * RemoveComputer.
 */
#include "game/cafe/GameManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/OPKaveloUpgrade.hpp"
#include "game/cafe/PaintShopManager.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/PauseMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/shop/ShopInstance.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kav {

namespace {

const LanguageTexts kFixTheInternet{"Fix the internet!", "Benerin internet!"};

// Each of these opens one hotbar slot more; "hotbar8" is not among them.
constexpr std::array kSlotUnlocks{GameManager::UNLOCK_HOTBAR_3, GameManager::UNLOCK_HOTBAR_4,
                                  GameManager::UNLOCK_HOTBAR_5, GameManager::UNLOCK_HOTBAR_6,
                                  GameManager::UNLOCK_HOTBAR_7};
// The tablet's tiers, in order.
constexpr std::array kTabletUnlocks{GameManager::UNLOCK_TABLET_1, GameManager::UNLOCK_TABLET_2,
                                    GameManager::UNLOCK_TABLET_3, GameManager::UNLOCK_TABLET_4,
                                    GameManager::UNLOCK_TABLET_5, GameManager::UNLOCK_TABLET_6};

// Seats may leave the list while they are told something: walk a copy.
std::vector<ComputerSetScript*> Seats(const std::vector<kv::Ref<ComputerSetScript>>& computers) {
    std::vector<ComputerSetScript*> seats;
    for (const auto& c : computers)
        if (ComputerSetScript* seat = c.get()) seats.push_back(seat);
    return seats;
}

void Show(const kv::Ref<kv::GameObject>& go, bool shown) {
    if (kv::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace

// A balance as the record keeps it: decimal text. The game writes nothing else, so other text is
// a damaged or edited file: it loads as nothing rather than as a guess. Digits beyond 64 bits
// saturate like any other sum.
std::int64_t GameManager::ParseBalance(std::string_view text, std::string_view name) {
    // A balance that was not saved yet is no damage, so it gives 0 without a warning.
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12x" and "12.5" stop early and count as 0, as does "+5",
    // since from_chars takes no plus sign. For too many digits it still moves to the end of the
    // number, so such a text passes on to the next step.
    if (ptr != end || (ec != std::errc{} && ec != std::errc::result_out_of_range)) {
        kv::Log::Warning("The saved {} \"{}\" is no whole number; it counts as 0.", name, text);
        return 0;
    }
    // On overflow from_chars leaves value untouched, so the sign picks the limit: twenty nines
    // give the largest 64-bit number.
    if (ec == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                   : std::numeric_limits<std::int64_t>::max();
    return value;
}

// Takes a 64-bit value so that callers can add or subtract without overflow before the cut: with a
// ceiling of 1000, 1500 becomes 1000. The lower end is the smallest int, so debts are kept.
int GameManager::Saturate(std::int64_t value, int ceiling) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), ceiling));
}

// Loads through the setters, so a saved balance above its limit is cut, listeners hear the
// starting value and the result goes back to the save.
void GameManager::OnCreated() {
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    if (save) {
        PlayerSaveData& record = save->playerSaveData();
        SetMoney(record.Money);
        SetSpecialToken(ParseBalance(record.SpecialToken, "special tokens"));
        SetGachaKey(ParseBalance(record.GachaKey, "gacha keys"));
        if (QuestManager* quests = QuestManager::Instance()) quests->LoadQuestData(record.QuestDatas);
        SetGold(ParseBalance(record.Gold, "gold"));
        SetWP(ParseBalance(record.WP, "Wp"));
    }
    // The on-screen controls belong to a touch screen; a keyboard and mouse have no use for them.
    Show(mobileUICanvas, runtime().Service<kv::Input>().touchMode());
    Show(PostProcessing, false);
}

void GameManager::Start() {
    // Must come before the wall paint is loaded below, which is skipped while this is empty.
    _wallManager = GetComponent<WallManager>();
    StartRoutine(DelayedLoadKaveloObjects());
    PlayerSaveData& record = SaveLoadDataManager::Instance()->playerSaveData();
    // The hotbar unlocks come first, so that a saved hotbar finds all its slots usable.
    const std::vector<std::string> owned = record.ListSkills;
    // Unlocks are not stored as separate states: each start replays the owned ids through
    // SetSkills.
    for (const std::string& id : owned) SetSkills(id);
    LoadKaveloHandObjects();
    // Power and internet are set through their setters although nothing was cut, so that seats and
    // listeners get a defined start.
    SetIsMatiLampu(false);
    SetIsInternetMati(false);
    // The power was set to on just above, so the cafe opens here unless something has cut it again
    // in between.
    if (!_isMatiLampu) {
        _isKaveloOpen = true;
        OnKaveloOpen.Invoke();
    }
    PayStaffAtStart(record);
    if (WallManager* walls = _wallManager.get()) walls->LoadWallPaint();
    // The rival cafe's door takes its turn here once it is in the cafe.
    if (DayNightManager* clock = dayNightManager.get()) clock->timeOfDay = record.CurrentTime;
    if (PauseMenuScript* pause = pauseMenu.get()) pause->gameObject().SetActive(false);
    if (SettingsScript* settings = settingsMenu.get()) {
        settings->SetSettingsDisplay();
        settings->gameObject().SetActive(false);
    }
    if (PaintShopManager* paintShop = PaintShopManager::Instance()) paintShop->Initialize();
}

// The incident rolls (bomber, power, internet) go before the autosave once the cafe has them.
void GameManager::Update() {
    IncidentsStep();
    AutosaveStep();
}

// Money is a float without limits, unlike the whole-number balances below. Callers must check that
// a price can be paid, as PaySalary does.
void GameManager::SetMoney(float value) {
    _money = value;
    OnMoneyChange.Invoke(value);
    SaveLoadDataManager::Instance()->SetMoney(value, true);
}

// Listeners and the save get the stored, limited value, not the one passed in. The three setters
// below work the same way.
void GameManager::SetSpecialToken(std::int64_t value) {
    _specialToken = Saturate(value, hardLimitSpecialToken);
    OnSpecialPointChange.Invoke(_specialToken);
    SaveLoadDataManager::Instance()->SetToken(_specialToken, true);
}

void GameManager::SetGold(std::int64_t value) {
    _gold = Saturate(value, hardLimitGold);
    OnGoldChange.Invoke(_gold);
    SaveLoadDataManager::Instance()->SetGold(_gold, true);
}

void GameManager::SetGachaKey(std::int64_t value) {
    _gachaKey = Saturate(value, hardLimitGachaKey);
    OnGachaKeyChange.Invoke(_gachaKey);
    SaveLoadDataManager::Instance()->SetKey(_gachaKey, true);
}

void GameManager::SetWP(std::int64_t value) {
    _wp = Saturate(value, hardLimitWP);
    OnWPChange.Invoke(_wp);
    SaveLoadDataManager::Instance()->SetWP(_wp, true);
}

// A float holds whole numbers exactly only up to 16,777,216, so use this for display and price
// checks rather than for exact sums. Types other than these three read as 0.
float GameManager::GetPreciseCurrency(MoneyType type) const {
    switch (type) {
        case MoneyType::Normal:
            return _money;
        case MoneyType::SpecialToken:
            return static_cast<float>(_specialToken);
        case MoneyType::Gold:
            return static_cast<float>(_gold);
        default:
            return 0;
    }
}

// Here val is the amount to take off, not the new balance: with 50 gold, a val of 20 leaves 30,
// and a negative val adds. It does not check whether the balance is enough.
void GameManager::SetPreciseCurrency(MoneyType type, float val) {
    switch (type) {
        case MoneyType::Normal:
            SetMoney(_money - val);
            break;
        case MoneyType::SpecialToken:
            // Widened to 64 bits first, so that the subtraction cannot overflow before
            // SetSpecialToken limits it.
            SetSpecialToken(std::int64_t{_specialToken} - kv::math::SaturateToInt(val));
            break;
        case MoneyType::Gold:
            SetGold(std::int64_t{_gold} - kv::math::SaturateToInt(val));
            break;
        default:
            break;
    }
}

kv::SpriteRef GameManager::GetCurrencyImage(MoneyType type) const {
    switch (type) {
        case MoneyType::Normal:
            return currencyTypeLp;
        case MoneyType::SpecialToken:
            return currencyTypeSpecialToken;
        case MoneyType::Gold:
            return currencyTypeGold;
        default:
            return currencyTypeGem;
    }
}

// Every assignment, changed or not, tells the seats and the listeners again.
void GameManager::SetIsMatiLampu(bool value) {
    // Stored before the seats are told, because StandbyOrBlocked reads it to choose their state.
    _isMatiLampu = value;
    if (value) {
        for (ComputerSetScript* seat : Seats(computers)) seat->MatiListrik();
        // Nobody may stay frozen in a view that the dark has just ended.
        if (::kav::PlayerScript* player = PlayerScript.get()) player->CanInput = true;
        OnMatiLampuMati.Invoke();
    } else {
        for (ComputerSetScript* seat : Seats(computers)) seat->SetState(PCState::Standby);
        OnMatiLampuNyala.Invoke();
    }
}

// An outage angers only customers at seats in use. When the net returns, each seat with a customer
// is looked at, whatever its state.
void GameManager::SetIsInternetMati(bool value) {
    _isInternetMati = value;
    if (value) {
        OnInternetMati.Invoke();
        for (ComputerSetScript* seat : Seats(computers))
            if (seat->State() == PCState::InUse)
                if (CustomerNPCScript* c = seat->customer.get()) c->SetAngry(true);
        if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->PopUpTextLanguage(kFixTheInternet);
    } else {
        OnInternetNyala.Invoke();
        // A customer watched by one kid stays angry at him.
        for (ComputerSetScript* seat : Seats(computers)) {
            CustomerNPCScript* c = seat->customer.get();
            const BocahNPCScript* one = seat->bocah1.get();
            const bool watchedByOne =
                (one && !seat->bocah2 && one->state == CustomerState::OnPC) || (!one && seat->bocah2);
            if (c && !watchedByOne) c->SetAngry(false);
        }
    }
}

void GameManager::SetIsKaveloOpen(bool value) {
    if (_isMatiLampu) return;  // in the dark the switch on the desk does nothing
    _isKaveloOpen = value;
    if (value) {
        OnKaveloOpen.Invoke();
    } else {
        // Customers are sent off before the close event, so listeners find the seats already
        // cleared.
        KaveloTutupUsirCustomer();
        OnKaveloClose.Invoke();
    }
}

// Walks only registered seats. Sending people out may change the list, which is why the loop runs
// over the copy from Seats.
void GameManager::KaveloTutupUsirCustomer() {
    for (ComputerSetScript* seat : Seats(computers)) {
        seat->SetState(PCState::Standby);
        seat->UsirCustomerBocah();
    }
}

void GameManager::SetIsLagiBerantem(bool value) {
    // Set before the event, so that a seat checking IsKidFightOn from a listener gets the new
    // answer.
    _isLagiBerantem = value;
    if (value)
        berantemStartEvent.Invoke();
    else
        berantemStopEvent.Invoke();
}

void GameManager::SetIsPaused(bool value) {
    _isPaused = value;
    // Stops or restarts game time; this happens even without a player, who matters only for the
    // cursor.
    runtime().time().timeScale = value ? 0.0f : 1.0f;
    ::kav::PlayerScript* player = PlayerScript.get();
    if (!player) return;
    if (value) {
        player->DisableCursor(true);
        return;
    }
    // An interaction view or the tablet keeps the cursor it freed.
    const PlayerInteractScript* interact = playerInteractScript.get();
    const bool inInteraction = interact && interact->HasEntered();
    if (!inInteraction && !player->isTabletOpen) player->DisableCursor(false);
}

// Pausing with the menu. SetIsPaused alone stops time without showing it.
void GameManager::PauseGame(bool isPause) {
    SetIsPaused(isPause);
    TogglePauseMenu(isPause);
}

void GameManager::TogglePauseMenu(bool isActive) {
    PauseMenuScript* menu = pauseMenu.get();
    if (!menu) return;
    if (isActive) {
        // The menu object has to be active before it is told to open. On closing, CloseMenu does
        // the work and the object is not switched off here.
        menu->gameObject().SetActive(true);
        menu->OpenMenu();
    } else {
        menu->CloseMenu();
    }
}

// Each call rolls a new time, so a caller that needs a fixed wait must keep the result.
float GameManager::GetCustomerCallDur() {
    return runtime().random().Range(UnusedPC_CallCustomerMinRandDur, UnusedPC_CallCustomerMaxRandDur);
}

// Later seats move up one place, so anything that needs the leaving seat's index, such as its
// billing row, must be dealt with before this call.
void GameManager::RemoveComputer(ComputerSetScript* seat) {
    std::erase_if(computers, [seat](const kv::Ref<ComputerSetScript>& c) { return c.get() == seat; });
    UpdateTableNumbers();
}

void GameManager::UpdateTableNumbers() {
    // Numbers start at 1 and have no gaps: when table 2 of three goes, table 3 becomes 2. A dead
    // entry uses up no number.
    int number = 1;
    for (const auto& c : computers)
        if (ComputerSetScript* seat = c.get()) seat->SetCanvasTableNum(number++);
}

// Applies one unlock by its id, both for a saved game at start and whenever an id is passed in. An
// id that matches no branch does nothing.
void GameManager::SetSkills(std::string_view itemID) {
    auto shopSpecial = [](int index) {
        if (ShopInstance* shop = ShopInstance::Instance()) shop->SetSpecialItemPurchased(index);
    };
    auto upgrade = [this](UpgradePCType type) {
        if (OPKaveloUpgrade* desk = kaveloUpgradeScript.get()) desk->UpgradePC(type);
    };
    if (itemID == UNLOCK_WALL) {
        _isUnlockWall = true;
        // Takes away the object that stood for the locked wall and brings in the lamp object.
        Show(UnlockWallKavelo, false);
        Show(UnlockLampu, true);
        shopSpecial(0);
    } else if (itemID == UNLOCK_ONE_PUNCH) {
        IsOnePunch = true;
        shopSpecial(1);
    } else if (itemID == UNLOCK_SULTAN) {
        IsSultan = true;
        shopSpecial(2);
    } else if (itemID == UNLOCK_ROUTER1) {
        SetRouterUpgrade(0);
    } else if (itemID == UNLOCK_ROUTER2) {
        SetRouterUpgrade(1);
    } else if (itemID == UNLOCK_ROUTER3) {
        SetRouterUpgrade(2);
    } else if (const auto hotbar = std::find(kSlotUnlocks.begin(), kSlotUnlocks.end(), itemID);
               hotbar != kSlotUnlocks.end()) {
        ::kav::PlayerScript* player = PlayerScript.get();
        // This adds a slot instead of setting a count, so the order of ids does not matter, but an
        // id applied twice opens two slots.
        if (InventoryScript* inventory = player ? player->inventoryScript.get() : nullptr)
            inventory->SetMaxUsableSlots(inventory->MaxUsableSlots() + 1);
    } else if (const auto tablet = std::find(kTabletUnlocks.begin(), kTabletUnlocks.end(), itemID);
               tablet != kTabletUnlocks.end()) {
        // The tier is the id's place in kTabletUnlocks, counted from 0: the third id unlocks tier
        // 2. Reordering that array changes what the ids unlock.
        if (TabletManager* tablets = TabletManager::Instance())
            tablets->UnlockTier(static_cast<int>(tablet - kTabletUnlocks.begin()));
    } else if (itemID == PC_1) {
        upgrade(UpgradePCType::ChangeName);
    } else if (itemID == PC_2) {
        upgrade(UpgradePCType::Mouse);
    } else if (itemID == PC_3) {
        upgrade(UpgradePCType::keyboard);
    } else if (itemID == PC_4) {
        upgrade(UpgradePCType::Chair);
    } else if (itemID == PC_5) {
        upgrade(UpgradePCType::Table);
    } else if (itemID == PC_6) {
        upgrade(UpgradePCType::CPU);
    }
}

}  // namespace kav
