/*
 * Builds small people and cafes in a live scene runtime, lets a frame run, and checks which child
 * stays active and what colour a material slot is drawn in. People are created inactive, given
 * their components and fields, and switched on last, so the randomizers start with their settings
 * in place. Results are read through ColorOf, which looks at a renderer's property block before
 * the shared grey material; grey therefore means a slot nobody painted.
 */
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/ChildRandomizer.hpp"
#include "game/npc/MeshColorRandomizer.hpp"
#include "game/npc/MeshColorRandomizerPaketan.hpp"
#include "game/npc/RandomColorManager.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace kv;
using namespace kav;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

class LookTest : public ::testing::Test {
protected:
    // A body part drawn in three slots of one shared grey material.
    MeshRenderer* Part(GameObject* parent) {
        GameObject* go = GameObject::Create("Part", parent);
        go->AddComponent<MeshFilter>();
        auto* r = go->AddComponent<MeshRenderer>();
        // All three slots point at the same material object, so a randomizer that wrote to the
        // material would recolour the neighbouring slots and other people too.
        r->sharedMaterials = {grey, grey, grey};
        return r;
    }
    // The colour a slot is drawn in: its block's, else its material's.
    static Color ColorOf(const Renderer* r, int slot) {
        const std::size_t i = std::size_t(slot);
        // An empty optional means that the slot's block sets no colour, and the lookup then falls
        // back to the material.
        return r->propertyBlock(i).GetColor(MaterialProperty::Color).value_or(r->sharedMaterials[i]->color);
    }

    Runtime rt{9};
    MaterialRef grey = std::make_shared<Material>();
    void SetUp() override { grey->color = kGrey; }
};

TEST_F(LookTest, OneChildIsShownUnlessNoneMayBe) {
    for (bool canAllInactive : {false, true}) {
        std::set<int> shown;
        // Repeated draws let each possible outcome turn up at least once, which the set size below
        // relies on.
        for (int i = 0; i < 60; ++i) {
            GameObject* go = GameObject::Create("Hairdos", nullptr, false);
            for (int c = 0; c < 3; ++c) GameObject::Create("Style", go);
            go->AddComponent<ChildRandomizer>()->canAllInactive = canAllInactive;
            go->SetActive(true);
            rt.Frame(0.02f);
            // With no active child, which stays -1 and enters the set as a value of its own: 0, 1,
            // 2 make three outcomes, and -1 makes the fourth.
            int active = 0, which = -1;
            for (int c = 0; c < 3; ++c)
                if (go->transform().GetChild(c)->gameObject().activeSelf()) ++active, which = c;
            // This must hold before which means anything, because with two active children it
            // would name just the last one.
            ASSERT_LE(active, 1);
            EXPECT_TRUE(canAllInactive || active == 1);
            shown.insert(which);
            Destroy(go);
        }
        EXPECT_EQ(shown.size(), canAllInactive ? 4u : 3u);  // every style, and "none" only when allowed
    }
}

// A set's colours go to the slots in order; surplus slots or colours are left alone, and the
// material shared with other people keeps its colour.
TEST_F(LookTest, AColourSetDressesSlotByTheShorterOfBoth) {
    GameObject* go = GameObject::Create("Person", nullptr, false);
    MeshRenderer* a = Part(go);
    MeshRenderer* b = Part(go);
    auto* two = go->AddComponent<MeshColorRandomizerPaketan>();
    two->mesh = a;
    // Three colours for two slots: red goes to slot 0, green to slot 2, blue is left over, and
    // slot 1 stays grey.
    two->materialIndex = {0, 2};
    // The outer list holds a single set, so a random choice among sets cannot change the result.
    two->paketColors = {{{kRed, kGreen, kBlue}}};
    auto* three = go->AddComponent<MeshColorRandomizerPaketan>();
    three->mesh = b;
    // The list order decides, not the slot number: red goes to slot 2, green to slot 1, and slot 0
    // gets nothing because the colours run out.
    three->materialIndex = {2, 1, 0};
    three->paketColors = {{{kRed, kGreen}}};
    go->SetActive(true);
    rt.Frame(0.02f);
    EXPECT_EQ(ColorOf(a, 0), kRed);
    EXPECT_EQ(ColorOf(a, 1), kGrey);
    EXPECT_EQ(ColorOf(a, 2), kGreen);
    EXPECT_EQ(ColorOf(b, 2), kRed);
    EXPECT_EQ(ColorOf(b, 1), kGreen);
    EXPECT_EQ(ColorOf(b, 0), kGrey);
    EXPECT_EQ(a->sharedMaterials[0], grey) << "people share their materials";
    EXPECT_EQ(grey->color, kGrey);
}

// Without a single renderer the randomizer paints every limb of the body, hidden ones too.
TEST_F(LookTest, AJointedBodyIsPaintedOnEveryLimb) {
    GameObject* go = GameObject::Create("Person", nullptr, false);
    MeshRenderer* arm = Part(GameObject::Create("Arm", go));
    GameObject* hat = GameObject::Create("Hat", go);
    MeshRenderer* hatPart = Part(hat);
    // The hat itself is switched off, so it stays hidden when the person is activated, yet its
    // part must still be painted.
    hat->SetActive(false);
    auto* skin = go->AddComponent<MeshColorRandomizer>();
    skin->customColors = {kRed};
    // The body's root transform is given in place of mesh, and the parts are found below it.
    skin->skinnedMesh = &go->transform();
    skin->materialIndex = {1};
    go->SetActive(true);
    rt.Frame(0.02f);
    EXPECT_EQ(ColorOf(arm, 1), kRed);
    EXPECT_EQ(ColorOf(hatPart, 1), kRed);
    EXPECT_EQ(ColorOf(arm, 0), kGrey);
}

TEST_F(LookTest, AFollowerTakesTheColourOfTheFirstShownStyle) {
    GameObject* go = GameObject::Create("Person", nullptr, false);
    MeshRenderer* brows = Part(go);
    std::vector<Ref<MeshColorRandomizer>> styles;
    for (Color c : {kRed, kGreen, kBlue}) {
        GameObject* style = GameObject::Create("Style", go);
        auto* r = style->AddComponent<MeshColorRandomizer>();
        r->customColors = {c};
        r->mesh = Part(style);
        r->materialIndex = {1};
        styles.emplace_back(r);
        // Red is first in the list but hidden, so a follower that took the first entry without
        // looking at its activity would paint the brows red.
        style->SetActive(c == kGreen);
    }
    auto* follower = go->AddComponent<MeshColorFollower>();
    follower->colorRandomizers = styles;
    follower->mesh = brows;
    // The style paints slot 1 of its own part, while the follower applies the colour to its own
    // slot list, here 0 and 1.
    follower->materialIndex = {0, 1};
    go->SetActive(true);
    rt.Frame(0.02f);
    EXPECT_EQ(ColorOf(brows, 0), kGreen);
    EXPECT_EQ(ColorOf(brows, 1), kGreen);
}

// Skin and hair come from the cafe's palettes; without a cafe they keep the template's colour,
// and an empty palette gives white.
TEST_F(LookTest, SkinAndHairComeFromTheCafesPalettes) {
    auto person = [&](ColorType type) {
        GameObject* go = GameObject::Create("Person", nullptr, false);
        MeshRenderer* r = Part(go);
        auto* c = go->AddComponent<MeshColorRandomizer>();
        c->type = type;
        // Blue stands for the template's colour and appears in no palette, so a blue result means
        // the palette was not used.
        c->SetColorToApply(kBlue);
        c->mesh = r;
        c->materialIndex = {1};
        go->SetActive(true);
        rt.Frame(0.02f);
        return ColorOf(r, 1);
    };
    // These two checks have to come before the cafe is made, since it stays in the scene for the
    // rest of the test.
    EXPECT_EQ(person(ColorType::Skin), kBlue);
    EXPECT_EQ(person(ColorType::Hair), kBlue);

    GameObject* cafe = GameObject::Create("Cafe", nullptr, false);
    auto* gm = cafe->AddComponent<GameManager>();
    auto* colors = cafe->AddComponent<RandomColorManager>();
    // Only the skin palette is filled; the hair palette stays empty to bring out the white result.
    colors->skinColors = {kRed};
    gm->randomColorManager = colors;
    cafe->SetActive(true);
    EXPECT_EQ(person(ColorType::Skin), kRed);
    EXPECT_EQ(person(ColorType::Hair), Color(1, 1, 1, 1));
}

}  // namespace
