/*
 * Builds two windows of the operator PC, one for salaries and one for the internet service, each
 * with a desktop icon that is handed the window's root (the body's parent). The page contents come
 * from SalaryCards and InternetPanel. Without its manager a window and its icon are still made,
 * with an empty body.
 */
#include "content/desk/DeskScreen.hpp"
#include "content/desk/DeskUi.hpp"
#include "content/desk/StaffPages.hpp"
#include "content/kit/Palette.hpp"
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/InternetManager.hpp"

namespace kav::content::desk {

using kv::GameObject;

namespace {
const LanguageTexts kStaff{"Staff", "Karyawan"};
const LanguageTexts kInternet{"Internet", "Internet"};
constexpr float kBodyWidth = 1100;
}  // namespace

void BuildStaffApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    kv::Ref<GajiManager> self(systems.salaries);
    // The callback outlives this call, so it keeps a Ref and looks the manager up each time.
    GameObject* body = AppWindow(desk, parent, "StaffWindow", kStaff, [self](bool shown) {
        if (GajiManager* g = self.get()) g->SetIsWindowOpen(shown);
    });
    if (systems.salaries) SalaryCards(body, *systems.salaries, {0, 40}, kBodyWidth);
    DesktopIcon(desk, icons, "StaffApp", kStaff, theme::glyphs::kPerson, Paint(Tone::AccentBlue, -0.1f), 0, 3,
                body->parentObject());
}

void BuildInternetApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    GameObject* body = AppWindow(desk, parent, "InternetWindow", kInternet);
    if (systems.internet) InternetPanel(body, *systems.internet, systems.data.shop, 0);
    DesktopIcon(desk, icons, "InternetApp", kInternet, 0xE328, Paint(Tone::AccentTeal, -0.1f), 1, 3,
                body->parentObject());
}

}  // namespace kav::content::desk
