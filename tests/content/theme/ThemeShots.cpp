// Renders the theme's demo screen headless at 16:9, 4:3 and 21:9 in both languages, a button's
// hover and pressed states and a few item icons into PNGs:
// theme_shots OUTPUT_DIR
#include "content/Content.hpp"
#include "content/kit/IconRenderer.hpp"
#include "content/screens/ThemeDemo.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Exits with 2 for a missing argument, and with 1 when GL, the content or the renderer can't start
// or when the runtime has counted an error by the end.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: theme_shots OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // Must come before the context is created to have an effect on it. The 0 lets a value from the
    // environment win.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    std::string error;
    // Created at the size of the widest shot, then resized for each one.
    auto gl = kv::HeadlessGl::Create(1680, 720, &error);
    if (!gl) {
        std::fprintf(stderr, "no GL: %s\n", error.c_str());
        return 1;
    }
    kv::Runtime rt(1);
    if (!kav::content::RegisterContent(rt)) return 1;
    kav::content::RegisterThemeDemo(rt);
    auto& renderer = rt.Service<kv::RenderSystem>();
    if (!renderer.Initialize(&error)) {
        std::fprintf(stderr, "renderer: %s\n", error.c_str());
        return 1;
    }
    rt.LoadScene("theme-demo");
    const struct {
        const char* name;
        int w, h;
    } shots[]{{"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1680, 720}};
    for (kav::content::Language lang : {kav::content::Language::English, kav::content::Language::Indonesian}) {
        // The loaded scene serves the English shots. Its canvas is destroyed at once before the
        // Indonesian one is built, so the two screens are never drawn over each other.
        if (lang == kav::content::Language::Indonesian) {
            rt.DestroyImmediate(&rt.FindObjectOfType<kv::ui::Canvas>()->gameObject());
            kav::content::BuildThemeDemo(lang);
        }
        for (const auto& s : shots) {
            // The GL surface, the Screen size and the size given to Render and ReadPixels must
            // agree: a shot at 960 by 720 with a stale 1280 in one of them would be laid out for
            // the wrong shape.
            gl->Resize(s.w, s.h);
            rt.Statics<kv::Screen>().width = s.w;
            rt.Statics<kv::Screen>().height = s.h;
            // Runs and draws two frames at the new size, and the picture saved is the second.
            for (int i = 0; i < 2; ++i) {
                rt.Frame(1.0f / 60.0f);
                renderer.Render(s.w, s.h);
            }
            gl->Finish();
            const std::string file = (out / ("theme_" + std::string(s.name) +
                                             (lang == kav::content::Language::English ? "_en" : "_id") + ".png"))
                                         .string();
            if (!renderer.ReadPixels(s.w, s.h).WritePng(file)) std::fprintf(stderr, "cannot write %s\n", file.c_str());
        }
    }
    // The primary button under the pointer, then held down, to judge its states.
    {
        // The loop above ended at 1680 by 720, so the size is set again.
        gl->Resize(1280, 720);
        rt.Statics<kv::Screen>().width = 1280;
        rt.Statics<kv::Screen>().height = 720;
        // The layout must be brought up to the new size before the button's corners are read, or
        // the pointer would aim at the old position.
        rt.Frame(1.0f / 60.0f);
        kv::ui::Button* save = nullptr;
        std::vector<kv::ui::Button*> buttons;
        rt.FindObjectOfType<kv::ui::Canvas>()->gameObject().GetComponentsInChildren<kv::ui::Button>(buttons);
        // Matches the object's name and not its label, which matters because the screen now
        // standing is the Indonesian one.
        for (kv::ui::Button* b : buttons)
            if (b->gameObject().name() == "Save") save = b;
        const auto c = save->GetComponent<kv::ui::RectTransform>()->GetWorldCorners();
        auto& input = rt.Service<kv::Input>();
        // The order counts: the pointer first rests on the button with the key up, and the press
        // then comes while it is already there.
        for (const char* state : {"hover", "pressed"}) {
            input.BeginFrame();
            // Corners 0 and 2 lie on a diagonal, so half their sum is the button's centre.
            input.MoveMouse((c[0] + c[2]) * 0.5f, {0, 0});
            input.SetKey(kv::Key::Mouse0, std::string(state) == "pressed");
            rt.Frame(1.0f / 60.0f);
            renderer.Render(1280, 720);
            gl->Finish();
            renderer.ReadPixels(1280, 720).WritePng((out / ("theme_" + std::string(state) + ".png")).string());
        }
    }
    // The icons on their own, to judge them up close.
    auto& icons = rt.Service<kav::content::IconRenderer>();
    // A model that yields no icon is passed over without a file.
    for (const char* model : {"Items/Chair", "Items/Monitor", "Items/NoodleCup", "Characters/Schoolkid"})
        if (kv::SpriteRef icon = icons.IconOf(model)) {
            std::string name = model;
            // Keeps what follows the last slash: in "Characters/Schoolkid" it is at index 10, so
            // substr(11) gives "Schoolkid" and the file is icon_Schoolkid.png.
            name = name.substr(name.rfind('/') + 1);
            icon->texture->image().WritePng((out / ("icon_" + name + ".png")).string());
        }
    return rt.errorCount() == 0 ? 0 : 1;
}
