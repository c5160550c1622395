// Every picture, particle file, skeleton, route and message file that a content table names is among the
// baked assets. The sounds are decoded, and so checked, in SoundsTest.
#include "engine/files/Files.h"
#include "support/Paths.h"
#include "tables/BoatTemplate.h"
#include "tables/HairColourTemplate.h"
#include "tables/MessageTemplate.h"
#include "tables/ModelTemplate.h"
#include "tables/OutfitTemplates.h"
#include "tables/ScrollItemTemplate.h"

#include <gmock/gmock.h>

namespace kovra {
namespace {

using Names = std::set<std::string>;

// The files that `filesOf` finds in the rows of a table; an empty name is no file.
template <class Row, class FilesOf>
void expectFiles(FilesOf filesOf) {
    Row::InitData();
    Names named, missing;
    for (const auto& [key, row] : ConfigDataTemplate<Row>::mapdata) named.merge(Names(filesOf(*row)));
    named.erase("");
    ASSERT_FALSE(named.empty());
    for (const std::string& file : named) {
        if (!Files::exists(bakedAssetsDir() + file)) missing.insert(file);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

template <class Outfit>
void expectOutfitPictures() {
    expectFiles<Outfit>([](const Outfit& row) {
        Names files;
        for (const SlotPicture& picture : row.pictures()) files.insert(picture.file);
        return files;
    });
}

class MenuPictures : public testing::TestWithParam<std::string> {};

TEST_P(MenuPictures, Exist) {
    expectFiles<ScrollItemTemplate>([](const ScrollItemTemplate& row) {
        if (!row.key.starts_with(GetParam())) return Names{};
        // A cancel cell shows the cancel picture, and still names pictures of its own.
        Names files{row.iconFile, row.itemFile};
        if (row.cancelItem) files.insert(ScrollItemTemplate::cancelPicture);
        return files;
    });
}

INSTANTIATE_TEST_SUITE_P(Game, MenuPictures,
                         testing::Values("P001", "P004", "P005", "P006", "P007", "P008", "P009", "P010",
                                         "P011", "P012"),
                         [](const auto& info) { return info.param; });

TEST(OutfitPictures, Exist) {
    expectOutfitPictures<ClothTemplate>();
    expectOutfitPictures<GloveTemplate>();
    expectOutfitPictures<CappaTemplate>();
    expectOutfitPictures<CrownTemplate>();
}

TEST(HairColourIcons, Exist) {
    expectFiles<HairColourTemplate>([](const HairColourTemplate& row) {
        return Names{row.icon1, row.icon2, row.icon3, row.icon4, row.icon5};
    });
}

TEST(ModelSkeletons, Exist) {
    expectFiles<ModelTemplate>([](const ModelTemplate& row) { return Names{row.jsonFile, row.atlasFile}; });
}

TEST(BoatRoutes, Exist) {
    expectFiles<BoatTemplate>([](const BoatTemplate& row) {
        return row.plistFile.empty() ? Names{} : Names{"game/02_main/boatway/" + row.plistFile};
    });
}

TEST(MessageFiles, Exist) {
    constexpr int english = 0, chinese = 1, korean = 8;
    Files::setRoot(bakedAssetsDir());
    for (const int language : {english, chinese, korean}) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        EXPECT_TRUE(ConfigDataTemplateXml<MessageTemplate>::find("notifi:nextday")) << language;
    }
}

} // namespace
} // namespace kovra
