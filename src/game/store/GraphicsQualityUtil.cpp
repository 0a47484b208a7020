/*
 * Turns the stored choice, the record's low-graphics flag and the device checks into render
 * settings. ApplyOnStartup may first force the flag on in the record; ApplyMobile then writes
 * quality level, frame rate and texture limit together.
 */
#include "game/store/GraphicsQualityUtil.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/RenderSettings.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace kav {

bool GraphicsQualityUtil::PlayerHasChosen() {
    return kv::RT().Service<kv::StoredSettings>().GetInt(KEY_SUDAH_MEMILIH, 0) == 1;
}

void GraphicsQualityUtil::MarkPlayerChosen() { kv::RT().Service<kv::StoredSettings>().SetInt(KEY_SUDAH_MEMILIH, 1); }

bool GraphicsQualityUtil::IsLowRamDevice() {
    const int mb = kv::RT().Service<kv::SystemInfo>().systemMemorySize;
    return mb > 0 && mb <= 4096;
}

bool GraphicsQualityUtil::IsLowEndDevice() {
    if (IsLowRamDevice()) return true;
    std::string gpu = kv::RT().Service<kv::SystemInfo>().graphicsDeviceName;
    // Lower-cased so that the search ignores how the name is capitalised; the lambda takes
    // unsigned char because tolower is undefined for most negative values.
    std::ranges::transform(gpu, gpu.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return gpu.find("powervr") != std::string::npos;
}

int GraphicsQualityUtil::GetTargetFrameRate(bool isPotato) { return isPotato || IsLowEndDevice() ? 30 : 60; }

void GraphicsQualityUtil::ApplyMobile(bool isPotato) {
    auto& settings = kv::RT().Service<kv::RenderSettings>();
    settings.quality = kv::QualityLevel(isPotato ? LEVEL_LOW_MOBILE : LEVEL_HIGH_MOBILE);
    settings.targetFrameRate = GetTargetFrameRate(isPotato);
    // Needs both conditions: low graphics on a 6144 MB device still keep the limit at 0.
    settings.textureMipLimit = isPotato && IsLowRamDevice() ? 1 : 0;
}

void GraphicsQualityUtil::ApplyOnStartup(PlayerSaveData& data) {
    if (!PlayerHasChosen()) data.IsPotatoOn = true;
    ApplyMobile(data.IsPotatoOn);
}

}  // namespace kav
