/*
 * Plays the game in fixed frames and turns an unmet expectation or a logged error into a thrown
 * Failed. Frame advances the game; Step and Play call it in a loop, and it hands the player's
 * queued actions to the input before the update. Click therefore only checks and queues: nothing
 * is pressed until the next frame is played. The log sink and CheckErrors share the first error
 * logged, which stops the run at the next check.
 */
#include "Playtest.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/save/SaveSystem.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace kv::playtest {

namespace {
// 2026-01-01 00:00 UTC: every run starts on the same day, so a seed replays the same game.
constexpr std::int64_t kStartTicks = kUnixEpochTicks + 1767225600LL * 10000000LL;
}  // namespace

Playtest::Playtest(const Options& options) : options_(options), rt_(options.seed) {
    // Set before the rest of the setup, so an error logged there is kept and fails the first Step.
    rt_.SetLogSink([this](LogLevel level, std::string_view m) {
        if (level == LogLevel::Info) return;
        std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning", int(m.size()), m.data());
        if (level == LogLevel::Error && firstError_.empty()) firstError_ = std::string(m);
    });
    // The game's date follows its own play time, not the machine's clock. A tick is 100 ns, so 60
    // s of play moves it on by 600,000,000 ticks.
    rt_.clocks().utcTicks = [this] { return kStartTicks + std::int64_t(rt_.time().realtimeSinceStartup * 1e7); };
    Screen& screen = rt_.Statics<Screen>();
    screen.width = options.width;
    screen.height = options.height;
    auto& app = rt_.Service<Application>();
    app.SetPaths(options.dataDir, options.cloudDir);
    rt_.Service<kav::SaveSystem>().Configure(options.dataDir);
    // The playtester never opens a browser; a link is only noted.
    app.SetLinkOpener([](const std::string& url) {
        Log::Info("link opened: {}", url);
        return true;
    });
    rt_.Service<StoredSettings>().Open(options.dataDir / "settings.json");
    // It plays faster than real time: a speaker would only stutter. The mix still advances.
    rt_.Service<AudioSystem>().OpenSilent();
    if (options.draw) {
        // The renderer needs the context, so it is made first. If either fails the run goes on
        // undrawn, with the reason in drawingError_.
        gl_ = HeadlessGl::Create(options.width, options.height, &drawingError_);
        if (gl_ && !rt_.Service<RenderSystem>().Initialize(&drawingError_)) gl_.reset();
    }
}

// Several runs may share the process: each frees its drawing with its own context.
Playtest::~Playtest() {
    if (gl_) gl_->MakeCurrent();
}

std::filesystem::path Playtest::SavePicture(const std::string& label, bool evenWithoutShots) {
    if (!gl_ || (options_.shotsDir.empty() && !evenWithoutShots)) return {};
    // The number goes up before the name is built, so files sort in the order taken: a first
    // picture labelled "pause-en" becomes "01-pause-en.png".
    std::string name = fmt::format("{:02}-", ++pictures_);
    for (char c : label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    std::filesystem::path dir = options_.shotsDir.empty() ? std::filesystem::temp_directory_path() : options_.shotsDir;
    std::filesystem::path path = dir / (name + ".png");
    gl_->Finish();
    if (!rt_.Service<RenderSystem>().ReadPixels(options_.width, options_.height).WritePng(path.string())) {
        std::fprintf(stderr, "warning: cannot write %s\n", path.c_str());
        return {};
    }
    return path;
}

// Input is filled before the update so that scripts see it in the same frame, and drawing follows
// so that a picture shows the result.
void Playtest::Frame() {
    Input& in = rt_.Service<Input>();
    in.BeginFrame();
    player_.Feed(in);
    rt_.Update(kFrameSeconds);
    if (gl_)
        rt_.Service<RenderSystem>().Render(options_.width, options_.height);
    else
        rt_.Service<DrawQueue>().Clear();  // nobody draws it: do not let it grow
    rt_.EndFrame();
}

void Playtest::CheckErrors(const std::string& step) {
    // The first error is never cleared, so a run that logged one cannot pass a later Step.
    if (!firstError_.empty()) throw Failed{step, "an error was logged: " + firstError_};
}

// The condition is tested before a frame is played, so one that already holds costs no time, and
// it is tested once more at the deadline before failing. Logged errors are looked at first: a step
// fails on one even if its condition has come true.
void Playtest::Step(std::string name, float limitSeconds, std::function<bool()> happened) {
    double deadline = gameSeconds() + limitSeconds;
    for (;;) {
        CheckErrors(name);
        if (happened()) break;
        if (gameSeconds() >= deadline) throw Failed{name, fmt::format("it did not happen within {} s", limitSeconds)};
        Frame();
    }
    ++steps_;
    std::printf("  ok  %s (%.2f s)\n", name.c_str(), gameSeconds());
    if (!options_.shotsDir.empty()) SavePicture(name);
}

// At 60 frames a second, 0.4 s is about 24 frames; zero or less plays none.
void Playtest::Play(float seconds) {
    double until = gameSeconds() + seconds;
    while (gameSeconds() < until) {
        Frame();
        CheckErrors("playing on");
    }
}

Rect Playtest::ScreenRectOf(const GameObject& go) const {
    auto* box = go.GetComponent<ui::RectTransform>();
    ui::Canvas* canvas = box ? box->canvas() : nullptr;
    if (!canvas || canvas->renderMode != ui::CanvasRenderMode::ScreenOverlay) return {};
    auto corners = box->GetWorldCorners();
    Vector2 lo = corners[0], hi = corners[0];
    // Taking the extremes of all the corners gives the upright box around a turned object too.
    for (Vector2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Playtest::Click(const GameObject& go) {
    std::string step = "click " + go.name();
    if (!go.activeInHierarchy()) throw Failed{step, "it is switched off"};
    // A player waits the moment it takes a freshly opened screen to free the pointer.
    if (rt_.Service<Input>().cursorLocked)
        Step("the pointer is free for " + go.name(), 0.5f, [&] { return !rt_.Service<Input>().cursorLocked; });
    Rect r = ScreenRectOf(go);
    Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
    const Screen& screen = rt_.Statics<Screen>();
    // An empty box has its middle at (0, 0), a corner of the screen, so its width is tested as
    // well as its position.
    if (r.width <= 0 || !Rect{0, 0, float(screen.width), float(screen.height)}.Contains(middle))
        throw Failed{step, "it is not on screen"};
    // What the pointer would hit there must be the object or a part of it.
    GameObject* hit = rt_.Service<ui::EventSystem>().Raycast(middle);
    // The hit is often a child, such as a button's label, so the search climbs through the
    // parents. It ends at null when the object is not among them or nothing was hit, and hit tells
    // the two apart in the message.
    const GameObject* g = hit;
    while (g && g != &go) g = g->parentObject();
    if (!g) throw Failed{step, hit ? "'" + hit->name() + "' lies on top of it" : "nothing there takes a click"};
    player_.ClickAt(middle);
}

}  // namespace kv::playtest
