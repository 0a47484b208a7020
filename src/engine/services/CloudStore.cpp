/*
 * Puts a queue between the game and a replaceable backend, so that the store's events are raised
 * by OnUpdate and not inside a call.
 */
#include "engine/services/CloudStore.hpp"

#include "engine/platform/Application.hpp"
#include "engine/services/LocalCloudStore.hpp"

namespace kv {

void CloudStore::SetBackend(std::unique_ptr<CloudStoreBackend> backend) {
    // Answers still on their way belong to the old backend: they are dropped with its queue.
    replies_ = std::make_shared<ReplyQueue>();
    backend_ = std::move(backend);
    // A weak reference, because a strong one held by the backend would keep a replaced queue
    // alive.
    auto later = [queue = std::weak_ptr(replies_)](std::function<void()> raise) {
        if (auto q = queue.lock()) q->Post(std::move(raise));
    };
    backend_->Connect({
        .synchronized = [this, later](CloudSyncResult r) { later([this, r] { onSynchronizeComplete.Invoke(r); }); },
        .userChanged = [this, later](CloudUserChange c) { later([this, c] { onUserChanged.Invoke(c); }); },
        .savedDataChanged = [this, later] { later([this] { onSavedDataChanged.Invoke(); }); },
    });
}

CloudStoreBackend& CloudStore::backend() {
    // Made on first use, so a backend set earlier means the local one is never built.
    if (!backend_)
        SetBackend(std::make_unique<LocalCloudStore>(rt_.Service<Application>().cloudDataPath(), LocalPlayerAccount()));
    return *backend_;
}

}  // namespace kv
