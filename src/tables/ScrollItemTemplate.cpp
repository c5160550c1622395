/*
 * Builds the table of menu cells. Each entry of menus expands into numbered rows, and four further
 * functions append the cells whose pictures or numbering don't fit that pattern. They all start
 * from cell(), which fills in the common values and turns traits into fields, and some then
 * overwrite single fields of the new row. InitData hands makeRows to the table, which is filled in
 * the order of the calls there.
 */
#include "tables/ScrollItemTemplate.h"

#include <fmt/core.h>

namespace kovra {
namespace {

// Each trait is one bit, so that a menu can combine them with |; a new one has to take the next
// free bit, 16.
enum Trait {
    TapOnly = 1,     // the icons cannot be dragged out
    CancelFirst = 2, // the first cell takes the item off again
    LastAlone = 4,   // the last item has a cell of the dress-up panel to itself
    // Leaves both drag offsets at zero instead of 10 units.
    NoDragOffset = 8,
};

// Pictures lie below the mini-games' folder, and "{}" stands for the item's three digits.
struct Menu {
    const char* prefix;
    // Numbers run from 1 to this without gaps, so each needs its pictures.
    int count;
    const char* icon;
    const char* item;
    // Replaces the 1 that cell() sets.
    float scaleTo;
    int traits = 0;
};

constexpr Menu menus[] = {
    {"P001_acc_", 13, "p001/ui/icon/acc/{}", "p001/clothes/acc/cloth{}_acc", 0.5f, LastAlone | NoDragOffset},
    {"P001_crown_", 13, "p001/ui/icon/crown/{}", "p001/clothes/crown/cloth{}_crown", 0.5f, LastAlone},
    {"P001_dress_", 18, "p001/ui/icon/dress/{}", "", 2, LastAlone},
    {"P001_glove_", 5, "p001/ui/icon/glove/{}", "", 2, LastAlone},
    {"P001_cappa_", 7, "p001/ui/icon/cappa/{}", "", 2, LastAlone},
    {"P001_hair_", 10, "p001/ui/icon/hair/{}", "", 2, LastAlone},
    {"P004_Paint_", 10, "p004/paintIcon/{}", "p004/paint/{}", 0.5f, TapOnly},
    {"P004_Vision_", 15, "p004/visionIcon/{}", "p004/vision/{}", 1, CancelFirst},
    {"P004_Flower_", 21, "p004/flowerIcon/{}", "p004/flower/{}", 1, CancelFirst},
    {"P005_crown_", 8, "p005/crownIcon/{}", "p005/crown/{}", 1},
    {"P005_fit_", 16, "p005/fitIcon/{}", "p005/fit/{}", 1},
    {"P005_back_", 33, "p005/backIcon/{}", "p005/back/{}", 1, CancelFirst},
    {"P006_art_", 6, "p006/artIcon/{}", "p006/art/{}", 1},
    {"P006_deco_", 8, "p006/decoIcon/{}", "p006/deco/{}", 1},
    {"P007_cream_", 9, "p007/creamIcon/{}", "p007/cream/{}", 0.5f, TapOnly | CancelFirst},
    {"P007_decoA_", 9, "p007/decoAicon/{}", "p007/decoA/{}", 0.5f, CancelFirst},
    {"P007_decoB_", 11, "p007/decoBicon/{}", "p007/decoB/{}", 1, CancelFirst},
    {"P007_decoC_", 13, "p007/decoCicon/{}", "p007/decoC/{}", 1, CancelFirst},
    {"P008_hair_", 8, "p008/hairIcon/{}", "p008/hair/{}", 1, TapOnly},
    {"P009_cold_", 9, "p009/cold/{}", "p009/cold/{}", 1},
    {"P009_tie_", 9, "p009/tie/{}", "p009/tie/{}", 1},
    {"P010_Peicai_", 6, "p010/peicaiIcon/{}", "p010/peicai/{}", 1},
    {"P010_Dish_", 9, "p010/dishIcon/{}", "p010/dish/{}", 1},
    {"P010_Deco_", 8, "p010/decoIcon/{}", "p010/deco/{}", 1},
    {"P010_Kuaizi_", 9, "p010/kuaiziIcon/{}", "p010/kuaizi/{}", 1},
    {"P011_Peicai_", 6, "p011/peicaiIcon/{}", "p011/peicai/{}", 1},
    {"P012_Peicai_", 8, "p012/peicaiIcon/{}", "p012/peicaiIcon/{}", 1},
};

using Rows = std::vector<ScrollItemTemplate>;

// For "p004/flower/{}" and 7 this gives "game/03_minigame/p004/flower/007.png".
std::string picture(const std::string& pattern, int number = 0) {
    // Without this, a menu that has no item picture would get the path "game/03_minigame/.png".
    if (pattern.empty()) return "";
    // The pattern is known only at run time, hence fmt::runtime; a stray brace in it throws. A
    // pattern without "{}" ignores the number.
    return "game/03_minigame/" + fmt::format(fmt::runtime(pattern), fmt::format("{:03}", number)) + ".png";
}

ScrollItemTemplate cell(const std::string& prefix, int number, const std::string& icon,
                        const std::string& item, int traits = 0) {
    const float dragOffset = traits & NoDragOffset ? 0 : 10;
    // singleInCell is not set here and stays false until addMenu decides it.
    return {
        .key = fmt::format("{}{:03}", prefix, number),
        .bgScale = 1,
        .cellHeightAdd = -8,
        .iconFile = icon,
        .iconScale = 1,
        .cancelItem = traits & CancelFirst && number == 1,
        .movable = !(traits & TapOnly),
        .itemFile = item,
        .scaleTo = 1,
        .dragOffsetX = -dragOffset,
        .dragOffsetY = dragOffset,
    };
}

void addMenu(Rows& rows, const Menu& menu) {
    for (int number = 1; number <= menu.count; ++number) {
        // The reference holds only until the next emplace_back, which may move the rows.
        ScrollItemTemplate& row = rows.emplace_back(
            cell(menu.prefix, number, picture(menu.icon, number), picture(menu.item, number), menu.traits));
        row.scaleTo = menu.scaleTo;
        // Of the 13 rows of "P001_acc_", only number 13 gets true.
        row.singleInCell = menu.traits & LastAlone && number == menu.count;
    }
}

void addDressUpCategories(Rows& rows) {
    int number = 0;
    // The order decides the keys: "acc" is P001_item_001 and "hair" P001_item_006.
    for (const std::string kind : {"acc", "cappa", "crown", "dress", "glove", "hair"}) {
        ScrollItemTemplate& row = rows.emplace_back(
            cell("P001_item_", ++number, picture("p001/ui/b_" + kind), "", TapOnly | NoDragOffset));
        row.cellHeightAdd = 8;
        row.iconScale = 0.5f;
        row.scaleTo = 0;
    }
}

// The cancel cell has no number among these pictures, so they are one lower than their keys.
void addNoodleDecorations(Rows& rows) {
    constexpr int count = 8;
    const char* cancel = ScrollItemTemplate::cancelPicture;
    // Number 1 together with CancelFirst makes this the cancel cell. Its picture is already a full
    // path and must not go through picture().
    rows.push_back(cell("P011_Deco_", 1, cancel, cancel, TapOnly | CancelFirst));
    for (int number = 1; number <= count; ++number) {
        // Picture 001 belongs to P011_Deco_002, and picture 008 to P011_Deco_009.
        rows.push_back(cell("P011_Deco_", number + 1, picture("p011/decoIcon/{}", number),
                            picture("p011/deco/{}", number)));
    }
}

// The icons are numbered within their style, the dyes across all styles.
void addHairDyes(Rows& rows) {
    constexpr int styles = 8, dyesPerStyle = 3;
    for (int style = 1; style <= styles; ++style) {
        // The doubled braces leave a plain "{}" for picture() to fill, as in
        // "p008/dyeIcon/style002/{}".
        const std::string icons = fmt::format("p008/dyeIcon/style{:03}/{{}}", style);
        for (int number = 1; number <= dyesPerStyle; ++number) {
            // Style 2, number 3 has the key P008_style2_dye003 and the icon 003 of its folder, but
            // the dye 3 * (2 - 1) + 3 = 006.
            rows.push_back(cell(fmt::format("P008_style{}_dye", style), number, picture(icons, number),
                                picture("p008/dye/{}", dyesPerStyle * (style - 1) + number), TapOnly));
        }
    }
}

void addGlitterTins(Rows& rows) {
    constexpr int count = 4;
    for (int number = 1; number <= count; ++number) {
        // The item is a particle file outside the mini-games' folder, so its path is built without
        // picture().
        rows.push_back(cell("P008_magicTin_", number, picture("p008/magicIcon/{}", number),
                            fmt::format("particles/magic{:03}.plist", number), TapOnly));
    }
}

// The parameter is there for build() and is not used, since the rows come from the code above.
Rows makeRows(const std::string&) {
    Rows rows;
    for (const Menu& menu : menus) addMenu(rows, menu);
    addDressUpCategories(rows);
    addNoodleDecorations(rows);
    addHairDyes(rows);
    addGlitterTins(rows);
    return rows;
}

} // namespace

void ScrollItemTemplate::InitData() {
    ConfigDataTemplate<ScrollItemTemplate>::build(makeRows);
}

} // namespace kovra
