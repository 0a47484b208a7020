#pragma once
#include "game/save/PlayerSaveData.hpp"

#include <string_view>

namespace kav {

// Picks the quality level, frame rate and texture detail from the record's low-graphics flag and
// the device. A new player starts low until they choose, because low must run everywhere.
class GraphicsQualityUtil {
public:
    // Stored-settings key: 1 once the player has chosen a graphics level in the settings.
    static constexpr std::string_view KEY_SUDAH_MEMILIH = "KJ1_GrafisDipilihPemain";
    static constexpr int LEVEL_LOW_MOBILE = 0;
    static constexpr int LEVEL_HIGH_MOBILE = 1;

    static bool PlayerHasChosen();
    static void MarkPlayerChosen();

    // Between 1 and 4096 MB; an unknown size (0) is not low.
    static bool IsLowRamDevice();
    // Low on memory, or a graphics chip known to struggle.
    static bool IsLowEndDevice();

    static int GetTargetFrameRate(bool isPotato);
    static void ApplyMobile(bool isPotato);
    // Called whenever a record is loaded or installed. Until the player chooses, low graphics are
    // forced into the record (it reaches the disk with the next save).
    static void ApplyOnStartup(PlayerSaveData& data);
};

}  // namespace kav
