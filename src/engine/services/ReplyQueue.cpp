/*
 * Collects replies under a lock and runs them in posting order outside it, so a reply may itself
 * post another.
 */
#include "engine/services/ReplyQueue.hpp"

namespace kv {

void ReplyQueue::Post(std::function<void()> reply) {
    std::lock_guard guard(lock_);
    pending_.push_back(std::move(reply));
}

void ReplyQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(lock_);
        batch.swap(pending_);
    }
    for (auto& reply : batch) reply();
}

}  // namespace kv
