// A new player decorates: buys a paint group at its card over the paint shop's counter with a
// click at the crosshair, gets a free can for an ad through the confirm prompt, buys paint at a
// rack, a disc at the disc seller and a poster at the household stalls, plays the disc on the
// jukebox, paints a wall of the cafe with the can and hangs the poster, then finds the paint and
// the poster where they were after a reload.
#include "Decorate.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Scenario.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintableWallScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/PosterController.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <initializer_list>

namespace kv::playtest {

namespace {

constexpr const char* kPaint = "paint-mint";
constexpr const char* kDisc = "disc-koplo";
constexpr const char* kPicture = "poster-cp-1";

kav::PaintableWallScript& TheWall(const std::string& id) {
    if (kav::GameManager* gm = kav::GameManager::Instance())
        if (kav::WallManager* walls = gm->wallManager())
            for (const Ref<kav::PaintableWallScript>& w : walls->_walls)
                if (w && w->WallID() == id) return *w;
    throw Playtest::Failed{"the cafe's walls", "no wall '" + id + "'"};
}

void Route(Playtest& t, const std::string& step, std::initializer_list<Vector3> points) {
    for (const Vector3& p : points) WalkTo(t, step, p, 20, 0.5f);
}

const kav::PosterController* HungPoster() {
    for (Transform* c : kav::GameManager::Instance()->KaveloItemParent->children())
        if (const auto* p = c->gameObject().GetComponent<kav::PosterController>(); p && p->PosterID() == kPicture)
            return p;
    return nullptr;
}

void StartTheGame(Playtest& t) {
    auto* manager = kav::SaveLoadDataManager::Instance();
    const bool english = manager->GetLanguage() == kav::Language::English;
    PlayFromMenu(t, english ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
}

}  // namespace

void PlayDecorate(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    OpenMainMenu(t);
    t.Step("the save is ready", 2, [&] { return kav::SaveLoadDataManager::Instance()->Done(); });
    CloseSaveNotice(t);
    StartTheGame(t);
    kav::GameManager& gm = *kav::GameManager::Instance();
    const float money = gm.Money();

    BuyPaintGroup(t, std::string(kav::GameManager::UNLOCK_PAINT_GRAYSCALE));
    GetFreePaintCanByAd(t);
    // A new player's two hands: the can and the disc first.
    BuyPaintCan(t, kPaint);
    BuyDisc(t, kDisc);
    std::printf("  paint and disc for Lp%.0f\n", double(money - gm.Money()));
    if (gm.Money() >= money) throw Playtest::Failed{"shopping", "nothing was paid for"};

    WalkIntoTheCafe(t, "walk back into the cafe");
    // The disc goes into the jukebox: thrown at it, it becomes the music.
    WalkTo(t, "walk up to the jukebox", {-2.4f, 0, 11.2f}, 10, 0.4f);
    SwitchSlot(t, "take the disc", 1);
    LookAt(t, "look at the jukebox", *rt.Find("Street/Cafe/Jukebox"));
    Throw(t, "throw the disc into the jukebox");
    t.Step("the jukebox plays the disc", 3, [&] {
        const kav::AudioManager* audio = kav::AudioManager::Instance();
        const kav::AudioData* song = audio->GetAudioData("discKoplo");
        return song && audio->AudioSourceBGM() && audio->AudioSourceBGM()->clip == song->SoundClip;
    });
    t.SavePicture("jukebox-plays");

    // The can goes at the west wall.
    kav::PaintableWallScript& wall = TheWall("wall-kiri-1");
    WalkTo(t, "step before the west wall", {-3.0f, 0, 9.4f}, 6, 0.3f);
    SwitchSlot(t, "take the paint can", 0);
    LookAtPoint(t, "look at the west wall", {-4.79f, 1.3f, 9.4f});
    Throw(t, "throw the can at the wall");
    t.Step("the wall takes the paint", 3, [&] { return wall.appliedColorPaintID == kPaint; });

    // Then out again for a poster.
    WalkTo(t, "walk back to the door", {-2.6f, 0, 8.0f}, 8, 0.4f);
    Route(t, "walk out of the cafe", {{-2.6f, 0, 4.9f}});
    BuyPoster(t, kPicture);
    WalkIntoTheCafe(t, "walk back into the cafe with the poster");

    // The poster goes up on the east wall.
    WalkTo(t, "walk over to the east wall", {2.6f, 0, 10.8f}, 8, 0.3f);
    SwitchSlot(t, "take the poster", 0);
    LookAtPoint(t, "look at the east wall", {4.79f, 1.7f, 10.8f});
    Place(t, "hang the poster");
    t.Step("the poster hangs on the wall", 2, [&] { return HungPoster() != nullptr; });
    TurnTo(t, "look back at the painted wall", -120);
    t.SavePicture("painted-wall-and-poster");

    OpenPauseMenu(t);
    LeaveToMainMenu(t);
    StartTheGame(t);
    t.Step("the west wall is still painted", 3, [&] { return TheWall("wall-kiri-1").appliedColorPaintID == kPaint; });
    t.Step("the poster hangs where it was", 5, [&] { return HungPoster() != nullptr; });
    std::printf("  after the reload: %s on the west wall, %s on the east wall\n", kPaint, kPicture);
}

void PlayDecorateTour(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourDecorate(t);
}

}  // namespace kv::playtest
