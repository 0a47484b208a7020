#include "TestSaveFolder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/LanguageText.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace kv;
using namespace kav;

namespace {

constexpr int kPickables = 6, kNPC = 7;

// The view at eye height looking along +z, with a prompt that pops open and shrinks away, and
// things to look at three metres off: two items, a customer and, beyond them, nothing.
class LookTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        rt.layers().Define(kPickables, "Pickables");
        rt.layers().Define(kNPC, "InteractableNPC");
        view = GameObject::Create("View", nullptr, false);
        view->transform().SetPosition({0, 1, 0});
        player = view->AddComponent<PlayerScript>();
        player->raycastLayers = LayerMask::All();
        player->raycastDist = 5;
        player->pickableTags = {"Pickable"};
        GameObject* cross = GameObject::Create("Crosshair", view);
        cross->AddComponent<ui::RectTransform>();
        player->crosshair = cross->AddComponent<ui::Image>();
        GameObject* prompt = GameObject::Create("Prompt", view);
        prompt->AddComponent<ui::RectTransform>();
        player->itemNameText = prompt->AddComponent<LanguageText>();
        auto* anim = prompt->AddComponent<AnimationOpenClose>();
        anim->targetGameObject = prompt;
        anim->AnimOpen = {AnimationType::Scale, ValueUsed::Object, {}, ValueUsed::Custom, false, {1, 1, 1}};
        anim->AnimOpen.Duration = 0.1f;
        anim->AnimClose = anim->AnimOpen;
        anim->AnimClose.ValueTo = {0, 0, 1};
        prompt->transform().SetLocalScale({0, 0, 1});
        view->SetActive(true);

        Thing("Mug", {0, 1, 3}, kPickables, "Pickable", "Mug");
        Thing("Lamp", {1.5f, 1, 3}, kPickables, "Pickable", "Lamp");
        Thing("Customer", {-1.5f, 1, 3}, kNPC, "CustomerKabur", "");
        rt.Frame(1.0f / 60);  // the save manager loads its record
        SaveLoadDataManager::Instance()->SetLanguage(Language::English, false);
    }

    void Thing(const char* name, Vector3 at, int layer, const char* tag, const std::string& en) {
        GameObject* go = GameObject::Create(name, nullptr, false);
        go->transform().SetPosition(at);
        go->SetLayer(layer);
        go->SetTag(tag);
        go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
        if (!en.empty()) {
            auto item = std::make_shared<BuildItem>();
            item->itemNameEn = en;
            item->itemNameId = en + " (id)";
            go->AddComponent<PickablesScript>()->itemToPlace = item;
        }
        go->SetActive(true);
    }
    // Turns the view towards a point at its height, then lets a few frames pass.
    void Face(float x, float z) {
        view->transform().SetRotation(math::Euler(0, std::atan2(x, z) * math::Rad2Deg, 0));
        for (int i = 0; i < 12; ++i) rt.Frame(1.0f / 60);
    }
    float Scale() const { return player->itemNameText->transform().localScale().x; }

    TestSaveFolder folder;
    Runtime rt{8};
    GameObject* view = nullptr;
    PlayerScript* player = nullptr;
};

TEST_F(LookTest, TheCrosshairAndPromptFollowWhatIsLookedAt) {
    Face(0, 3);
    EXPECT_EQ(player->crosshair->color, Color(0, 1, 0, 1));
    EXPECT_EQ(player->itemNameText->text(), "Mug");
    EXPECT_FLOAT_EQ(Scale(), 1);

    // From one item to the next the prompt changes its words without closing.
    view->transform().SetRotation(math::Euler(0, std::atan2(1.5f, 3.0f) * math::Rad2Deg, 0));
    for (int i = 0; i < 12; ++i) {
        rt.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(Scale(), 1) << "frame " << i;
    }
    EXPECT_EQ(player->itemNameText->text(), "Lamp");

    Face(-1.5f, 3);  // a customer: red, and the prompt goes
    EXPECT_EQ(player->crosshair->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(Scale(), 0);

    Face(0, -3);  // nothing at all
    EXPECT_EQ(player->crosshair->color, Color::White());
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FALSE(player->itemNameAnim->IsAnimating());

    // With an item in hand the ray is not cast: the view on an item shows nothing.
    player->heldObj = rt.Find("Lamp");
    Face(0, 3);
    EXPECT_EQ(player->crosshair->color, Color::White());
    EXPECT_FLOAT_EQ(Scale(), 0);
}

}  // namespace
