/*
 * Reads the sound list into rows and checks each clip against the recipe files found on disk. The
 * recipes are gathered once, before the rows are read. A row with a problem is reported and still
 * added; only an entry that isn't a map is left out.
 */
#include "content/data/SoundTable.hpp"

#include <filesystem>
#include <set>

namespace kav::content {

namespace {

// Walks the subfolders too and keeps bare file names, so "ui/click.yaml" counts as "click". The
// error_code calls end the walk instead of throwing: with no such folder the set is empty and each
// clip is reported as having no recipe.
std::set<std::string> RecipeNames(const std::string& audioDir) {
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(audioDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".yaml") names.insert(it->path().stem().string());
    return names;
}

}  // namespace

std::vector<SoundRow> LoadSoundTable(DataReader& r, const std::string& audioDir) {
    std::vector<SoundRow> rows;
    auto doc = r.ParseFile();
    if (!doc) return rows;
    const DataNode* list = r.Require(*doc, "sounds", DataNode::Kind::List);
    if (!list) return rows;
    const std::set<std::string> recipes = RecipeNames(audioDir);
    std::set<std::string> seen;
    for (const DataNode& s : list->items) {
        if (s.kind != DataNode::Kind::Map) {
            r.Fail(s.line, "a sound should be a map");
            continue;
        }
        r.Only(s, {"name", "clip", "type", "volume"});
        SoundRow row;
        row.name = r.String(s, "name");
        // Without a clip of its own, a sound uses the recipe that bears its name.
        row.clip = r.Find(s, "clip") ? r.String(s, "clip") : row.name;
        if (r.Find(s, "type")) {
            const std::string type = r.String(s, "type");
            if (type != "sfx" && type != "bgm") r.Fail(s.line, "'type' should be 'sfx' or 'bgm', not '" + type + "'");
            // An unknown type is reported above and then counts as a sound effect.
            row.music = type == "bgm";
        }
        if (r.Find(s, "volume")) row.volume = r.Number(s, "volume", 0, 1);
        if (!seen.insert(row.name).second) r.Fail(s.line, "'" + row.name + "' is listed twice");
        if (!recipes.contains(row.clip))
            r.Fail(s.line, "no recipe '" + row.clip + ".yaml' under " + audioDir + " for '" + row.name + "'");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kav::content
