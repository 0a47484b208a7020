#include "content/items/ItemModels.hpp"

namespace kav::content {

std::vector<NamedModel> ThemedPartModels() { return {}; }

}  // namespace kav::content
