/*
 * Checks for a game update at most once per run and leads the player through it. After a delay the
 * routine sends one request; its answer either opens an offer, if enough hours have passed since
 * the last one, or asks for a restart when the download is already there. Agreeing to restart goes
 * back through the same prompt call with installing allowed. The run's flags live in shared state,
 * while the time of the last offer is kept in stored settings.
 */
#include "game/store/AppUpdateChecker.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/Updates.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"

#include <charconv>
#include <cstdint>
#include <string>

namespace kav {

const LanguageTexts AppUpdateChecker::TEXT_RESTART_JUDUL{"Update ready", "Update siap"};
const LanguageTexts AppUpdateChecker::TEXT_RESTART_ISI{
    "The new version has been downloaded. Restart the game now to install it?",
    "Versi baru sudah terunduh. Restart game sekarang untuk memasangnya?"};
const LanguageTexts AppUpdateChecker::TEXT_RESTART_OK{"Restart", "Restart"};
const LanguageTexts AppUpdateChecker::TEXT_RESTART_NANTI{"Later", "Nanti"};
const LanguageTexts AppUpdateChecker::TEXT_TAWARAN_JUDUL{"New version available", "Versi baru tersedia"};
const LanguageTexts AppUpdateChecker::TEXT_TAWARAN_ISI{
    "Update Kavelori now for fixes and better performance.",
    "Update Kavelori sekarang untuk perbaikan dan performa yang lebih baik."};

namespace {

// 10,000,000 ticks a second times 3600 seconds. Being a double, it keeps the division in
// BolehTawarkanLagi fractional.
constexpr double kTicksPerHour = 1e7 * 3600;

// The check's state for this run.
struct CheckState {
    bool sudahDicekSesiIni = false;  // made in this run
    bool sedangBerjalan = false;     // a request is under way
};
CheckState& State() { return kv::RT().Statics<CheckState>(); }

std::int64_t NowTicks() { return kv::RT().clocks().utcTicks(); }

}  // namespace

kv::Routine AppUpdateChecker::CekSetelahJeda() {
    if (State().sudahDicekSesiIni || State().sedangBerjalan) co_return;
    co_await kv::WaitForSecondsRealtime(JEDA_SETELAH_MAIN_MENU_DETIK);
    // Tested again because another start of this routine may have made the check during the wait.
    if (State().sudahDicekSesiIni || State().sedangBerjalan) co_return;
    // Without a network the run's flag stays clear, so a later start of the routine tries again.
    if (!kv::RT().Service<kv::SystemInfo>().internetReachable) co_return;
    // Set before the request goes out, so a failed request or an unavailable service is not tried
    // again in this run.
    State().sudahDicekSesiIni = true;
    Cek();
}

void AppUpdateChecker::Cek() {
    auto& updates = kv::RT().Service<kv::Updates>();
    if (!updates.IsAvailable()) return;
    // Raised before the request, so that even an answer delivered at once would leave the flag
    // cleared by the callback.
    State().sedangBerjalan = true;
    updates.RequestUpdateInfo([](const kv::UpdateInfo* info, const std::string& error) {
        // Lowered first, ahead of the branches, so errors and answers alike end the request.
        State().sedangBerjalan = false;
        if (!info) {
            kv::Log::Warning("[AppUpdateChecker] Gagal cek update: {}", error);
            return;
        }
        // Any status other than these two ends the check silently.
        if (info->status == kv::UpdateStatus::Available) {
            if (BolehTawarkanLagi()) Tawarkan(false);
        } else if (info->status == kv::UpdateStatus::Downloaded) {
            TanyaRestart();
        }
    });
}

// Allows the offer whenever the stored time is missing or unreadable, so damaged settings cannot
// block offers for good.
bool AppUpdateChecker::BolehTawarkanLagi() {
    auto& settings = kv::RT().Service<kv::StoredSettings>();
    if (!settings.HasKey(KEY_TERAKHIR_DITAWARKAN)) return true;
    const std::string text = settings.GetString(KEY_TERAKHIR_DITAWARKAN);
    std::int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be a number: for \"123x\" the parse stops at the x, short of the end,
    // and the value is ignored.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return true;
    // A gap of 180,000,000,000 ticks divided by 36,000,000,000 gives 5 hours.
    const double hours = double(NowTicks() - ticks) / kTicksPerHour;
    // A clock that went back offers at once rather than never.
    return hours >= JEDA_TAWARAN_JAM || hours < 0;
}

// Written as decimal text, the form BolehTawarkanLagi parses back, and saved at once.
void AppUpdateChecker::SimpanWaktuTawaran() {
    auto& settings = kv::RT().Service<kv::StoredSettings>();
    settings.SetString(KEY_TERAKHIR_DITAWARKAN, std::to_string(NowTicks()));
    settings.Save();
}

// Falls back to false, and so to English, while no save manager exists.
bool AppUpdateChecker::BahasaIndonesia() {
    return SaveLoadDataManager::HasInstance() && SaveLoadDataManager::Instance()->GetLanguage() == Language::Indonesia;
}

void AppUpdateChecker::Tawarkan(bool pasangKalauSudahTerunduh) {
    // Only a fresh offer restarts the waiting time, and it does so before the prompt opens, so an
    // offer that is declined or fails still counts. The restart path leaves the stored time alone.
    if (!pasangKalauSudahTerunduh) SimpanWaktuTawaran();
    const Language lang = BahasaIndonesia() ? Language::Indonesia : Language::English;
    kv::UpdatePromptOptions options;
    options.forced = false;
    options.title = TextFor(TEXT_TAWARAN_JUDUL, lang);
    options.message = TextFor(TEXT_TAWARAN_ISI, lang);
    options.allowInstallIfDownloaded = pasangKalauSudahTerunduh;
    kv::RT().Service<kv::Updates>().PromptUpdate(options, [](float, const std::string& error) {
        if (!error.empty()) kv::Log::Info("[AppUpdateChecker] Update tidak dilanjutkan: {}", error);
    });
}

void AppUpdateChecker::TanyaRestart() {
    // A popup already on screen is left in place, and the restart question is dropped rather than
    // queued.
    if (RewardedAdConfirmPopup::IsOpen()) return;
    RewardedAdConfirmPopup::ShowCustom(TEXT_RESTART_JUDUL, TEXT_RESTART_ISI, TEXT_RESTART_OK, TEXT_RESTART_NANTI,
                                       [] {
                                           // Installing restarts the game: only from the main menu, never in the middle
                                           // of play.
                                           if (MainMenuScript::HasInstance()) Tawarkan(true);
                                       },
                                       {});
}

}  // namespace kav
