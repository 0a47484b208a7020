#include "engine/services/GameServices.hpp"

#include "engine/platform/Application.hpp"
#include "engine/services/LocalGameServices.hpp"

namespace kv {

std::string_view AuthStatusName(AuthStatus s) { return s == AuthStatus::SignedIn ? "SignedIn" : "SignedOut"; }

void GameServices::SetBackend(std::unique_ptr<GameServicesBackend> backend) {
    // Answers still on their way belong to the old backend: they are dropped with its queue.
    replies_ = std::make_shared<ReplyQueue>();
    backend_ = std::move(backend);
    backend_->Connect({.statusChanged = [this, queue = std::weak_ptr(replies_)](SignInStatus s) {
        if (auto q = queue.lock()) q->Post([this, s] { onStatusChanged.Invoke(s); });
    }});
}

void GameServices::ReportAchievementProgress(std::string achievementId, double percent, const Object* owner,
                                             std::function<void(const AchievementReport&)> done) {
    // The answer comes later: it is dropped when the one who asked has gone meanwhile.
    Ref<Object> asker(const_cast<Object*>(owner));
    auto answer = [queue = std::weak_ptr(replies_), asker, owned = owner != nullptr,
                   done = std::move(done)](AchievementReport report) {
        if (auto q = queue.lock())
            q->Post([asker, owned, done, report = std::move(report)] {
                if (done && (!owned || asker)) done(report);
            });
    };
    backend().ReportProgress(std::move(achievementId), percent, std::move(answer));
}

GameServicesBackend& GameServices::backend() {
    if (!backend_)
        SetBackend(
            std::make_unique<LocalGameServices>(rt_.Service<Application>().persistentDataPath(), LocalPlayerAccount()));
    return *backend_;
}

}  // namespace kv
