// The building demo, for developers: the town without its rules, a walking camera that opens a
// build menu of the catalogue's items, places them with the mouse and removes them again, under
// the developer overlay's buttons.
#include "content/places/BuildDemoScene.hpp"

#include "content/building/GhostLook.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetScene.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "game/building/BuilderUI.hpp"
#include "game/building/ExternalCalls.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/building/ObjectRemover.hpp"
#include "game/building/ObjectSelector.hpp"
#include "game/building/PlayerController.hpp"
#include "game/core/SceneChanger.hpp"

#include <memory>

namespace kav::content {

namespace {

using kv::LayerMask;

constexpr float kMenuWidth = 620;
// Caps the list made by Items; the six is also the column count set in Menu.
constexpr int kMenuItems = 18;  // three rows of six

// Mouse 0 places a copy of the chosen item where its ghost stands, mouse 1 turns the ghost a
// quarter; Escape goes back to the cafe.
class BuildDemoHands : public kv::Component {
public:
    kv::Ref<ObjectPlacer> placer;
    kv::Ref<ObjectRemover> remover;

    void Update() override {
        const kv::Input& in = runtime().Service<kv::Input>();
        if (in.GetKeyDown(kv::Key::Escape)) {
            // The changer is looked up on this same object, where Builder puts it. Returning
            // afterwards keeps a click in the same frame from placing anything on the way out.
            if (auto* changer = GetComponent<SceneChanger>()) changer->ChangeScene();
            return;
        }
        ObjectPlacer* p = placer.get();
        // The mouse does nothing here while the remover is switched on, so one click cannot both
        // place and remove. A missing remover does not stop placing.
        if (!p || !p->CanPlace() || (remover && remover->isEnabled)) return;
        // Comes before the checks on the spot, so the ghost can be turned even where it could not
        // be placed.
        if (in.GetKeyDown(kv::Key::Mouse1)) p->SnapRotate();
        if (!in.GetKeyDown(kv::Key::Mouse0) || !p->mouseIsNotOnUI) return;
        // The copy is made after these checks, so a refused click leaves no stray object behind.
        if (p->isGhostColliding || !p->isOnSurface || !p->objectToPlace || !p->ghost()) return;
        kv::GameObject* copy = kv::Instantiate(p->objectToPlace->Prefab);
        // The copy is lent to the placer through heldObj for this one call and the slot is emptied
        // again, so the next click starts from a fresh copy of the prefab.
        p->heldObj = copy;
        p->PlaceGhostObject();
        p->heldObj = nullptr;
    }
};

// An item's button: its frame lights up when selected, over it the face, the icon and the name.
kv::TemplateRef MenuButton() {
    return kv::MakeTemplate("BuildDemo/MenuButton", [] {
        // Created inactive, so that its components do not wake while they are still being wired
        // up.
        kv::GameObject* go = kv::GameObject::Create("ItemButton", nullptr, false);
        go->AddComponent<kv::ui::RectTransform>();
        auto* frame = go->AddComponent<kv::ui::Image>();
        frame->sprite = kv::ui::RoundedPanelSprite(12);
        auto* ui = go->AddComponent<BuilderObjectUI>();
        ui->btn = go->AddComponent<kv::ui::Button>();
        ui->selectColor = theme::UiColors().primary;
        ui->notSelectColor = theme::UiColors().panelBorder;
        ui->borderImg = frame;
        kv::GameObject* faceObject = kv::GameObject::Create("Face", go);
        auto* box = faceObject->AddComponent<kv::ui::RectTransform>();
        box->anchorMin = {0, 0};
        box->anchorMax = {1, 1};
        // Stretched over the whole button but eight units smaller each way, the face leaves a rim
        // of the frame visible, and that rim carries the selection colour.
        box->sizeDelta = {-8, -8};
        auto* face = faceObject->AddComponent<kv::ui::Image>();
        face->sprite = kv::ui::RoundedPanelSprite(10);
        face->color = theme::UiColors().panel;
        // The face covers most of the button, so it lets the pointer through to the frame image,
        // which sits on the same object as the Button.
        face->raycastTarget = false;
        kv::GameObject* icon = theme::Picture(go, "Icon", nullptr, {{0.5f, 1}, {0, -6}, {58, 52}});
        ui->itemImage = icon->GetComponent<kv::ui::Image>();
        ui->itemName = theme::Label(go, "Name", "", {{0.5f, 0}, {0, 5}, {84, 24}}, theme::TextRole::Small,
                                    kv::ui::TextAnchor::MiddleCenter);
        return go;
    });
}

kv::TemplateRef Menu() {
    return kv::MakeTemplate("BuildDemo/Menu", [] {
        kv::ui::Canvas* canvas = theme::MakeScreenCanvas("BuildMenu", 10);
        kv::GameObject* root = &canvas->gameObject();
        // Switched off before the menu's components are added, so they do not wake before the
        // fields below are set.
        root->SetActive(false);
        kv::GameObject* panel = theme::Panel(root, "Menu", {{0, 0}, {16, 16}, {kMenuWidth, 370}});
        panel->AddComponent<kv::ui::CanvasGroup>();
        auto* ui = panel->AddComponent<BuilderUI>();
        ui->objPrefab = MenuButton();
        theme::TitleBar(panel, "Build", 48);
        kv::ui::Button* collapse = theme::SecondaryButton(panel, "Collapse", "<<", {{1, 1}, {-10, -6}, {64, 36}});
        ui->CollapseMenuButtonText = collapse->gameObject().GetComponentInChildren<kv::ui::Text>();
        collapse->onClick.Add(ui, [ui] { ui->CollapseMenu(); });
        kv::GameObject* buttons = kv::GameObject::Create("Items", panel);
        // With padding and gaps of 8, six columns get (620 - 16 - 40) / 6 = 94 units each, enough
        // for the 84-unit name labels. The 310 of height and the 6 below it fit under the 48-unit
        // title bar in the panel's 370.
        buttons->AddComponent<kv::ui::RectTransform>()->Place({0.5f, 0}, {0, 6}, {kMenuWidth, 310});
        auto* grid = buttons->AddComponent<kv::ui::GridLayoutGroup>();
        grid->spacing = {8, 8};
        grid->padding = {8, 8, 8, 8};
        ui->ButtonsParent = buttons->GetComponent<kv::ui::RectTransform>();
        ui->columns = 6;
        // The menu stays open after a choice, so several items can be tried in a row.
        ui->collapseAfterSelect = false;
        return root;
    });
}

// Takes items from the front of the catalogue in its own order, up to the menu's limit; a shorter
// catalogue simply gives a shorter list.
std::shared_ptr<BuildItemContainer> Items() {
    auto list = std::make_shared<BuildItemContainer>();
    for (const CatalogueItem& item : ItemCatalogue()) {
        if (int(list->items.size()) == kMenuItems) break;
        list->items.push_back(item.build);
    }
    return list;
}

void Builder(const Spot& start) {
    // The body is created inactive and switched on in the last line, so that its components first
    // wake with their cameras, layers and references to each other already set.
    kv::GameObject* body = kv::GameObject::Create("Player", nullptr, false);
    body->transform().SetPositionAndRotation(start.position + kv::Vector3(0, 0.05f, 0),
                                             kv::math::Euler(0, start.yaw, 0));
    body->SetLayer(layer::Player);
    auto* controller = body->AddComponent<kv::CharacterController>();
    controller->height = 1.7f;
    controller->radius = 0.3f;
    // Half the height, which puts the capsule's foot at the body's origin: 0.85 - 1.7 / 2 = 0. The
    // small lift of 0.05 above the spot therefore starts it just clear of the ground.
    controller->center = {0, 0.85f, 0};
    kv::GameObject* eye = kv::GameObject::Create("DemoCamera", body);
    eye->transform().SetLocalPosition({0, 1.6f, 0});
    auto* cam = eye->AddComponent<kv::Camera>();
    cam->isMain = true;
    cam->fieldOfView = 65;
    eye->AddComponent<kv::AudioListener>();

    auto* placer = body->AddComponent<ObjectPlacer>();
    placer->cam = cam;
    const LayerMask ground = LayerMask::Of(layer::Ground);
    // Items may stand on the ground or on other pickable things, while groundOnlyLayer leaves the
    // latter out.
    placer->groundAndTableLayer = ground | LayerMask::Of(layer::Pickables);
    placer->groundOnlyLayer = ground;
    placer->wallLayer = LayerMask::Of(layer::Wall);
    placer->ceilingLayer = LayerMask::Of(layer::Ceiling);
    placer->raycastLayers = LayerMask::Of(kv::Layers::kDefault) | ground | LayerMask::Of(layer::Pickables) |
                            LayerMask::Of(layer::Wall) | LayerMask::Of(layer::Ceiling);
    placer->maxPlaceDistance = 10;
    placer->snap90RotateKey = kv::Key::None;  // R is the remover's here; mouse 1 turns the ghost
    placer->placeableMat = GhostPlaceableMaterial();
    placer->unplaceableMat = GhostUnplaceableMaterial();
    auto* selector = body->AddComponent<ObjectSelector>();
    selector->buildObjectList = Items();
    selector->BuilderMenuPrefab = Menu();
    auto* remover = body->AddComponent<ObjectRemover>();
    remover->cam = cam;
    // Limited to pickables, so the street's ground and walls cannot be picked for removal.
    remover->hitLayers = LayerMask::Of(layer::Pickables);
    auto* walker = body->AddComponent<PlayerController>();
    walker->cam = &eye->transform();
    walker->selector = selector;
    auto* overlay = body->AddComponent<ExternalCalls>();
    overlay->op = placer;
    overlay->os = selector;
    auto* hands = body->AddComponent<BuildDemoHands>();
    hands->placer = placer;
    hands->remover = remover;
    // Must sit on the same object as BuildDemoHands, which finds it with GetComponent when Escape
    // is pressed.
    body->AddComponent<SceneChanger>()->sceneName = "street";
    body->SetActive(true);
}

}  // namespace

void BuildBuildDemoScene(kv::Runtime& rt, const ContentData& data) {
    rt.Service<kv::ui::EventSystem>();
    // The pointer is left free because the menu's buttons are clicked with it.
    rt.Service<kv::Input>().cursorLocked = false;
    kv::GameObject* street = BuildStreet(data);
    // The street is switched on before the player is made, so its solids have become colliders by
    // the time the body wakes above them.
    street->SetActive(true);
    Builder(StreetSpot("PlayerStart"));
}

}  // namespace kav::content
