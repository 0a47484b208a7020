/*
 * Runs a promo carousel inside a real Runtime, steps its clock frame by frame, and reads back
 * which panels, buttons and timer bars are on. Make builds the object tree and has to come first
 * in a carousel test, because it fills the lists that Shown and Lit read. A separate test gives
 * colour codes and alpha values to an ImageChangeColor and reads the result from the Image on the
 * same object.
 */
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "game/widgets/ImageChangeColor.hpp"
#include "game/widgets/PromoCarouselScript.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace kv;
using namespace kav;

namespace {

class CarouselTest : public ::testing::Test {
protected:
    // A carousel of panels and buttons, each button with a dot lit while its panel is up.
    PromoCarouselScript* Make(int panels, int buttons) {
        // The root stays inactive until both lists are filled, so the script starts with its
        // panels and buttons already in place.
        GameObject* root = GameObject::Create("Promo", nullptr, false);
        auto* c = root->AddComponent<PromoCarouselScript>();
        c->showingDur = 1;
        for (int i = 0; i < panels; ++i) {
            GameObject* p = GameObject::Create("Panel" + std::to_string(i), root);
            c->itemsList.push_back({p});
            this->panels.push_back(p);
        }
        for (int i = 0; i < buttons; ++i) {
            GameObject* b = GameObject::Create("Button" + std::to_string(i), root);
            auto* sel = b->AddComponent<PromoCarouselSelectorBtn>();
            sel->idx = i;
            sel->carouselScript = c;
            GameObject* dot = GameObject::Create("Dot", b);
            sel->activeOn = {dot};
            sel->timerBar = GameObject::Create("Bar", b)->AddComponent<ui::Image>();
            c->selectorBtnList.push_back(sel);
            this->buttons.push_back(sel);
        }
        root->SetActive(true);
        // A frame of zero length lets the script set its first state without using up any of the
        // first panel's second.
        rt.Frame(0);
        return c;
    }
    // Which panels show, and which buttons show a lit dot.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (GameObject* p : panels) out.push_back(p->activeSelf());
        return out;
    }
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        // activeSelf ignores the parents, so a dot left on under a hidden button would count as
        // lit without the first check.
        for (auto* b : buttons) out.push_back(b->gameObject().activeSelf() && b->activeOn[0]->activeSelf());
        return out;
    }

    Runtime rt{5};
    std::vector<GameObject*> panels;
    std::vector<PromoCarouselSelectorBtn*> buttons;
};

TEST_F(CarouselTest, PanelsTakeTurnsInRealTimeAndAButtonJumpsToItsOwn) {
    PromoCarouselScript* c = Make(3, 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));

    rt.time().timeScale = 0;  // the carousel goes on in a paused game
    rt.Frame(0.5f);
    EXPECT_FLOAT_EQ(buttons[0]->timerBar->fillAmount, 0.5f);
    rt.Frame(0.5f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));
    rt.Frame(1);
    rt.Frame(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "after the last, the first";

    rt.Frame(0.75f);
    buttons[2]->OnClickBtn();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(c->showingTimer(), 0) << "a choice restarts the panel's time";
    // 0.75 s before the click and 0.75 s after make 1.5 s, more than a panel's 1 s. The carousel
    // is still on panel 2 only because the click set the timer back to 0.
    rt.Frame(0.75f);
    EXPECT_EQ(c->currShowingIdx(), 2);
}

TEST_F(CarouselTest, OnlyAsManyPanelsRotateAsThereAreButtons) {
    Make(3, 2);
    EXPECT_TRUE(buttons[0]->gameObject().activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject().activeSelf());
    // With two panels in turn the four frames show 1, 0, 1, 0. A rotation over all three would
    // show 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        rt.Frame(1);
        EXPECT_FALSE(panels[2]->activeSelf()) << "the third panel has no button";
    }
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(CarouselTest, ASinglePanelShowsWithoutButtonsAndStays) {
    Make(1, 2);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false})) << "no button for a lone panel";
    for (int i = 0; i < 3; ++i) rt.Frame(1);
    EXPECT_TRUE(panels[0]->activeSelf());
    EXPECT_FLOAT_EQ(buttons[0]->timerBar->fillAmount, 1) << "no bar runs";
}

TEST(ImageChangeColorTest, HtmlCodesAndAlphaRecolourTheImageOnItsObject) {
    Runtime rt{1};
    GameObject* go = GameObject::Create("Swatch");
    auto* img = go->AddComponent<ui::Image>();
    auto* changer = go->AddComponent<ImageChangeColor>();

    changer->SetColor("FF8000");
    EXPECT_EQ(img->color, Color(1, 128 / 255.0f, 0, 1));
    // Four digits are red, green, blue and alpha, each doubled: 8 becomes 88 hex, which is 136.
    // Lower case is accepted too.
    changer->SetColor("0f08");
    EXPECT_EQ(img->color, Color(0, 1, 0, 136 / 255.0f));
    changer->SetColor("11223344");
    EXPECT_EQ(img->color, Color(17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 68 / 255.0f));
    // A bad code leaves the last good colour, whose red is 11 hex, or 17. "#fff" and "GG0000" have
    // an accepted length, so they must fail on their characters.
    for (const char* bad : {"zz", "12345", "", "#fff", "GG0000"}) {
        changer->SetColor(bad);
        EXPECT_EQ(img->color.r, 17 / 255.0f) << bad;
    }
    // Alpha is clamped to the range 0 to 1.
    changer->SetAlpha(1.5f);
    EXPECT_EQ(img->color.a, 1);
    changer->SetAlpha(-1);
    EXPECT_EQ(img->color.a, 0);
    EXPECT_EQ(img->color.g, 34 / 255.0f) << "the alpha alone changes";
}

}  // namespace
