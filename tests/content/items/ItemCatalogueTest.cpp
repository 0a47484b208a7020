/*
 * Checks the shipped item catalogue as a whole: that entries, templates, ghosts and shop records
 * agree with one another, that the sets are complete, that prices climb by grade and that icons
 * get drawn. Each test registers the content into the fixture's own runtime and then walks
 * ItemCatalogue(), so an added item is covered without a new test. Items are told apart by kind,
 * by their theme bit and by the console flag, and the expected counts are built from those three.
 * Adding or removing an item means changing the totals here as well.
 */
#include "content/Content.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/GameLayers.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/ControllerHandPosition.hpp"
#include "game/cafe/MonitorScreenScript.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <map>

using namespace kav;
using namespace kav::content;

namespace {

// Masks the theme bits out of an item's flag word, whose other bits may carry more than the theme.
// It is signed like the word itself, since one of the four themes uses the sign bit.
constexpr std::int32_t kThemes =
    static_cast<std::int32_t>(EntityEnum::NormalPCSet) | static_cast<std::int32_t>(EntityEnum::AlienPCSet) |
    static_cast<std::int32_t>(EntityEnum::GoldPCSet) | static_cast<std::int32_t>(EntityEnum::PelitoPCSet);

// The test reads this with at(), which throws for a kind that isn't listed, so a new ItemKind
// needs its row here.
const std::map<ItemKind, std::string> kTags{{ItemKind::Table, "Table"},        {ItemKind::Chair, "Chair"},
                                            {ItemKind::Monitor, "Monitor"},    {ItemKind::Tower, "Tower"},
                                            {ItemKind::Keyboard, "Keyboard"},  {ItemKind::Mouse, "Mouse"},
                                            {ItemKind::Decoration, "Pickable"}};

// Gives each test a fresh runtime and gathers the error messages logged through it, so that a test
// can also fail on trouble that no return value shows.
class ItemCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lower log levels are dropped. The sink holds a pointer to the fixture, so it must not be
        // called once the fixture's members are gone.
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
    }
    kv::Runtime rt{3};
    std::vector<std::string> errors;
};

// What the hand, the placer, the seat and the shop find on each item's template and ghost.
TEST_F(ItemCatalogueTest, EveryItemHasItsTemplateGhostNamesPriceAndFlags) {
    ASSERT_TRUE(RegisterContent(rt));
    ASSERT_FALSE(ItemCatalogue().empty());
    for (const CatalogueItem& c : ItemCatalogue()) {
        const BuildItem& b = *c.build;
        SCOPED_TRACE(b.assetName);
        EXPECT_TRUE(b.isValid());
        EXPECT_EQ(rt.resources().LoadTemplate("Items/" + b.assetName), b.Prefab);
        EXPECT_EQ(rt.resources().LoadTemplate("Ghosts/" + b.assetName), b.ghostCache);
        EXPECT_FALSE(b.itemNameEn.empty() || b.itemNameId.empty());
        ASSERT_NE(c.shop, nullptr);
        EXPECT_EQ(c.shop->ItemID(), b.assetName);
        EXPECT_GT(c.shop->Price(), 0);
        EXPECT_EQ(c.shop->ItemPrefab, b.Prefab);
        EXPECT_EQ(c.shop->Icon(), b.UiPicture);
        EXPECT_FALSE(c.tab.empty());
        // Comparing addresses also catches a repeated id: the lookup returns a single entry for
        // it, so the other entry with that id would fail here.
        EXPECT_EQ(FindCatalogueItem(b.assetName), &c);

        kv::GameObject* item = kv::Instantiate(b.Prefab, {0, 5, 0}, kv::math::Identity());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->layer(), layer::Pickables);
        EXPECT_EQ(item->tag(), kTags.at(c.kind)) << "the hand picks it up, a seat knows its kind by it";
        auto* pick = item->GetComponent<PickablesScript>();
        ASSERT_NE(pick, nullptr);
        // The object in the world must point back to the very records of the catalogue, not to
        // equal copies, as both sides are compared as pointers.
        EXPECT_EQ(pick->itemToPlace, c.build);
        EXPECT_EQ(pick->Shopitem, c.shop);
        EXPECT_NE(item->GetComponent<kv::Rigidbody>(), nullptr);
        auto* flag = item->GetComponent<EntityEnumFlag>();
        ASSERT_NE(flag, nullptr);
        // What is left is 0 for no theme, or one bit per theme the item claims.
        const std::int32_t theme = flag->EntityEnum() & kThemes;
        if (c.kind == ItemKind::Decoration) {
            EXPECT_EQ(theme, 0) << "a decoration is no seat's part";
            EXPECT_FALSE(flag->Has(EntityEnum2::ConsolePart));
        } else {
            // Pelito's bit is the sign bit: count bits unsigned.
            EXPECT_TRUE(std::has_single_bit(static_cast<std::uint32_t>(theme))) << "a seat part has exactly one theme";
        }
        if (c.kind == ItemKind::Table) {
            auto* seat = item->GetComponentInChildren<ComputerSetScript>(true);
            ASSERT_NE(seat, nullptr) << "every table carries a seat";
            // The seat and the table's flag word each say whether this is a console set, and the
            // two must not drift apart.
            EXPECT_EQ(seat->isConsoleSet, flag->Has(EntityEnum2::ConsolePart));
        }
        if (c.kind == ItemKind::Monitor) {
            auto* screen = item->GetComponent<MonitorScreenScript>();
            ASSERT_NE(screen, nullptr) << "a monitor shows its seat's wallpapers";
            ASSERT_TRUE(screen->mesh && !screen->screenMatIdx.empty());
            // The cast also catches a negative index, which turns into a huge unsigned value and
            // fails the comparison.
            EXPECT_LT(std::size_t(screen->screenMatIdx[0]), screen->mesh->sharedMaterials.size());
        }
        // Comparing two truth values tests both directions: a console keyboard without the pose
        // fails, and so does any other item that has one.
        EXPECT_EQ(item->GetComponent<ControllerHandPosition>() != nullptr,
                  c.kind == ItemKind::Keyboard && flag->Has(EntityEnum2::ConsolePart))
            << "a controller, and only it, has its pose in a customer's hand";
        if (c.kind == ItemKind::Chair) {
            for (const char* anchor : {"SitPosition", "BocahSMPSitPosition", "BocahPos1", "BocahPos2"})
                EXPECT_NE(item->transform().Find(anchor), nullptr) << anchor;
        }

        kv::GameObject* ghost = kv::Instantiate(b.ghostCache, {0, 5, 0}, kv::math::Identity());
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->GetComponentInChildren<kv::Rigidbody>(true), nullptr) << "a ghost has no body";
        std::vector<kv::Collider*> colliders;
        ghost->GetComponentsInChildren(colliders, true);
        EXPECT_FALSE(colliders.empty());
        // A trigger reports what it touches without pushing it, so a ghost can overlap things
        // while it is being placed.
        for (kv::Collider* col : colliders) EXPECT_TRUE(col->isTrigger);
        kv::Destroy(item);
        kv::Destroy(ghost);
        // The next item and ghost are made at the same spot, so a frame is run after Destroy
        // before the loop goes on.
        rt.Frame(1.0f / 60.0f);
    }
    // The streamed message is evaluated just when the check fails, so front() isn't reached with
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every set a seat can be built of is complete: three grades of the six PC parts, the console
// sets of five parts (no mouse), the themed sets, and eighteen decorations.
TEST_F(ItemCatalogueTest, EverySetIsComplete) {
    ASSERT_TRUE(RegisterContent(rt));
    using Family = std::pair<std::int32_t, bool>;  // theme bit, console
    // Counts parts per family and kind. A PC set and a console set of the same theme are separate
    // families, because the console flag is part of the key.
    std::map<Family, std::map<ItemKind, int>> found;
    int decorations = 0;
    for (const CatalogueItem& c : ItemCatalogue()) {
        // Builds straight from the template, as the flags sit on a component of the built object
        // and not in the catalogue entry.
        kv::GameObject* item = c.build->Prefab->build();
        const auto* flag = item->GetComponent<EntityEnumFlag>();
        // Decorations carry no theme bit, so counting them in the map would add a family {0,
        // false} that the expected table doesn't have.
        if (c.kind == ItemKind::Decoration)
            ++decorations;
        else
            ++found[{flag->EntityEnum() & kThemes, flag->Has(EntityEnum2::ConsolePart)}][c.kind];
        // Removed at once, so that the whole catalogue never stands in the runtime together.
        rt.DestroyImmediate(item);
    }
    const std::map<ItemKind, int> pc{{ItemKind::Table, 1},    {ItemKind::Chair, 1}, {ItemKind::Monitor, 1},
                                     {ItemKind::Keyboard, 1}, {ItemKind::Tower, 1}, {ItemKind::Mouse, 1}};
    std::map<ItemKind, int> grades = pc, console = pc;
    // Both maps start as one of each PC part. Grades then raises all six counts to 3, and console
    // loses its mouse, which leaves five.
    for (auto& part : grades) part.second = 3;
    console.erase(ItemKind::Mouse);
    const auto theme = [](EntityEnum e) { return static_cast<std::int32_t>(e); };
    const std::map<Family, std::map<ItemKind, int>> expected{
        {{theme(EntityEnum::NormalPCSet), false}, grades}, {{theme(EntityEnum::NormalPCSet), true}, console},
        {{theme(EntityEnum::AlienPCSet), false}, pc},      {{theme(EntityEnum::GoldPCSet), false}, pc},
        {{theme(EntityEnum::PelitoPCSet), false}, pc},     {{theme(EntityEnum::PelitoPCSet), true}, console}};
    // Map equality works both ways: a missing part, a part too many and a family nobody listed all
    // fail.
    EXPECT_EQ(found, expected);
    // The shop's eighteen, what is sold in town, the cell's toilet, the staff's six and chapter 1's six.
    EXPECT_EQ(decorations, 39);
    // Seat parts make 18 + 5 + 6 + 6 + 6 + 5 = 46, and with the 39 decorations that is 85.
    EXPECT_EQ(ItemCatalogue().size(), 85u);
}

// The shop computer's part tabs hold three grades, each dearer and earning more than the last,
// and the cheapest seat leaves a new player money in hand.
TEST_F(ItemCatalogueTest, GradesClimbAndTheFirstSeatIsAffordable) {
    ASSERT_TRUE(RegisterContent(rt));
    // The tab names are data that the catalogue must match exactly. A misspelt tab there shows up
    // below as a count other than three.
    const std::map<ItemKind, const char*> tabs{{ItemKind::Table, "Meja"},        {ItemKind::Chair, "Bangku"},
                                               {ItemKind::Tower, "Casing"},      {ItemKind::Monitor, "Monitor"},
                                               {ItemKind::Keyboard, "Keyboard"}, {ItemKind::Mouse, "Mouse"}};
    float firstSeat = 0;
    for (const auto& [kind, tab] : tabs) {
        SCOPED_TRACE(tab);
        std::vector<const ShopItemPC*> grades;
        // The grades are gathered in catalogue order and not sorted, so the catalogue itself must
        // list each tab from the cheapest up.
        for (const CatalogueItem& c : ItemCatalogue())
            if (c.tab == tab) {
                EXPECT_EQ(c.kind, kind);
                grades.push_back(c.shop.get());
            }
        ASSERT_EQ(grades.size(), 3u);
        // Starts at 1 because each grade is compared with the one before it. An equal price, bonus
        // or WP fails too.
        for (std::size_t i = 1; i < grades.size(); ++i) {
            EXPECT_GT(grades[i]->Price(), grades[i - 1]->Price());
            EXPECT_GT(grades[i]->Bonus(), grades[i - 1]->Bonus());
            EXPECT_GT(grades[i]->WP(), grades[i - 1]->WP());
        }
        // The climbing check above makes the first grade the cheapest of its tab, so the sum is
        // the lowest price of a full six-part seat.
        firstSeat += grades[0]->Price();
    }
    // Both ends are checked, so a seat that became far too cheap fails as well as one that became
    // too dear.
    EXPECT_LE(firstSeat, 700000.0f);
    EXPECT_GE(firstSeat, 400000.0f);
}

// With drawing, each item's picture (held by its definition and its shop record alike) is its
// model's icon once the first frame is done.
TEST_F(ItemCatalogueTest, IconsAreDrawnFromTheModels) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    std::string error;
    auto gl = kv::HeadlessGl::Create(64, 64, &error);
    // A machine that can't give a GL context skips this test instead of failing it.
    if (!gl) GTEST_SKIP() << "no GL: " << error;
    ASSERT_TRUE(rt.Service<kv::RenderSystem>().Initialize(&error)) << error;
    ASSERT_TRUE(RegisterContent(rt));
    // The pictures are looked at after this frame, since they aren't promised to be finished
    // before it.
    rt.Frame(1.0f / 60.0f);
    for (const CatalogueItem& c : ItemCatalogue()) {
        SCOPED_TRACE(c.build->assetName);
        const kv::SpriteRef& icon = c.build->UiPicture;
        ASSERT_TRUE(icon && icon->texture);
        const kv::Image& img = icon->texture->image();
        ASSERT_GT(img.width, 0);
        int opaque = 0;
        // Counts pixels with alpha above 200, which leaves out soft edges. A picture of 128 by 128
        // needs more than 16384 / 30 = 546 of them, so a blank or nearly empty icon fails.
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) opaque += img.at(x, y)[3] > 200;
        EXPECT_GT(opaque, img.width * img.height / 30) << "the model shows in its icon";
        EXPECT_EQ(img.at(0, 0)[3], 0) << "on a clear background";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
