#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/ReplyQueue.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kv {

enum class AuthStatus { SignedOut, SignedIn };
std::string_view AuthStatusName(AuthStatus s);

// What the game services say after a sign-in attempt or a change of account.
struct SignInStatus {
    AuthStatus status = AuthStatus::SignedOut;
    std::string displayName;  // of the signed-in player
    std::string playerId;
    std::string error;  // why the attempt failed; empty otherwise
};

// How an achievement report ended: empty error on success.
struct AchievementReport {
    std::string achievementId;
    std::string error;
    bool succeeded() const { return error.empty(); }
};

// The game services of one platform. Calls come from the main thread; it may answer through its
// Replies and the report callbacks from any thread, at any time after the call.
class GameServicesBackend {
public:
    struct Replies {
        std::function<void(SignInStatus)> statusChanged;
    };
    virtual ~GameServicesBackend() = default;
    virtual void Connect(Replies replies) = 0;
    virtual bool IsSignedIn() = 0;
    virtual void SignIn() = 0;
    virtual void ReportProgress(std::string achievementId, double percent,
                                std::function<void(AchievementReport)> done) = 0;
};

// Sign-in to the platform's game services and achievement progress. Answers reach the game on
// the main thread, after the services' update, never inside a call.
class GameServices final : public RuntimeService {
public:
    explicit GameServices(Runtime& rt) : rt_(rt) {}

    // Replaces the local version (a file in the data folder), as another platform or a test does.
    void SetBackend(std::unique_ptr<GameServicesBackend> backend);

    bool IsSignedIn() { return backend().IsSignedIn(); }
    // Starts signing in; onStatusChanged tells how it went.
    void SignIn() { backend().SignIn(); }
    // Reports progress (0 to 100) of an achievement; `done` is called unless its owner is gone.
    void ReportAchievementProgress(std::string achievementId, double percent, const Object* owner,
                                   std::function<void(const AchievementReport&)> done);

    Event<const SignInStatus&> onStatusChanged;

    void OnUpdate() override { replies_->RunPending(); }

private:
    GameServicesBackend& backend();

    Runtime& rt_;
    ReplyQueueRef replies_ = std::make_shared<ReplyQueue>();
    std::unique_ptr<GameServicesBackend> backend_;
};

}  // namespace kv
