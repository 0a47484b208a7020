#include "content/items/ItemModels.hpp"

namespace kav::content {

std::vector<NamedModel> ConsoleModels() { return {}; }

}  // namespace kav::content
