#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kv {

// Carries a service's answers from whatever thread gives them to the main thread, where the
// service's face runs them in its OnUpdate. Shared with the backend, so that an answer given
// after the face is gone is dropped instead of calling into it.
class ReplyQueue {
public:
    void Post(std::function<void()> reply);  // any thread
    void RunPending();                       // main thread; replies posted meanwhile wait a frame

private:
    std::mutex lock_;
    std::vector<std::function<void()>> pending_;
};

using ReplyQueueRef = std::shared_ptr<ReplyQueue>;

}  // namespace kv
