// Not a test: pictures every quest's icon, labelled with its id, into one PNG to look at.
#include "content/data/ContentData.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/quests/QuestIcons.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdio>

using namespace kav::content;

namespace {

// A cell is 8 pixels wider than its icon; the label's 20 pixels lie under it.
constexpr int kColumns = 14, kCell = 100, kIcon = 92, kLabel = 20;

// Lays src over dst at (x, y), scaled down to kIcon pixels.
void Stamp(kv::Image& dst, const kv::Image& src, int x, int y) {
    for (int j = 0; j < kIcon; ++j)
        for (int i = 0; i < kIcon; ++i) {
            // Takes one source pixel without smoothing: for a source 184 wide, i = 91 reads column
            // 182, so the index stays inside the image.
            const std::uint8_t* s = src.at(i * src.width / kIcon, j * src.height / kIcon);
            std::uint8_t* d = dst.at(x + i, y + j);
            // Source alpha weighs the three colour channels; the alpha of dst is left as it was.
            const float a = float(s[3]) / 255.0f;
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(float(s[c]) * a + float(d[c]) * (1 - a));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quest_icon_sheet OUT.png\n");
        return 2;
    }
    kv::Runtime rt{1};
    std::vector<DataProblem> problems;
    std::vector<QuestRow> rows;
    DataReader reader(std::string(KV_SOURCE_DATA_DIR) + "/quests.yaml", problems);
    LoadQuests(reader, rows);
    for (const DataProblem& p : problems) std::fprintf(stderr, "%s\n", p.ToString().c_str());
    // Rounds up, so 15 quests take (15 + 13) / 14 = 2 lines.
    const int n = int(rows.size()), lines = (n + kColumns - 1) / kColumns;
    Picture labels(kColumns * kCell, lines * (kIcon + kLabel + 6), kv::Color(0.95f, 0.92f, 0.85f, 1));
    for (int i = 0; i < n; ++i)
        labels.Letter(rows[i].quest.QuestID, float(i % kColumns * kCell),
                      float(i / kColumns * (kIcon + kLabel + 6) + kIcon), kCell, kLabel, 14, Paint(Tone::Charcoal),
                      false);
    kv::Image sheet = labels.image();
    // Icons go over the lettered sheet, each 4 pixels in from its cell's left edge; a quest
    // without a sprite keeps just its label.
    for (int i = 0; i < n; ++i)
        if (kv::SpriteRef icon = QuestIconSprite(rows[i].icon, rows[i].coin))
            Stamp(sheet, icon->texture->image(), i % kColumns * kCell + (kCell - kIcon) / 2,
                  i / kColumns * (kIcon + kLabel + 6));
    // The sheet is written even when the data has problems, but the exit code is then 1.
    return sheet.WritePng(argv[1]) && problems.empty() ? 0 : 1;
}
