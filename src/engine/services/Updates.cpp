/*
 * Answers update requests from a JSON file in the data folder and records the prompts without
 * installing anything. Both methods call `done` before they return, so the caller must be ready
 * for the answer inside its own call.
 */
#include "engine/services/Updates.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/AtomicFile.hpp"

#include <nlohmann/json.hpp>

namespace kv {

namespace {

// A missing or unfamiliar status becomes Unknown, which differs from having no file: that gives
// NotAvailable.
UpdateStatus StatusNamed(const std::string& name) {
    if (name == "available") return UpdateStatus::Available;
    if (name == "downloaded") return UpdateStatus::Downloaded;
    if (name == "in-progress") return UpdateStatus::InProgress;
    if (name == "none") return UpdateStatus::NotAvailable;
    return UpdateStatus::Unknown;
}

}  // namespace

void Updates::RequestUpdateInfo(std::function<void(const UpdateInfo* info, const std::string& error)> done) {
    if (!done) return;
    if (faults.requestFails) return done(nullptr, "the update service did not answer");
    UpdateInfo info{UpdateStatus::NotAvailable, {}};
    const auto& folder = rt_.Service<Application>().persistentDataPath();
    std::string text;
    if (!folder.empty() && ReadWholeFile(folder / kFileName, &text)) {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (!doc.is_object()) return done(nullptr, std::string(kFileName) + " is not a JSON object");
        // A value that is not a string is treated like a missing one and read as empty.
        auto textOf = [&](const char* key) {
            auto it = doc.find(key);
            return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        info.status = StatusNamed(textOf("status"));
        info.version = textOf("version");
    }
    // `info` lives on this stack frame, so a callback that needs it later must copy it and not
    // keep the pointer.
    done(&info, "");
}

void Updates::PromptUpdate(const UpdatePromptOptions& options,
                           std::function<void(float progress, const std::string& error)> done) {
    prompts_.push_back(options);
    Log::Info("Update offered: {} {}", options.title, options.message);
    if (done) done(0, "this build installs no updates by itself");
}

}  // namespace kv
