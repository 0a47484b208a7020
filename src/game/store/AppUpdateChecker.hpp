#pragma once
#include "engine/scene/Routine.hpp"
#include "game/core/Language.hpp"

#include <string_view>

namespace kav {

// Once per run, shortly after the main menu is ready, asks whether a newer version of the game
// exists; offers it at most once a day, and asks to restart when one is already downloaded.
class AppUpdateChecker {
public:
    // Stored-settings key of the last offer: its UTC ticks as decimal text.
    static constexpr std::string_view KEY_TERAKHIR_DITAWARKAN = "SV_UpdateDitawarkanUtc";
    static constexpr double JEDA_TAWARAN_JAM = 24.0;
    static constexpr float JEDA_SETELAH_MAIN_MENU_DETIK = 5.0f;
    static const LanguageTexts TEXT_RESTART_JUDUL;
    static const LanguageTexts TEXT_RESTART_ISI;
    static const LanguageTexts TEXT_RESTART_OK;
    static const LanguageTexts TEXT_RESTART_NANTI;
    static const LanguageTexts TEXT_TAWARAN_JUDUL;  // the store prompt's title
    static const LanguageTexts TEXT_TAWARAN_ISI;    // and its message

    // The routine the main menu starts on its own object once the save manager is done.
    static kv::Routine CekSetelahJeda();
    static void Cek();
    // Shows the store's update prompt; with true it may install an update already downloaded.
    static void Tawarkan(bool pasangKalauSudahTerunduh);
    static void TanyaRestart();
    static void SimpanWaktuTawaran();
    static bool BolehTawarkanLagi();
    static bool BahasaIndonesia();
};

}  // namespace kav
