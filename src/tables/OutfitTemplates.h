// The outfit tables: for each dress, pair of gloves, cape and crown, keyed as in the dress-up menu, the
// picture that each of the heroine's slots shows while she wears it.
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct SlotPicture {
    std::string slot;
    std::string file; // the full path
};

struct ClothTemplate {
    std::string key;
    std::string folder; // the file names are relative to it
    std::string slotName1, fileName1;
    std::string slotName2, fileName2;
    std::string slotName3, fileName3;
    std::string slotName4, fileName4;
    std::string slotName5, fileName5;
    std::string slotName6, fileName6;

    std::vector<SlotPicture> pictures() const;
    static void InitData();
};

struct GloveTemplate {
    std::string key;
    std::string folder; // the file names are relative to it
    std::string slotName1, fileName1;
    std::string slotName2, fileName2;
    std::string slotName3, fileName3; // the third and fourth are the hands
    std::string slotName4, fileName4;

    std::vector<SlotPicture> pictures() const;
    static void InitData();
};

struct CappaTemplate {
    std::string key;
    std::string slotName1, fileName1;
    std::string slotName2, fileName2;
    std::string slotName3, fileName3;

    std::vector<SlotPicture> pictures() const;
    static void InitData();
};

struct CrownTemplate {
    std::string key;
    std::string slotName1, fileName1;
    std::string slotName2, fileName2;

    std::vector<SlotPicture> pictures() const;
    static void InitData();
};

} // namespace kovra
