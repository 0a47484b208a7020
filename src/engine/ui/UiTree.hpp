#pragma once
// The shape of a canvas's tree, kept between frames. Included only by this folder's sources.
#include "engine/render/UiBatch.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/UiLook.hpp"

#include <cstdint>
#include <vector>

namespace kv::ui::detail {

// The canvas's objects depth first with the parts the walk reads, found once instead of by a
// cast per component per frame. It holds while the root's tree version stands still, since every
// component or child added or removed below raises it; activity and fields are read each walk.
struct UiTree {
    enum class Kind : std::uint8_t { Rect, Group, Mask, Layout, Graphic };
    struct Part {
        Component* component;
        Kind kind;
    };
    struct Node {
        GameObject* object;
        std::uint32_t end;        // past its subtree
        std::uint32_t firstPart;  // its parts, in component order
        std::uint32_t endPart;
    };
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Node> nodes;
    std::vector<Part> parts;
    // The last build's sizes, reserved for the next.
    std::size_t vertices = 0, indices = 0, commands = 0;
    // Some node holds both a mask and a layout: such a tree is walked the long way each frame.
    bool maskArranged = false;
    // What the last build was made from and what it made, while that can be told.
    UiLook look, built;
    UiBatch last;
    bool lastHolds = false;
    // The canvas that holds this one (null for none), as of this version of the tree its root
    // holds: any canvas added, removed or moved above it moves that version.
    std::uint64_t nestRoot = 0, nestVersion = ~std::uint64_t{0};
    Ref<Component> outer, rect;  // that canvas, and this one's RectTransform

    void Rebuild(GameObject& root);
};

}  // namespace kv::ui::detail
