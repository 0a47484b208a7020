#pragma once
#include "engine/scene/GameObject.hpp"

#include <string>
#include <vector>

namespace kav {
class GuidebookMenuScript;
}

namespace kav::content {

// A seat part as the guidebook shows it: the cheapest of its shop tab.
struct StarterPart {
    std::string templatePath;  // what its icon is drawn from
    std::string nameEn, nameId;
    float price = 0;
};
// The cheapest item of each of the six tabs a seat is built from, in building order (table,
// chair, PC, monitor, keyboard, mouse), from the item catalogue; empty when it has none yet.
std::vector<StarterPart> StarterParts();

// The guidebook over the whole of a screen canvas, built inactive: pages that teach the controls
// and the first seat, in both languages, paged with buttons or the arrow keys.
GuidebookMenuScript* BuildGuidebook(kv::GameObject* canvas);

}  // namespace kav::content
