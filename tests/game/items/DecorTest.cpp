/*
 * Checks wall paint, posters, paint cans, audio discs and the jukebox in a small cafe built in
 * code, reading results from the objects and from the save record. The fixture defines the items
 * and sounds first, then assembles registry, player and walls under an inactive cafe and wakes it
 * all at once. Each test builds that cafe, waits for loading where it needs to place or save
 * things, then acts on the components directly. A reload is played by leaving the cafe and
 * building it again, so that only the save record links the two rounds.
 */
#include "CafeItemsFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/cafe/PaintableWallScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/AudioDiscScript.hpp"
#include "game/items/JukeboxScript.hpp"
#include "game/items/PosterController.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav::testing {
namespace {

// The image is empty because the tests never look at pixels: they compare the reference itself, so
// each call gives a picture distinct from the others.
kv::TextureRef Picture(const char* name) {
    auto t = std::make_shared<kv::Texture>(kv::Image{});
    t->name = name;
    return t;
}

// Colour paints leave the texture null. The floor paint passes one and keeps white as its colour.
std::shared_ptr<PaintDataItem> Paint(const char* id, PaintType type, kv::Color c, kv::TextureRef tex = nullptr) {
    auto p = std::make_shared<PaintDataItem>();
    p->_itemID = id;
    p->type = type;
    p->color = c;
    p->tex = std::move(tex);
    return p;
}

// Picks which script the template in DefineDecor receives; Poster also makes the item a wall
// object.
enum class Kind { Poster, Can, Disc };

// A cafe whose registry knows two pictures and two magic paintings, a colour and a texture paint,
// and two discs: one becomes the music, one pauses it. Items are a poster, a can and a disc.
class Decor : public CafeItems {
protected:
    // The three items must be defined here, before a test calls BuildDecorCafe, because the
    // registry is given the catalogue as it stands at that moment.
    void SetUp() override {
        CafeItems::SetUp();
        rt.Service<kv::AudioSystem>().OpenSilent();
        poster = DefineDecor("Poster", Kind::Poster);
        can = DefineDecor("PaintCan", Kind::Can, static_cast<std::int32_t>(EntityEnum::PaintCan));
        disc = DefineDecor("AudioDisc", Kind::Disc, static_cast<std::int32_t>(EntityEnum::AudioDisc));
        // At 8000 samples a second on one channel, 160000 samples last 20 seconds and the jingle's
        // 16000 last 2, so the song is not over after the one second the jukebox test plays.
        song = std::make_shared<kv::AudioClip>("song", std::vector<std::int16_t>(8000 * 20, 900), 1, 8000);
        jingle = std::make_shared<kv::AudioClip>("jingle", std::vector<std::int16_t>(8000 * 2, 900), 1, 8000);
        // The sound type decides what a disc does in the jukebox: BGM becomes the music, SFX
        // pauses it. No entry is called "nothing", the name that disc-silent asks for.
        AudioManager::Instance()->ListAudioData() = {{"song", song, SoundType::BGM, 1},
                                                     {"jingle", jingle, SoundType::SFX, 1}};
    }

    // Builds an item and the template its copies are made from, and adds it to the catalogue.
    // Flags of 0 mean that no EntityEnumFlag is attached at all, which is the poster's case.
    BuildItemRef DefineDecor(const std::string& id, Kind kind, std::int32_t flags = 0) {
        auto item = std::make_shared<BuildItem>();
        item->assetName = id;
        item->Name = id;
        item->isWallObject = kind == Kind::Poster;
        // The item owns its template and the template's function holds this pointer. A shared
        // pointer here would close a cycle and neither would ever be freed; the catalogue and the
        // fixture's members keep the item alive for lock().
        std::weak_ptr<const BuildItem> self = item;
        item->Prefab = kv::MakeTemplate("Items/" + id, [self, id, kind, flags] {
            // Created inactive, so that the components below are attached and filled in before the
            // object can wake.
            kv::GameObject* go = kv::GameObject::Create(id, nullptr, false);
            go->SetTag("Pickable");
            go->AddComponent<PickablesScript>()->itemToPlace = self.lock();
            if (flags != 0) go->AddComponent<EntityEnumFlag>()->_entityEnum = flags;
            go->AddComponent<kv::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
            // Without gravity a placed item stays at the height the test gave it, such as a poster
            // at 1, however many frames run.
            go->AddComponent<kv::Rigidbody>()->useGravity = false;
            auto* mesh = go->AddComponent<kv::MeshRenderer>();
            if (kind == Kind::Poster) {
                auto* p = go->AddComponent<PosterController>();
                p->_posterMeshRenderer = mesh;
                p->_materialChildIndex = 0;
                p->posterType = PosterType::Portrait;
            } else if (kind == Kind::Can) {
                auto* c = go->AddComponent<PaintCanScript>();
                c->paintCanMesh = mesh;
            } else {
                auto* d = go->AddComponent<AudioDiscScript>();
                d->discMesh = mesh;
            }
            return go;
        });
        catalogue.push_back(item);
        return item;
    }

    // As BuildCafe, with the registry's tables and the walls in place before the cafe wakes.
    void BuildDecorCafe() {
        // Inactive until the last line of this function. Activating it earlier would wake the
        // managers with empty tables and unset pointers.
        cafe = kv::GameObject::Create("Cafe", nullptr, false);
        kv::GameObject* managers = kv::GameObject::Create("Managers", cafe);
        registry = managers->AddComponent<DataManager>();
        registry->_buildItems = catalogue;
        registry->_posterCommonPortraitDatas = {{"poster-a", pictureA}, {"poster-b", pictureB}};
        registry->_posterEasterEggs = {{std::string(DataManager::SPECIAL_COVER_ID), cover}};
        // Both magic paintings share one picture, so only their ids tell them apart, and the
        // reload test compares ids.
        registry->_paintingCommonPortraitMagicDatas = {{"magic-1", magic}, {"magic-2", magic}};
        registry->_paintDatas = {red, tiles, blue};
        registry->_audioDiscDatas = {Disc("disc-music", "song"), Disc("disc-jingle", "jingle"),
                                     Disc("disc-silent", "nothing")};
        items = &kv::GameObject::Create("KaveloItems", cafe)->transform();
        // The player is switched off in its own right, so activating the cafe does not by itself
        // wake it. Its components serve here as holders for the inventory and the hand.
        kv::GameObject* body = kv::GameObject::Create("Player", cafe, false);
        player = body->AddComponent<PlayerScript>();
        inventory = body->AddComponent<InventoryScript>();
        player->inventoryScript = inventory;
        hand = &kv::GameObject::Create("HeldItems", body)->transform();
        player->heldItemParent = hand;
        gm = managers->AddComponent<GameManager>();
        gm->KaveloItemParent = items;
        gm->PlayerScript = player;
        walls = managers->AddComponent<WallManager>();
        plain = Wall("wall-a", false);
        floor = Wall("floor-a", true);
        // The save lists surfaces in this order: wall-a is entry 0 and floor-a entry 1, and the
        // tests index the record accordingly.
        walls->_walls = {plain, floor};
        cafe->SetActive(true);
    }

    // Makes a surface under the cafe but does not enter it in the manager's list; BuildDecorCafe
    // does that for its own two. With floorLike set the surface accepts texture paints, otherwise
    // only colours.
    PaintableWallScript* Wall(const char* id, bool floorLike) {
        kv::GameObject* go = kv::GameObject::Create(id, cafe);
        go->SetTag(std::string(PaintableWallScript::kTag));
        auto* w = go->AddComponent<PaintableWallScript>();
        w->wallID = id;
        w->wallMesh = go->AddComponent<kv::MeshRenderer>();
        w->isPaintWithTexture = floorLike;
        return w;
    }

    // The song name is a key into the audio manager's list and is not checked here. All discs
    // share one colour, which the reload test looks for on the restored mesh.
    static AudioDiscDataRef Disc(const char* id, const char* songName) {
        auto d = std::make_shared<AudioDiscData>();
        d->_itemID = id;
        d->audioNameToPlay = songName;
        d->discMeshColor = kv::Color(0.2f, 0.4f, 0.9f, 1);
        return d;
    }

    // Reads what was set on the renderer for material 0, the per-object values that painting
    // changes, so two surfaces can differ without having materials of their own.
    static kv::MaterialPropertyBlock Block(const kv::MeshRenderer* r) {
        kv::MaterialPropertyBlock b;
        r->GetPropertyBlock(b, 0);
        return b;
    }
    // Empty when no colour was ever set, which keeps an untouched surface apart from one painted
    // white.
    static std::optional<kv::Color> ColourOf(const PaintableWallScript* w) {
        return Block(w->wallMesh.get()).GetColor(kv::MaterialProperty::Color);
    }
    static kv::TextureRef TextureOf(const PaintableWallScript* w) {
        return Block(w->wallMesh.get()).GetTexture(kv::MaterialProperty::MainTexture);
    }

    // Needs a built cafe to place the can in. The id may be one the registry lacks: the refusal is
    // expected from PaintOn, not from here.
    PaintCanScript* Can(const char* paint) {
        auto* c = Place(can, {0, 0.5f, 0})->GetComponent<PaintCanScript>();
        c->SetPaintID(paint);
        return c;
    }

    // Pictures and paints belong to the fixture, not to the cafe, so a second BuildDecorCafe in
    // the same test uses the same ones and references can be compared across a reload.
    kv::TextureRef pictureA = Picture("a"), pictureB = Picture("b"), cover = Picture("cover"), magic = Picture("m");
    kv::TextureRef tileTexture = Picture("tiles");
    std::shared_ptr<PaintDataItem> red = Paint("paint-red", PaintType::Wall, kv::Color(1, 0, 0, 1));
    std::shared_ptr<PaintDataItem> blue = Paint("paint-blue", PaintType::Wall, kv::Color(0, 0, 1, 1));
    // Members are initialised in the order they are declared, so tileTexture has to stay above
    // this line; below it, the paint would receive an empty reference.
    std::shared_ptr<PaintDataItem> tiles = Paint("floor-tiles", PaintType::Floor, kv::Color::White(), tileTexture);
    kv::AudioClipRef song, jingle;
    BuildItemRef poster, can, disc;
    // These point into the current cafe. Each BuildDecorCafe replaces them, so between LeaveCafe
    // and the next build they must not be used.
    WallManager* walls = nullptr;
    PaintableWallScript *plain = nullptr, *floor = nullptr;
};

// What a can does on each kind of surface: a colour goes on anything, a texture only on a floor,
// and a can whose paint is unknown or already used paints nothing and stays.
TEST_F(Decor, ACanPaintsWhatTakesItsPaintOnceAndIsGone) {
    BuildDecorCafe();
    ASSERT_TRUE(UntilLoaded());
    struct Case {
        const char* paint;
        bool onFloor;
        bool paints;
    };
    // The order matters for the checks after the loop. Row two tints the floor red, row three adds
    // the tiles, and the last row is refused on the floor, so it must end with both the red and
    // the tiles.
    const Case cases[]{{"paint-red", false, true},    {"paint-red", true, true},       {"floor-tiles", true, true},
                       {"floor-tiles", false, false}, {"no-such-paint", false, false}, {"", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paint) + (c.onFloor ? " on the floor" : " on the wall"));
        PaintableWallScript* wall = c.onFloor ? floor : plain;
        // Both ids get a marker no paint uses, so a write to the wrong field shows up. Only the
        // ids are reset; the colour and texture on the mesh build up from case to case.
        wall->appliedColorPaintID = wall->appliedTexturePaintID = "before";
        PaintCanScript* tin = Can(c.paint);
        EXPECT_EQ(tin->PaintOn(*wall), c.paints);
        EXPECT_EQ(tin->gameObject().IsDestroying(), c.paints);
        // Tells which of the two ids should change: paint-red on the wall gives colour "paint-red"
        // and leaves the texture id at "before", floor-tiles on the floor does the reverse.
        const bool texture = std::string_view(c.paint) == "floor-tiles";
        EXPECT_EQ(wall->appliedColorPaintID, c.paints && !texture ? c.paint : "before");
        EXPECT_EQ(wall->appliedTexturePaintID, c.paints && texture ? c.paint : "before");
        if (c.paints) {
            // The can is only marked for destruction and still exists until the frame below, so it
            // must refuse a second use by itself.
            EXPECT_FALSE(tin->PaintOn(*wall));  // used up
        }
        rt.Frame(kFrame);
    }
    // A colour on a textured floor tints it and keeps its texture.
    EXPECT_EQ(TextureOf(floor), tileTexture);
    EXPECT_EQ(ColourOf(floor), red->color);
}

// The walls' paint goes into the save with every surface, and comes back onto the surface of the
// same id; an older save's single id lands as a wall's colour or a floor's texture, and ids that
// name no paint or no wall change nothing.
TEST_F(Decor, WallPaintComesBackAfterASaveAndFromAnOlderSave) {
    BuildDecorCafe();
    ASSERT_TRUE(UntilLoaded());
    Can("paint-blue")->PaintOn(*plain);
    Can("floor-tiles")->PaintOn(*floor);
    gm->SaveAll();
    ASSERT_EQ(record().ListSavedWallPaintData.size(), 2u);
    // The last field is the single id of older saves. A fresh save leaves it unset and fills only
    // the colour or the texture id.
    EXPECT_EQ(record().ListSavedWallPaintData[0], (SavedWallPaintData{"wall-a", "paint-blue", "", std::nullopt}));
    EXPECT_EQ(record().ListSavedWallPaintData[1], (SavedWallPaintData{"floor-a", "", "floor-tiles", std::nullopt}));

    LeaveCafe();
    // The surfaces are new objects with nothing applied, so whatever paint they show after one
    // frame can only have come from the record.
    BuildDecorCafe();
    rt.Frame(kFrame);
    EXPECT_EQ(plain->appliedColorPaintID, "paint-blue");
    EXPECT_EQ(ColourOf(plain), blue->color);
    EXPECT_EQ(floor->appliedTexturePaintID, "floor-tiles");
    EXPECT_EQ(TextureOf(floor), tileTexture);

    LeaveCafe();
    // Has to be set after leaving and before building, since the new cafe reads it on waking. The
    // rows are a surface that does not exist, an old id alone, and an old id beside an unknown
    // colour.
    record().ListSavedWallPaintData = {{"wall-zzz", "paint-red", "", std::nullopt},
                                       {"wall-a", "", "", "paint-red"},
                                       {"floor-a", "no-such-paint", "", "floor-tiles"}};
    BuildDecorCafe();
    rt.Frame(kFrame);
    EXPECT_EQ(plain->appliedColorPaintID, "paint-red");
    EXPECT_EQ(ColourOf(plain), red->color);
    EXPECT_EQ(floor->appliedTexturePaintID, "floor-tiles");
    EXPECT_EQ(floor->appliedColorPaintID, "");  // as configured: the unknown id changed nothing
    EXPECT_FALSE(ColourOf(floor));
    // Loading has used up the old id and left an empty string, so it cannot be applied a second
    // time.
    EXPECT_EQ(record().ListSavedWallPaintData[1].appliedPaintID, "");
    ASSERT_TRUE(UntilLoaded());
    gm->SaveAll();
    // The save is rebuilt from the surfaces that exist: the row for wall-zzz is gone and wall-a
    // has moved from entry 1 to entry 0.
    EXPECT_EQ(record().ListSavedWallPaintData[0], (SavedWallPaintData{"wall-a", "paint-red", "", std::nullopt}));
}

// Posters, cans and discs keep their ids placed and in hand; a special poster saved before it was
// placed comes back under its cover with a new hidden picture, and placing it reveals that once.
TEST_F(Decor, PostersCansAndDiscsKeepTheirIdsAcrossAReload) {
    BuildDecorCafe();
    ASSERT_TRUE(UntilLoaded());
    // poster-b goes first on purpose: the lists must keep the order of placing, and a sorted list
    // would fail.
    Place(poster, {0, 1, 3})->GetComponent<PosterController>()->SetPosterID("poster-b");
    Place(can, {1, 0.2f, 3})->GetComponent<PaintCanScript>()->SetPaintID("paint-blue");
    Place(disc, {2, 0.2f, 3})->GetComponent<AudioDiscScript>()->AssignAudioData("disc-jingle");
    Place(poster, {3, 1, 3})->GetComponent<PosterController>()->SetPosterID("poster-a");
    kv::GameObject* held = kv::Instantiate(poster->Prefab, hand);
    auto* special = held->GetComponent<PosterController>();
    special->SetPosterID(std::string(DataManager::SPECIAL_COVER_ID));
    special->MakeSpecial();
    // Parenting the poster to the hand and listing it in the inventory are separate steps, and the
    // fixture has to do both itself.
    inventory->handItems = {held};
    gm->SaveAll();
    // The held poster is missing from this list, which covers placed ones only; its id travels
    // with the hand object.
    EXPECT_EQ(record().ListPosters, (std::vector<std::string>{"poster-b", "poster-a"}));
    EXPECT_EQ(record().ListPaintCans, (std::vector<std::string>{"paint-blue"}));
    EXPECT_EQ(record().ListAudioDisc, (std::vector<std::string>{"disc-jingle"}));
    EXPECT_EQ(record().KaveloHandObjects[0]->SpecialID, DataManager::SPECIAL_COVER_ID);

    // A copy, not a reference, so the second cafe loads exactly what was saved whatever happens to
    // the live record on leaving.
    const PlayerSaveData saved = record();
    LeaveCafe();
    SaveLoadDataManager::Instance()->SetPlayerSaveData(saved);
    BuildDecorCafe();
    rt.Frame(kFrame);
    auto* back = hand->children().at(0)->gameObject().GetComponent<PosterController>();
    EXPECT_EQ(back->PosterID(), DataManager::SPECIAL_COVER_ID);
    EXPECT_TRUE(back->IsSpecial());
    // Which painting is drawn is left open, so either one passes.
    EXPECT_TRUE(back->SpecialPosterID() == "magic-1" || back->SpecialPosterID() == "magic-2");
    back->Placed();
    EXPECT_FALSE(back->IsSpecial());
    const std::string revealed = back->PosterID();
    EXPECT_EQ(revealed, back->SpecialPosterID());
    // The second call must not draw again or go back to the cover: the poster is no longer
    // special.
    back->Placed();
    EXPECT_EQ(back->PosterID(), revealed);

    // The held item was back after one frame, but placed items are only counted once loading has
    // finished.
    ASSERT_TRUE(UntilLoaded());
    std::vector<std::string> posters, paints, discs;
    for (kv::Transform* t : items->children()) {
        if (auto* p = t->gameObject().GetComponent<PosterController>()) posters.push_back(p->PosterID());
        if (auto* c = t->gameObject().GetComponent<PaintCanScript>()) paints.push_back(c->PaintID());
        if (auto* d = t->gameObject().GetComponent<AudioDiscScript>()) {
            discs.push_back(d->AudioID());
            // The record holds only the disc's id, so the right colour shows that the disc's data
            // was looked up and applied again.
            EXPECT_EQ(Block(d->discMesh.get()).GetColor(kv::MaterialProperty::Color), kv::Color(0.2f, 0.4f, 0.9f, 1));
        }
    }
    EXPECT_EQ(posters, (std::vector<std::string>{"poster-b", "poster-a"}));
    EXPECT_EQ(paints, (std::vector<std::string>{"paint-blue"}));
    EXPECT_EQ(discs, (std::vector<std::string>{"disc-jingle"}));
    EXPECT_EQ(Logged(kv::LogLevel::Warning, "Jumlah objek"), 0);
}

// The jukebox takes every disc dropped into it: a song becomes the music, a sound pauses it, and a
// disc whose song is missing is taken silently. Whatever is not a disc is left alone.
TEST_F(Decor, TheJukeboxPlaysWhatItTakesAndTakesOnlyDiscs) {
    BuildDecorCafe();
    ASSERT_TRUE(UntilLoaded());
    kv::GameObject* box = kv::GameObject::Create("Jukebox", cafe);
    box->AddComponent<kv::BoxCollider>()->isTrigger = true;
    auto* jukebox = box->AddComponent<JukeboxScript>();
    AudioManager* audio = AudioManager::Instance();
    // Calls the trigger handler directly, so no physics step is involved. The id is assigned first
    // because the jukebox reads it inside that call, and the returned disc must be checked before
    // the next frame removes it.
    auto drop = [&](const char* id) {
        kv::GameObject* d = Place(disc, {5, 0.2f, 5});
        d->GetComponent<AudioDiscScript>()->AssignAudioData(id);
        jukebox->OnTriggerEnter(*d->GetComponent<kv::Collider>());
        return d;
    };
    EXPECT_TRUE(drop("disc-music")->IsDestroying());
    Play(1);
    EXPECT_EQ(audio->AudioSourceBGM()->clip, song);
    EXPECT_TRUE(drop("disc-jingle")->IsDestroying());
    // Read with no frame in between, so the pause has to be requested within the trigger call
    // itself.
    EXPECT_TRUE(audio->isPausingBGM());
    EXPECT_TRUE(drop("disc-silent")->IsDestroying());

    kv::GameObject* chairLike = Place(can, {5, 0.2f, 5});  // a can carries no disc flag
    jukebox->OnTriggerEnter(*chairLike->GetComponent<kv::Collider>());
    EXPECT_FALSE(chairLike->IsDestroying());
}

// Colour on one of the neighbours' four walls counts for the painting quest every time; paint on
// any other wall, or a texture, counts nothing.
TEST_F(Decor, ColourOnAQuestWallCountsForTheQuestEveryTime) {
    QuestManager* quests = QuestManager::Instance();
    QuestNPC quest;
    quest.QuestID = std::string(QuestIds::QUEST_STORY_3_ID);
    // Two steps count in this test, so a maximum of 4 keeps the quest from completing and the
    // progress can be read as a plain count.
    quest.MaxProgress = 4;
    quests->questNPCs = {quest};
    record().QuestDatas = {{quest.QuestID, -1, false}};  // the cafe's hub hands the record's list to the book
    BuildDecorCafe();
    ASSERT_TRUE(UntilLoaded());
    quests->StartQuest(quest.QuestID);
    // Made after the cafe woke and not in the manager's list, so the quest has to recognise it by
    // its id alone.
    PaintableWallScript* questWall = Wall("wall-kiri-quest", false);
    Can("paint-red")->PaintOn(*questWall);
    Can("paint-blue")->PaintOn(*questWall);
    Can("paint-red")->PaintOn(*plain);
    Can("floor-tiles")->PaintOn(*questWall);
    const QuestData* progress = quests->GetQuestData(quest.QuestID);
    ASSERT_NE(progress, nullptr);
    // Red and blue on the quest wall count one each; red on wall-a and the tiles add nothing.
    // Ending at 2 also means that starting the quest took its progress from -1 to 0.
    EXPECT_EQ(progress->CurrentProgress, 2);
}

}  // namespace
}  // namespace kav::testing
