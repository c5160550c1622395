/*
 * Builds the rows for dresses, gloves, capes and crowns from short strings of marks. rowsOf turns
 * each design into a list of slots and pictures, and a small function for each kind spreads that
 * list over the numbered fields of its row type. The pictures methods later gather those fields
 * into a list again. Dresses and gloves keep the folder in a field of its own and join it there,
 * while capes and crowns store complete paths.
 */
#include "tables/OutfitTemplates.h"

#include <fmt/core.h>

namespace kovra {
namespace {

constexpr const char* clothesFolder = "game/03_minigame/p001/clothes/";

// One kind of outfit piece. Each design has a mark for each slot: "x" where it has a picture, "-" where
// it leaves the slot empty.
struct Wardrobe {
    // Becomes the middle of the key: "dress" gives "P001_dress_001".
    const char* kind;
    std::vector<std::string> slots;
    // The position gives the design its number and so its picture names; add new designs at the
    // end. Each string needs at least as many marks as there are slots.
    std::vector<std::string_view> designs;
};

// Builds a row for each design; `makeRow` gets the key and the pictures, which lie below `folder`.
template <class MakeRow>
auto rowsOf(const Wardrobe& wardrobe, const std::string& folder, MakeRow makeRow) {
    // The row type is taken from what makeRow returns; decltype does not call it.
    std::vector<decltype(makeRow({}, {}))> rows;
    for (const std::string_view marks : wardrobe.designs) {
        const size_t number = rows.size() + 1;
        std::vector<SlotPicture> pictures;
        for (const std::string& slot : wardrobe.slots) {
            // One picture is added for each slot, so the size of the list is the index of the
            // current slot. For the first dress, "xxxx--", slot dress004 gets
            // "dress004/cloth001_dress004.png" and slot dress009 gets "none.png". An empty slot
            // still has an entry, which keeps the positions fixed for makeRow.
            const bool drawn = marks[pictures.size()] == 'x';
            pictures.push_back(
                {slot, folder + (drawn ? fmt::format("{0}/cloth{1:03}_{0}.png", slot, number) : "none.png")});
        }
        rows.push_back(makeRow(fmt::format("P001_{}_{:03}", wardrobe.kind, number), pictures));
    }
    return rows;
}

using Pictures = std::vector<SlotPicture>;

std::vector<ClothTemplate> makeDresses(const std::string&) {
    const Wardrobe dresses{"dress",
                           {"dress004", "dress005", "dress006", "dress008", "dress009", "dress010"},
                           {"xxxx--", "--xx--", "--xx--", "--xx--", "--xx--", "xxxx--", "xxxx--", "--xx--",
                            "xxxx--", "xxxx--", "xxxx--", "xxxxxx", "--xx--", "xxxx--", "xxxx--", "xxxx--",
                            "xxxxxx", "--xx--"}};
    // The function reads p[0] to p[5], so it relies on the six slots above.
    return rowsOf(dresses, "", [](const std::string& key, const Pictures& p) {
        return ClothTemplate{key,       clothesFolder, p[0].slot, p[0].file, p[1].slot, p[1].file, p[2].slot,
                             p[2].file, p[3].slot,     p[3].file, p[4].slot, p[4].file, p[5].slot, p[5].file};
    });
}

std::vector<GloveTemplate> makeGloves(const std::string&) {
    const Wardrobe gloves{
        "glove", {"glove001", "glove002", "glove003", "glove004"}, {"xxxx", "--xx", "xxxx", "xxxx", "xxxx"}};
    return rowsOf(gloves, "", [](const std::string& key, const Pictures& p) {
        return GloveTemplate{key,       clothesFolder, p[0].slot, p[0].file, p[1].slot,
                             p[1].file, p[2].slot,     p[2].file, p[3].slot, p[3].file};
    });
}

std::vector<CappaTemplate> makeCapes(const std::string&) {
    const Wardrobe capes{
        "cappa", {"glove005", "glove006", "glove012"}, {"xx-", "xx-", "xx-", "xx-", "xx-", "xx-", "xxx"}};
    // With the folder passed in, the seventh cape's last file is
    // "game/03_minigame/p001/clothes/glove012/cloth007_glove012.png".
    return rowsOf(capes, clothesFolder, [](const std::string& key, const Pictures& p) {
        return CappaTemplate{key, p[0].slot, p[0].file, p[1].slot, p[1].file, p[2].slot, p[2].file};
    });
}

std::vector<CrownTemplate> makeCrowns(const std::string&) {
    const Wardrobe crowns{"crown",
                          {"crown", "crown001"},
                          {"x-", "x-", "x-", "x-", "x-", "x-", "xx", "x-", "xx", "xx", "x-", "xx", "xx"}};
    auto rows = rowsOf(crowns, clothesFolder, [](const std::string& key, const Pictures& p) {
        return CrownTemplate{key, p[0].slot, p[0].file, p[1].slot, p[1].file};
    });
    // Added after rowsOf has numbered the thirteen designs, so it takes no number.
    rows.emplace_back();
    return rows;
}

} // namespace

std::vector<SlotPicture> ClothTemplate::pictures() const {
    return {{slotName1, folder + fileName1}, {slotName2, folder + fileName2},
            {slotName3, folder + fileName3}, {slotName4, folder + fileName4},
            {slotName5, folder + fileName5}, {slotName6, folder + fileName6}};
}

void ClothTemplate::InitData() {
    ConfigDataTemplate<ClothTemplate>::build(makeDresses);
}

std::vector<SlotPicture> GloveTemplate::pictures() const {
    return {{slotName1, folder + fileName1},
            {slotName2, folder + fileName2},
            {slotName3, folder + fileName3},
            {slotName4, folder + fileName4}};
}

void GloveTemplate::InitData() {
    ConfigDataTemplate<GloveTemplate>::build(makeGloves);
}

// The file names already contain the folder; adding it here would double it.
std::vector<SlotPicture> CappaTemplate::pictures() const {
    return {{slotName1, fileName1}, {slotName2, fileName2}, {slotName3, fileName3}};
}

void CappaTemplate::InitData() {
    ConfigDataTemplate<CappaTemplate>::build(makeCapes);
}

std::vector<SlotPicture> CrownTemplate::pictures() const {
    return {{slotName1, fileName1}, {slotName2, fileName2}};
}

void CrownTemplate::InitData() {
    ConfigDataTemplate<CrownTemplate>::build(makeCrowns);
}

} // namespace kovra
