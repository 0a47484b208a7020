#pragma once
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Font.hpp"

#include <map>
#include <string>
#include <vector>

namespace kv::ui {

// The game's faces by role, loaded on first use: a plain face for text, a bold one, a display
// face for titles, and the icon and emoji faces every text falls back to.
class Fonts : public RuntimeService {
public:
    explicit Fonts(Runtime&) {}

    static constexpr const char* kText = "text";
    static constexpr const char* kBold = "bold";
    static constexpr const char* kDisplay = "display";
    static constexpr const char* kIcons = "icons";
    static constexpr const char* kEmoji = "emoji";

    // Where each role is read from; content may point a role elsewhere before its first use.
    std::map<std::string, std::string> paths{
        {kText, "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"},
        {kBold, "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
        {kDisplay, "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"},
        {kIcons, "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"},
        {kEmoji, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
    };
    std::vector<std::string> fallbackRoles{kIcons, kEmoji};

    // Every role's face, loaded now: the game calls this before it opens, so that a missing file
    // stops it with one line (in *error, not logged) instead of blank text in play.
    bool LoadAll(std::string* error);
    // The face of a role; null (logged once) when its file is missing.
    FontRef Get(const std::string& role);
    FontRef text() { return Get(kText); }
    FontRef display() { return Get(kDisplay); }
    // The faces a text tries after its own, in order.
    const std::vector<FontRef>& fallbacks();

private:
    std::map<std::string, FontRef> loaded_;
    std::map<std::string, bool> failed_;
    std::vector<FontRef> fallbacks_;
    bool fallbacksLoaded_ = false;
};

}  // namespace kv::ui
