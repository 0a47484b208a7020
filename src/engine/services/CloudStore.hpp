#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/ReplyQueue.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kv {

// How a synchronisation ended.
struct CloudSyncResult {
    bool succeeded = false;
    std::string error;  // why not, when it failed
};

// The store now belongs to another account: its id, or an error when the account is unknown.
struct CloudUserChange {
    std::string userId;
    std::string error;
};

// A cloud key-value store on one platform. Calls come from the main thread; it may answer
// through its Replies from any thread, at any time after the call.
class CloudStoreBackend {
public:
    struct Replies {
        std::function<void(CloudSyncResult)> synchronized;
        std::function<void(CloudUserChange)> userChanged;
        std::function<void()> savedDataChanged;
    };
    virtual ~CloudStoreBackend() = default;
    virtual void Connect(Replies replies) = 0;
    virtual bool IsAvailable() = 0;
    virtual void Synchronize() = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
};

// Strings by key that follow the player's account from device to device. Values are read from and
// written to a local copy; Synchronize merges it with the cloud, and the copy's own writes win.
// Its events reach the game on the main thread, after the services' update, never inside a call.
class CloudStore final : public RuntimeService {
public:
    explicit CloudStore(Runtime& rt) : rt_(rt) {}

    // Replaces the local version (a folder shared by the devices), as another platform or a test does.
    void SetBackend(std::unique_ptr<CloudStoreBackend> backend);

    // The store can be used now: the device is signed in to it.
    bool IsAvailable() { return backend().IsAvailable(); }
    // Merges with the cloud; onSynchronizeComplete tells when it is done.
    void Synchronize() { backend().Synchronize(); }
    // The value in the local copy as last synchronised; empty when there is none.
    std::string GetString(std::string_view key) { return backend().GetString(key); }
    // Reaches the cloud with the next synchronisation.
    void SetString(std::string_view key, std::string value) { backend().SetString(key, std::move(value)); }

    Event<const CloudSyncResult&> onSynchronizeComplete;
    Event<const CloudUserChange&> onUserChanged;
    Event<> onSavedDataChanged;  // a synchronisation brought values another device wrote

    void OnUpdate() override { replies_->RunPending(); }

private:
    CloudStoreBackend& backend();

    Runtime& rt_;
    ReplyQueueRef replies_ = std::make_shared<ReplyQueue>();
    std::unique_ptr<CloudStoreBackend> backend_;
};

}  // namespace kv
