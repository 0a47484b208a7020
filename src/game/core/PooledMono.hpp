#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace kav {

// A growable list of copies of one template item, reused between fillings.
template <class T>
class PooledMono {
public:
    using ItemAction = std::function<void(int index, T& item)>;

    std::vector<kv::Ref<T>>& ListPooledMono() { return list_; }

    T* GetMono(int index) const {
        if (index < 0 || index >= static_cast<int>(list_.size())) return nullptr;
        return list_[static_cast<std::size_t>(index)].get();
    }

    // Makes sure loopItem items exist: reuses those there are, builds monoItem under parent for the
    // rest, and hands the surplus to onPooledItemToMuch (or switches it off).
    void InitializePooledMono(int loopItem, const kv::TemplateRef& monoItem, kv::Transform* parent,
                              const ItemAction& monoItemAction = {}, const ItemAction& onPooledItemToMuch = {}) {
        const int count = static_cast<int>(list_.size());
        const int n = std::max(count, loopItem);
        for (int index = 0; index < n; ++index) {
            if (index < count) {
                T* item = list_[static_cast<std::size_t>(index)].get();
                if (!item) continue;
                if (index >= loopItem) {
                    if (onPooledItemToMuch)
                        onPooledItemToMuch(index, *item);
                    else
                        item->gameObject().SetActive(false);
                } else if (monoItemAction) {
                    monoItemAction(index, *item);
                }
                continue;
            }
            kv::GameObject* copy = kv::Instantiate(monoItem, parent);
            T* item = copy ? copy->GetComponent<T>() : nullptr;
            list_.emplace_back(item);
            if (item && monoItemAction) monoItemAction(index, *item);
        }
    }

private:
    std::vector<kv::Ref<T>> list_;
};

}  // namespace kav
