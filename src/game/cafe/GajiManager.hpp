#pragma once
#include "engine/scene/Ref.hpp"
#include "game/core/Singleton.hpp"

#include <string>
#include <vector>

namespace kv {
class GameObject;
namespace ui {
class Text;
}
}  // namespace kv

namespace kav {

class LanguageText;

// The salary page of the operator screen and the tablet: buys blocks of paid duty time for the
// guard and the electrician and shows what each has left. Every copy of the page is updated.
class GajiManager final : public SceneInstance<GajiManager> {
public:
    static constexpr float ADD_SATPAM_DURATION = 300;
    static constexpr float SATPAM_COST = 100'000;
    static constexpr float ADD_TUKANG_LISTRIK_DURATION = 480;
    static constexpr float TUKANG_LISTRIK_COST = 150'000;

    // One entry per copy of the page.
    std::vector<kv::Ref<kv::GameObject>> _lockedSatpamPanel, _lockedTukangListrikPanel;
    std::vector<kv::Ref<kv::ui::Text>> _satpamTimerText, _tukangListrikTimerText;
    std::vector<kv::Ref<LanguageText>> _satpamButtonText, _tukangListrikButtonText;
    bool _isWindowOpen = false, _isTabletOpen = false;

    void SetIsWindowOpen(bool open) { _isWindowOpen = open; }
    void SetIsTabletOpen(bool open) { _isTabletOpen = open; }
    // 0 the guard, 1 the electrician; others do nothing.
    void PaySalary(int index);
    void SetSatpamLockPanel();
    void SetTukangListrikLockPanel();

    void Start() override;
    void Update() override;
};

// Paid time as the page shows it: hh:mm:ss, and dd:hh:mm:ss from one day on.
std::string PaidTimeText(float seconds);

}  // namespace kav
