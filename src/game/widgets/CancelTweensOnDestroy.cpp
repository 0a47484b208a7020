/*
 * Ends tweens keyed on the widget's own object, not those on a separate target.
 */
#include "game/widgets/CancelTweensOnDestroy.hpp"

#include "engine/tween/Tweens.hpp"

namespace kav {

void CancelTweensOnDestroy::OnDestroy() { kv::tween::Kill(&gameObject()); }

}  // namespace kav
