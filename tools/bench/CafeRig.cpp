#include "CafeRig.hpp"

#include "Saves.hpp"
#include "content/Content.hpp"
#include "content/places/MainMenuScene.hpp"
#include "content/places/Spots.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <fmt/format.h>

#include <unistd.h>

namespace kv::bench {

CafeRig::CafeRig() : folder(std::filesystem::temp_directory_path() / fmt::format("kv-cafe-bench-{}", ::getpid())) {}

CafeRig::~CafeRig() {
    rt.Service<kav::SaveSystem>().WaitForPendingWrites(kav::SaveSystem::kWaitMs);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string CafeRig::Start(int items) {
    std::string error;
    gl = HeadlessGl::Create(kWidth, kHeight, &error);
    if (!gl) return "no GLES 3.0: " + error;
    renderer = &rt.Service<RenderSystem>();
    if (!renderer->Initialize(&error)) return "no renderer: " + error;
    InstallSystemClocks(rt);
    const kav::PlayerSaveData record =
        playtest::PrepareCafeRecord({.seats = kSeats, .items = items, .everyKind = true});
    rt.MakeCurrent();
    rt.Service<kav::SaveSystem>().Configure(folder);
    if (!kav::content::RegisterContent(rt)) return "the content did not load";
    // The returning player's file, which the save manager reads when it starts.
    rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);
    placed = static_cast<int>(record.KaveloObjects.size());
    // The game reads it at the main menu, before the cafe opens: the cafe takes what it owns (the
    // second room, the hotbar, the hour) from the record as it starts, the placed items only later.
    rt.LoadScene(kav::content::kMainMenuScene);
    const auto read = [] {
        return kav::SaveLoadDataManager::HasInstance() && kav::SaveLoadDataManager::Instance()->Done();
    };
    for (int i = 0; i < 120 && !read(); ++i) FrameUndrawn();
    return read() ? "" : "the save was never read";
}

bool CafeRig::EnterCafe() {
    rt.LoadScene("street");
    for (int i = 0; i < 600; ++i) {
        rt.Frame(kFrame);
        renderer->Render(kWidth, kHeight);
        gl->Finish();
        if (kav::GameManager::HasInstance() && kav::GameManager::Instance()->IsFinishLoading) return true;
    }
    return false;
}

int CafeRig::BusySeats() const {
    int busy = 0;
    if (const kav::GameManager* gm = kav::GameManager::Instance())
        for (const auto& seat : gm->computers) busy += seat && seat->State() == kav::PCState::InUse;
    return busy;
}

void CafeRig::StandInside() {
    if (GameObject* player = rt.Find("Player")) {
        const kav::content::Spot& cafe = kav::content::StreetSpot("Cafe");
        player->transform().SetPositionAndRotation(cafe.position + Vector3{-4.2f, 0.2f, 0.8f},
                                                   math::Euler(0, cafe.yaw + 35, 0));
    }
}

void CafeRig::FrameUndrawn() {
    rt.Frame(kFrame);
    rt.Service<DrawQueue>().Clear();
}

void CafeRig::HoldTheRush() {
    kav::GameManager* gm = kav::GameManager::Instance();
    if (!gm) return;
    // Two kids at one seat fight, and a fight sends every customer off unpaid: the kids come
    // as single watchers instead, as many in all (they reach the limit on twenty seats either way).
    gm->percentageChanceSpawnBocahNonton += gm->percentageChanceSpawnBocahBerantem;
    gm->percentageChanceSpawnBocahBerantem = 0;
    // A teacher takes his schoolchild away. The draw runs from 0, so only a negative chance
    // never calls him.
    gm->guruSpawnShance = gm->guruKeBocahConsoleChance = -1;
    if (gm->npcManager) gm->npcManager->guruKeAlienSpawnChance = -1;
    // A bomber's blast and a power cut empty the seats too; their timers outlast a short run,
    // not a long one.
    gm->percentageChanceSpawnBomber = gm->PercentageChanceMatiLampu = 0;
}

void CafeRig::FillSeats(float limitSeconds) {
    HoldTheRush();
    for (float t = 0; t < limitSeconds && BusySeats() < kSeats; t += kFrame) {
        FrameUndrawn();
        if (const kav::GameManager* gm = kav::GameManager::Instance())
            for (const auto& seat : gm->computers)
                if (seat && seat->State() == kav::PCState::WaitBilling) {
                    // A bill of a day: the bench times play, not the seats turning over.
                    seat->billingDuration = kBill;
                    seat->AcceptBilling();
                }
    }
}

}  // namespace kv::bench
