// The building demo's companions of the placer: the menu and its selector, the remover's aim and
// outline, and the demo walker's pitch.
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/BuilderUI.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/building/ObjectRemover.hpp"
#include "game/building/ObjectSelector.hpp"
#include "game/building/PlayerController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kav;

namespace {

// The fixed step used throughout, so results do not depend on how fast the test runs.
constexpr float kFrame = 1.0f / 60.0f;

// Makes an item whose mesh is the eight corners of a box, 0.4 on each side and standing on y = 0.
// The bits of i choose the side on each axis: i = 5 has bits 0 and 2 set and gives (0.2, 0, 0.2).
// There are no triangles, as the bounds need nothing but the corners.
BuildItemRef Item(const std::string& name) {
    auto item = std::make_shared<BuildItem>();
    item->assetName = item->Name = name;
    auto mesh = std::make_shared<kv::Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({{i & 1 ? 0.2f : -0.2f, i & 2 ? 0.4f : 0.0f, i & 4 ? 0.2f : -0.2f}});
    mesh->RecalculateBounds();
    // The mesh is captured by value, so the shared pointer stays alive for as long as a template
    // holds this function. The object is returned inactive.
    auto model = [mesh] {
        kv::GameObject* go = kv::GameObject::Create("Model", nullptr, false);
        go->AddComponent<kv::MeshFilter>()->mesh = mesh;
        go->AddComponent<kv::MeshRenderer>()->sharedMaterials = {std::make_shared<kv::Material>()};
        auto* trigger = go->AddComponent<kv::BoxCollider>();
        trigger->isTrigger = true;
        return go;
    };
    // The item and its ghost are separate templates built by the same function, so they have the
    // same shape and share one mesh.
    item->Prefab = kv::MakeTemplate("Items/" + name, model);
    item->ghostCache = kv::MakeTemplate("Ghosts/" + name, model);
    return item;
}

// A 500-unit-wide menu of three item buttons on a grid with spacing 10 and padding 5 and 5, and a
// view carrying the placer, the selector and the remover; a crate and a tagged wall ahead of it.
class BuildMenu : public ::testing::Test {
protected:
    // Templates and items come first, then the view that refers to them, then the objects to aim
    // at. One frame runs before the menu is looked up, as the selector makes that menu from its
    // prefab.
    void SetUp() override {
        rt.MakeCurrent();
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        rt.layers().Define(9, "ObjectGhost");
        auto button = kv::MakeTemplate("Menu/Button", [] {
            kv::GameObject* go = kv::GameObject::Create("Button", nullptr, false);
            go->AddComponent<kv::ui::RectTransform>();
            auto* ui = go->AddComponent<BuilderObjectUI>();
            ui->btn = go->AddComponent<kv::ui::Button>();
            ui->borderImg = go->AddComponent<kv::ui::Image>();
            return go;
        });
        // Captures the button template by value, so the menu template keeps it alive after this
        // method returns.
        menuTemplate = kv::MakeTemplate("Menu", [button] {
            kv::GameObject* root = kv::GameObject::Create("Menu", nullptr, false);
            root->AddComponent<kv::ui::RectTransform>();
            root->AddComponent<kv::ui::Canvas>();
            kv::GameObject* go = kv::GameObject::Create("Panel", root);
            // This width and the grid's padding and spacing below decide the cell size that the
            // first test expects.
            go->AddComponent<kv::ui::RectTransform>()->sizeDelta = {500, 300};
            go->AddComponent<kv::ui::CanvasGroup>();
            auto* ui = go->AddComponent<BuilderUI>();
            kv::GameObject* buttons = kv::GameObject::Create("Buttons", go);
            ui->ButtonsParent = buttons->AddComponent<kv::ui::RectTransform>();
            auto* grid = buttons->AddComponent<kv::ui::GridLayoutGroup>();
            grid->spacing = {10, 10};
            grid->padding = {5, 5, 0, 0};
            ui->objPrefab = button;
            return root;
        });
        auto list = std::make_shared<BuildItemContainer>();
        list->items = {Item("Chair"), Item("Desk"), Item("Plant")};
        items = list;

        // The view stays inactive while its components are wired together, so none of them becomes
        // active with a missing camera, list or prefab.
        kv::GameObject* view = kv::GameObject::Create("View", nullptr, false);
        auto* cam = view->AddComponent<kv::Camera>();
        placer = view->AddComponent<ObjectPlacer>();
        placer->cam = cam;
        placer->placeInScreenCenter = true;
        // One material serves both states, so a ghost's material cannot tell a test whether the
        // spot is free.
        placer->placeableMat = placer->unplaceableMat = std::make_shared<kv::Material>();
        selector = view->AddComponent<ObjectSelector>();
        selector->buildObjectList = items;
        selector->BuilderMenuPrefab = menuTemplate;
        remover = view->AddComponent<ObjectRemover>();
        remover->cam = cam;
        // Placer and remover both aim from the middle of the screen, so a test aims by turning the
        // view and needs no mouse.
        remover->removeInScreenCenter = true;
        remover->hitLayers = kv::LayerMask::All();
        remover->ignoredTags = {"Wall"};
        view->SetActive(true);
        // The crate is straight ahead and the wall 4 to the side, far enough apart that aiming at
        // one does not hit the other.
        crate = Solid("Crate", {0, 0, 3});
        wall = Solid("Wall", {4, 0, 3});
        wall->SetTag("Wall");
        rt.Frame(kFrame);
        menu = selector->menu()->GetComponentInChildren<BuilderUI>();
    }
    // Each solid gets a material of its own. With a shared one, outlining the crate would mark the
    // wall as outlined too.
    kv::GameObject* Solid(const char* name, kv::Vector3 at) {
        kv::GameObject* go = kv::GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<kv::BoxCollider>();
        auto* r = go->AddComponent<kv::MeshRenderer>();
        r->sharedMaterials = {std::make_shared<kv::Material>()};
        go->AddComponent<kv::MeshFilter>();
        return go;
    }
    // The camera, placer and remover sit on one object, so turning the placer's transform turns
    // them all. The frame afterwards lets the remover see what is now in front of it.
    void AimAt(kv::Vector3 target) {
        placer->transform().LookAt(target);
        rt.Frame(kFrame);
    }
    bool Outlined(kv::GameObject* go) { return go->GetComponent<kv::MeshRenderer>()->sharedMaterials[0]->outline; }
    // Collected anew on each call, in the order of the item list, so that index 0 is the first
    // item.
    std::vector<BuilderObjectUI*> Buttons() {
        std::vector<BuilderObjectUI*> out;
        menu->ButtonsParent->gameObject().GetComponentsInChildren(out, true);
        return out;
    }

    // Declared before the templates and items, so it is destroyed after them.
    kv::Runtime rt{5};
    kv::TemplateRef menuTemplate;
    std::shared_ptr<const BuildItemContainer> items;
    ObjectPlacer* placer = nullptr;
    ObjectSelector* selector = nullptr;
    ObjectRemover* remover = nullptr;
    BuilderUI* menu = nullptr;
    kv::GameObject *crate = nullptr, *wall = nullptr;
    std::vector<std::string> errors;
};

TEST_F(BuildMenu, TheMenuListsTheItemsInSquareCellsAndHandsTheFirstToThePlacer) {
    ASSERT_NE(menu, nullptr);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto* grid = menu->ButtonsParent->GetComponent<kv::ui::GridLayoutGroup>();
    // Five cells of 88 take 440 of the 500 units. The 60 left over equal the padding of 5 + 5 and
    // five spacings of 10.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 88);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 88);
    ASSERT_EQ(Buttons().size(), 3u);
    // No click has happened yet: the menu marks its first button and the placer receives the same
    // item by itself.
    EXPECT_EQ(menu->selectedObject.get(), Buttons()[0]);
    EXPECT_EQ(placer->objectToPlace, items->items[0]);
    EXPECT_EQ(menu->cv->alpha, 0) << "hidden until opened";
}

TEST_F(BuildMenu, AnIndexOutsideTheListIsRefusedAndAClickSelectsAndCollapsesInTurn) {
    std::vector<int> picked;
    selector->OnItemSelect.Add([&](int i) { picked.push_back(i); });
    // These are the nearest indices on either side of the valid range 0 to 2. Each must log one
    // error, leave the placer's item alone and raise no selection event.
    for (int bad : {-1, 3}) selector->UseItem(bad);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "No item for index: -1");
    EXPECT_EQ(errors[1], "No item for index: 3");
    EXPECT_EQ(placer->objectToPlace, items->items[0]);
    EXPECT_TRUE(picked.empty());

    selector->Toggle(true);
    EXPECT_EQ(menu->cv->alpha, 1);
    EXPECT_FALSE(menu->isCollapsed());
    menu->collapseAfterSelect = true;
    // The same button is clicked three times. Each click flips the menu between collapsed and
    // expanded, and each still raises the selection event although the item is already chosen.
    for (bool collapsed : {true, false, true}) {
        // Invoking the event directly skips the pointer, so the button's place on the screen plays
        // no part.
        Buttons()[2]->btn->onClick.Invoke();
        EXPECT_EQ(menu->isCollapsed(), collapsed);
    }
    EXPECT_EQ(placer->objectToPlace, items->items[2]);
    EXPECT_EQ(picked, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(menu->selectedObject.get(), Buttons()[2]);
}

TEST_F(BuildMenu, TheRemoverOutlinesWhatItAimsAtKeepsItPastIgnoredTagsAndDeletesOnlyASelection) {
    selector->Toggle(true);
    ASSERT_TRUE(placer->CanPlace());
    // Turning the remover on closes both rivals, the ghost and the menu. The end of this test
    // checks the opposite direction.
    remover->Activate(true);
    EXPECT_FALSE(placer->CanPlace()) << "switching the remover on puts the ghost away";
    EXPECT_FALSE(selector->isOpen);

    remover->deleteSelectedObject();  // nothing selected: nothing happens
    AimAt(crate->transform().position());
    EXPECT_EQ(remover->selected_object.get(), crate);
    EXPECT_TRUE(Outlined(crate));
    // The wall is hit but carries an ignored tag, so the crate stays selected and outlined. Aiming
    // at empty space below is different: it clears both the selection and the outline.
    AimAt(wall->transform().position());
    EXPECT_EQ(remover->selected_object.get(), crate) << "an ignored tag keeps the last selection";
    EXPECT_TRUE(Outlined(crate));
    AimAt({-4, 0, 3});  // nothing there
    EXPECT_EQ(remover->selected_object.get(), nullptr);
    EXPECT_FALSE(Outlined(crate));

    // The miss has just cleared the selection, so the crate must be aimed at again before it can
    // be deleted.
    AimAt(crate->transform().position());
    // The reference turns false once the object is destroyed, which makes it possible to test for
    // that. The plain crate pointer must not be used after the frame below.
    kv::Ref<kv::GameObject> gone = crate;
    remover->deleteSelectedObject();
    rt.Frame(kFrame);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(errors.empty()) << errors.front();

    placer->Toggle(true);
    EXPECT_FALSE(remover->isEnabled) << "a fresh ghost switches the remover off";
}

// Pitch p (0..360) turned by v, kept within 20 degrees of level; beyond that band, level again.
TEST(BuildDemoWalker, ThePitchStaysWithinTheCameraAngle) {
    struct Case {
        float p, v, want;
    };
    // 15 + 10 = 25 is cut to 20, and so is a start of 21 with no turn. Going below level wraps
    // round: 5 - 10 becomes 355, while 345 - 10 = 335 is held at 340, the lower limit. 350 + 15 =
    // 365 comes back as 5. Starts of 90 and 200 lie far outside the band and give 0.
    for (const Case& c : {Case{0, 5, 5}, Case{15, 10, 20}, Case{21, 0, 20}, Case{5, -10, 355}, Case{345, -10, 340},
                          Case{350, 15, 5}, Case{90, 1, 0}, Case{200, 0, 0}})
        EXPECT_FLOAT_EQ(PlayerController::Pitch(c.p, c.v, 20), c.want) << c.p << " by " << c.v;
}

}  // namespace
