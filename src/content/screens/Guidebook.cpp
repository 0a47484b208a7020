/*
 * Builds the guidebook from a fixed array of pages in two languages, with arrows, a page number
 * and a Close button along the bottom. BuildGuidebook makes one inactive object per page through
 * BuildPage and hands them to a GuidebookMenuScript; the arrow buttons and the PageKeys component
 * both turn pages through that script. Two of the pages add a row of part cards, whose contents
 * StarterParts picks from the item catalogue. Names and prices are read while the book is built,
 * but each picture waits until its ItemIcon is enabled.
 */
#include "content/screens/Guidebook.hpp"

#include "content/items/ItemCatalogue.hpp"
#include "content/kit/IconRenderer.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/PanelMotion.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/TextFormat.hpp"
#include "game/menus/GuidebookMenuScript.hpp"

#include <array>

namespace kav::content {

using namespace theme;
using kv::GameObject;
using kv::ui::RectTransform;
using kv::ui::TextAnchor;

namespace {

// The panel's size. Positions further down are worked out by hand for this height, so changing it
// means checking the text, the cards and the button bar against each other.
constexpr float kWidth = 940, kHeight = 620;
constexpr float kMargin = 48;
constexpr char32_t kPrev = 0xE5CB, kNext = 0xE5CC;  // chevrons

// Anchored to the parent's upper left corner, with y counted downwards: At(48, 84, ...) starts 48
// from the left and 84 below the top.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

enum class Parts { None, Shown, InOrder };  // the six starter parts under the text, numbered when InOrder

struct Page {
    LanguageTexts title;
    LanguageTexts body;
    Parts parts = Parts::None;
};

// Each text is English first, then Indonesian. Keys, slot counts and step numbers are plain words
// here, so a change to the controls or the rules has to be made by hand in both languages. A page
// without a third value gets Parts::None.
const std::array<Page, 8> kPages{{
    {{"Welcome to your cafe", "Selamat datang di warnetmu"},
     {"You run a small internet cafe in the kampung. Build seats, let customers play and collect what they pay. "
      "This book shows how to build your first seat and earn your first rupiah.\n\nPage with the arrows below, "
      "or with the left and right keys.",
      "Kamu punya warnet kecil di kampung. Bikin kursi main, biarin pelanggan main, terus tagih bayarannya. Buku "
      "ini ngajarin cara bikin kursi pertamamu dan dapet duit pertamamu.\n\nBalik halaman pakai panah di bawah, "
      "atau tombol kiri dan kanan."}},
    {{"Moving around", "Jalan-jalan"},
     {"W A S D  walk\nMouse  look around\nSpace  jump\nShift  run\nLeft Ctrl  crouch\n\nOn a touch screen the "
      "left stick walks and dragging on the right half looks around.",
      "W A S D  jalan\nMouse  lihat sekeliling\nSpasi  lompat\nShift  lari\nCtrl kiri  jongkok\n\nDi layar sentuh, "
      "stik kiri buat jalan dan geser di separuh kanan buat lihat sekeliling."}},
    {{"Your hands", "Tanganmu"},
     {"F  pick up, place, or use what you look at\nQ  throw what you hold\n1 - 8 or the wheel  pick a hand slot\n"
      "E  show or hide the placing ghost\nR  turn it a quarter, Z and X  turn it slowly\nLeft mouse  punch\n\n"
      "You start with two hand slots, so you carry two things at a time.",
      "F  ambil, taruh, atau pakai yang kamu lihat\nQ  lempar yang kamu pegang\n1 - 8 atau roda mouse  pilih slot "
      "tangan\nE  munculin atau sembunyiin bayangan taruh\nR  putar seperempat, Z dan X  putar pelan\nKlik kiri  "
      "tonjok\n\nAwalnya kamu punya dua slot tangan, jadi bisa bawa dua barang sekaligus."}},
    {{"1. Buy six parts", "1. Beli enam barang"},
     {"Walk to the operator desk by the door and press F. Open the Shop app and buy one of each: a table, a chair, "
      "a PC, a monitor, a keyboard and a mouse. The cheapest ones do fine:",
      "Jalan ke meja operator dekat pintu, terus tekan F. Buka aplikasi Toko dan beli masing-masing satu: meja, "
      "kursi, PC, monitor, keyboard dan mouse. Yang paling murah juga oke:"},
     Parts::Shown},
    {{"2. Fetch them from the depot", "2. Ambil di gudang"},
     {"What you buy is delivered to the Si Lambat depot along the street. Walk there, look at a part and press F "
      "to pick it up, then carry it back into the cafe. Two parts per trip: three trips bring all six.",
      "Barang yang kamu beli diantar ke gudang Si Lambat di pinggir jalan. Jalan ke sana, lihat barangnya, tekan F "
      "buat ambil, terus bawa ke warnet. Dua barang sekali jalan: tiga kali bolak-balik, enam barang beres."}},
    {{"3. Put the seat together", "3. Rakit kursinya"},
     {"Hold the table, look at the cafe floor and press F to place it; the green ghost shows where it goes. Put "
      "the chair in front of it, then the PC, the monitor, the keyboard and the mouse on the table top. When all six "
      "are in place the seat gets its table number.",
      "Pegang mejanya, lihat ke lantai warnet, tekan F buat naruh; bayangan hijau nunjukin tempatnya. Taruh kursi "
      "di depannya, lalu PC, monitor, keyboard dan mouse di atas meja. Kalau keenamnya udah pas, kursinya dapet "
      "nomor meja."},
     Parts::InOrder},
    {{"4. Your first customer", "4. Pelanggan pertama"},
     {"Soon a customer walks in, sits down and asks for a billing. Go to the operator desk, open Billing and "
      "accept it. When the time is up the customer pays you. Someone who runs off without paying can be punched: "
      "then they pay after all.",
      "Nggak lama pelanggan dateng, duduk, terus minta billing. Ke meja operator, buka Billing, terus terima. Kalau "
      "waktunya habis, pelanggan bayar. Yang kabur nggak bayar bisa kamu tonjok: nanti dia bayar juga."}},
    {{"Good to know", "Perlu kamu tahu"},
     {"Tab  opens the tablet, to bill from anywhere once you own it\nEscape  pauses the game\n\nThe game saves by "
      "itself every few minutes, when night falls and when you leave through the pause menu. More seats mean more "
      "customers: build the next one soon.",
      "Tab  buka tablet, buat billing dari mana aja kalau udah punya\nEscape  jeda game\n\nGame nyimpen sendiri "
      "tiap beberapa menit, waktu malam tiba, dan waktu kamu keluar lewat menu jeda. Makin banyak kursi, makin "
      "banyak pelanggan: cepet bikin yang berikutnya."}},
}};

// Draws an item's icon the first time its page shows: icons need the renderer, which a check
// without a screen does not have.
class ItemIcon : public kv::Component {
public:
    std::string templatePath;
    kv::Ref<kv::ui::Image> image;

    void OnEnable() override {
        kv::ui::Image* img = image.get();
        // A sprite that is already set means the icon was drawn on an earlier showing. Without a
        // RenderSystem the image stays empty, and the next enabling tries again.
        if (!img || img->sprite || !runtime().FindService<kv::RenderSystem>()) return;
        img->sprite = runtime().Service<IconRenderer>().IconOf(templatePath);
    }
};

// The arrow keys page as the buttons do, while the book is open.
class PageKeys : public kv::Component {
public:
    kv::Ref<GuidebookMenuScript> book;

    void Update() override {
        const kv::Input& in = runtime().Service<kv::Input>();
        GuidebookMenuScript* b = book.get();
        if (!b) return;
        // ChangePage takes a step, not a page number. These are the same steps the arrow buttons
        // send, and nothing here knows the current page or how many there are.
        if (in.GetKeyDown(kv::Key::LeftArrow)) b->ChangePage(-1);
        if (in.GetKeyDown(kv::Key::RightArrow)) b->ChangePage(1);
    }
};

// A round badge with the step's number, on a card's upper left corner.
void Badge(GameObject* card, int number) {
    GameObject* go = GameObject::Create("Step", card, false);
    go->AddComponent<RectTransform>()->Place({0, 1}, {8, -8}, {34, 34});
    auto* disc = go->AddComponent<kv::ui::Image>();
    disc->sprite = kv::ui::CircleSprite(32);
    disc->color = UiColors().primary;
    // The badge is decoration, so it must not catch the pointer above the card.
    disc->raycastTarget = false;
    go->SetActive(true);
    Label(go, "Number", std::to_string(number), {{0.5f, 0.5f}, {0, 0}, {34, 34}}, TextRole::Heading,
          TextAnchor::MiddleCenter)
        ->color = UiColors().primaryText;
}

// The six parts in a row of cards: the part's picture, its name and its price.
void PartsRow(GameObject* page, float y, bool numbered) {
    const std::vector<StarterPart> parts = StarterParts();
    // StarterParts gives six parts or none. With none, the page keeps its text and simply has no
    // cards.
    if (parts.empty()) return;
    const float inner = kWidth - 2 * kMargin;
    // Six cards share the inner width of 844 with five gaps of 12: (844 - 60) / 6 is about 130.7.
    // They start about 142.7 apart, so the last one begins near 761.3 and ends at 892, exactly on
    // the right margin.
    const float card = (inner - 5 * 12) / 6;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const StarterPart& p = parts[i];
        GameObject* c = Panel(page, "Part", At(kMargin + float(i) * (card + 12), y, card, 196));
        GameObject* picture = Picture(c, "Icon", nullptr, {{0.5f, 1}, {0, -10}, {card - 24, card - 24}});
        auto* icon = picture->AddComponent<ItemIcon>();
        // The page is still inactive at this point, so both fields are in place before the icon's
        // OnEnable reads them.
        icon->templatePath = p.templatePath;
        icon->image = picture->GetComponent<kv::ui::Image>();
        Say(Label(c, "Name", "", {{0.5f, 0}, {0, 40}, {card - 12, 30}}, TextRole::Small, TextAnchor::MiddleCenter),
            {p.nameEn, p.nameId})
            ->color = UiColors().text;
        // The index counts from 0 and the badges from 1, so the table is step 1 and the mouse step
        // 6.
        if (numbered) Badge(c, int(i) + 1);
        Label(c, "Price", "Lp" + TextFormat::CurrencyDigit(p.price), {{0.5f, 0}, {0, 10}, {card - 12, 28}},
              TextRole::Heading, TextAnchor::MiddleCenter)
            ->maxSize = 19;
    }
}

GameObject* BuildPage(GameObject* panel, const Page& page, std::size_t index) {
    // Left inactive for the book's script to show. The index starts at 0, so the first page is
    // named "Page1".
    GameObject* go = GameObject::Create("Page" + std::to_string(index + 1), panel, false);
    go->AddComponent<RectTransform>()->Stretch();
    Say(Label(go, "Heading", "", At(kMargin, 84, kWidth - 2 * kMargin, 40), TextRole::Heading), page.title);
    const bool parts = page.parts != Parts::None;
    // The cards start at 276, so the text above them has to end before that: 132 + 130 = 262.
    // Without cards it may run to 132 + 380 = 512, which still clears the button bar at 540.
    const float bodyHeight = parts ? 130 : 380;
    Say(Label(go, "Text", "", At(kMargin, 132, kWidth - 2 * kMargin, bodyHeight), TextRole::Body,
              TextAnchor::UpperLeft),
        page.body);
    if (parts) PartsRow(go, 276, page.parts == Parts::InOrder);
    return go;
}

}  // namespace

std::vector<StarterPart> StarterParts() {
    // These are compared letter for letter with the catalogue's tab names. Their order is the
    // order of the cards, and so of the step numbers on them.
    static constexpr std::array<std::string_view, 6> kTabs{"Meja", "Bangku", "Casing", "Monitor", "Keyboard", "Mouse"};
    std::vector<StarterPart> parts;
    for (std::string_view tab : kTabs) {
        const CatalogueItem* cheapest = nullptr;
        // An item counts only if it has both build and shop data, since the names come from the
        // one and the price from the other. The comparison is strict, so on a tie the earlier item
        // stays: of prices 300, 250 and 250 the second item is chosen.
        for (const CatalogueItem& item : ItemCatalogue())
            if (item.tab == tab && item.build && item.shop &&
                (!cheapest || item.shop->Price() < cheapest->shop->Price()))
                cheapest = &item;
        // A single tab without a fitting item empties the whole result, so a caller never gets an
        // incomplete seat or numbers with a gap in the steps.
        if (!cheapest) return {};
        parts.push_back({"Items/" + cheapest->build->assetName, cheapest->build->itemNameEn,
                         cheapest->build->itemNameId, cheapest->shop->Price()});
    }
    return parts;
}

GuidebookMenuScript* BuildGuidebook(GameObject* canvas) {
    // The root stays inactive throughout the building, so the half-made book is not shown and its
    // keys do not page anything until it is opened.
    GameObject* root = GameObject::Create("Guidebook", canvas, false);
    root->AddComponent<RectTransform>()->Stretch();
    auto* book = root->AddComponent<GuidebookMenuScript>();
    GameObject* backdrop = GameObject::Create("Backdrop", root);
    // Negative insets push the backdrop 400 past each side of the root. It is made before the
    // panel so that it lies behind it.
    backdrop->AddComponent<RectTransform>()->Stretch({-400, -400}, {-400, -400});
    backdrop->AddComponent<kv::ui::Image>()->color = UiColors().backdrop;

    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}});
    Say(TitleBar(panel, ""), {"Guidebook", "Buku Panduan"});
    // The pages go in by array order, which is the order they are read in. Card prices are written
    // once here, so a later change in the catalogue does not reach a book that is already built.
    for (std::size_t i = 0; i < kPages.size(); ++i) book->pages.emplace_back(BuildPage(panel, kPages[i], i));

    // Leaves 24 free below buttons 56 high: 620 - 56 - 24 = 540. From the left come an arrow at
    // 48, the page number at 116 and the other arrow at 248; Close runs from 672 to the right
    // margin at 892.
    constexpr float barY = kHeight - 56 - 24;
    IconButton(panel, "Previous", kPrev, At(kMargin, barY, 56, 56))->onClick.Add(book, [book] {
        book->ChangePage(-1);
    });
    book->pageText =
        Label(panel, "PageNumber", "", At(kMargin + 68, barY, 120, 56), TextRole::Heading, TextAnchor::MiddleCenter);
    IconButton(panel, "Next", kNext, At(kMargin + 200, barY, 56, 56))->onClick.Add(book, [book] {
        book->ChangePage(1);
    });
    // It sits on the root, so it is updated only while the book is active.
    root->AddComponent<PageKeys>()->book = book;
    Say(PrimaryButton(panel, "Close", "", At(kWidth - kMargin - 220, barY, 220, 56), kv::Key::Escape),
        {"Close", "Tutup"})
        ->onClick.Add(book, &GuidebookMenuScript::CloseMenu);

    // The fade takes in the whole root, backdrop included, while the pop moves the panel alone.
    book->anims = {FadeMotion(root), PopMotion(panel)};
    return book;
}

}  // namespace kav::content
