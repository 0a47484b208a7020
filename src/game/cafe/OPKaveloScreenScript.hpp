#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/core/Language.hpp"

#include <vector>

namespace kv {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

// The operator screen's desktop: the balances and the clock, the open and closed switch of the
// cafe, and the bonuses a rewarded ad pays for.
class OPKaveloScreenScript final : public kv::Component {
public:
    static constexpr float FREE_MONEY = 9000000;
    static constexpr int FREE_TOKEN = 30;
    static constexpr int FREE_GOLD = 20;
    static constexpr int FREE_WP = 700;
    static const LanguageTexts TEXT_PICKUP;

    kv::Ref<kv::ui::Text> MoneyText, SpecialPointText, TimeText;
    kv::Ref<kv::ui::Text> GoldText, WPText;  // optional
    kv::Ref<kv::ui::Image> _tutupBtn, _openBtn;
    kv::Ref<kv::GameObject> _selectedOpen, _selectedTutup;
    kv::Ref<kv::GameObject> _freeMoneyBtn, _freeTokenBtn;
    kv::Ref<kv::GameObject> _freeDekorBtn;  // optional
    kv::Ref<kv::Transform> _dekorSpawner;
    std::vector<kv::TemplateRef> _dekorItemPrefabs;
    kv::Ref<kv::GameObject> _midnightBtn;
    kv::Ref<kv::GameObject> _freeGoldBtn, _freeWpBtn;

    void SetMoneyText(float value);
    void SetSpecialPointText(int value);
    void SetGoldText(int value);
    void SetWPText(int value);
    void UpdateTimeDisplay(int hour, int minute, float timeOfDay);
    void SetKaveloOpen(bool open);
    void SetVisualKaveloOpen(bool open);
    void CheckAdsButton();

    // Rewarded-ad bonuses; a failed or unearned ad plays "fart" and pays nothing.
    void EarnMoney();
    void EarnDekor();
    void SetTime();
    void EarnToken();
    void EarnGold();
    void EarnWp();
    void TryShowAds();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowClock(bool on);
};

}  // namespace kav
