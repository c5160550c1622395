/*
 * Checks the keyed content tables: first the lookup rules, on a small table of fruit, then the
 * counts, links and single rows of the real ones. The rows depend on the current language, which
 * one process-wide setting holds; after a change, a table gives the new rows when it is next
 * asked. Tests that compare languages therefore call speak() first, and the others run in
 * whichever language an earlier test left.
 */
#include "engine/files/UserDefaults.h"
#include "tables/AnimeTemplate.h"
#include "tables/BoatTemplate.h"
#include "tables/CommonTemplate.h"
#include "tables/HairColourTemplate.h"
#include "tables/ModelTemplate.h"
#include "tables/OutfitTemplates.h"
#include "tables/ScrollItemTemplate.h"
#include "tables/SoundTemplate.h"
#include "tables/TiaraFitTemplate.h"

#include <gmock/gmock.h>

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using Sounds = ConfigDataTemplate<SoundTemplate>;

constexpr int english = 0, chinese = 1;
const std::string games = "game/03_minigame/";

void speak(int language) {
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

template <class T>
T row(const std::string& key) {
    // A missing row fails the test but does not stop it: copyOf() then gives a blank row, so
    // callers can still read its fields.
    EXPECT_TRUE(ConfigDataTemplate<T>::find(key)) << key;
    return ConfigDataTemplate<T>::copyOf(key);
}

template <class T>
std::vector<T> allRows() {
    // The map is read directly below, without the lookups that would bring it up to date, so this
    // must come first.
    T::InitData();
    std::vector<T> rows;
    for (const auto& [key, entry] : ConfigDataTemplate<T>::mapdata) {
        if (entry) rows.push_back(*entry);
    }
    return rows;
}

struct Fruit {
    std::string key;
    std::string note;

    static inline int builds = 0;
    static void InitData() {
        ConfigDataTemplate<Fruit>::build([](const std::string& language) {
            ++builds;
            // The first of two rows with the same key wins, and its note tells which language the
            // table was built for. a1 is a key without a colon, a12:fig starts with the same
            // letters but belongs to another prefix, and the key of a lone colon has an empty
            // prefix.
            return std::vector<Fruit>{
                {"a1:pear", language}, {"a1:pear", "second"}, {"a1"}, {"a12:fig"}, {":"}};
        });
    }
};
using Fruits = ConfigDataTemplate<Fruit>;

std::vector<std::string> keysUnder(const std::string& prefix) {
    std::vector<std::string> keys;
    for (const Fruit* fruit : *Fruits::Lis(prefix)) keys.push_back(fruit->key);
    return keys;
}

TEST(ContentTable, ListsWholePrefixesAndNeverAMissedKey) {
    EXPECT_EQ(Fruits::Tem("a1:plum"), nullptr);
    // Asked twice, since a miss must not leave an entry behind that a later lookup or listing
    // would hand out.
    EXPECT_EQ(Fruits::Tem("a1:plum"), nullptr);
    EXPECT_EQ(Fruits::find("a1:plum"), nullptr);
    EXPECT_EQ(Fruits::copyOf("a1:plum").key, "");
    EXPECT_THAT(keysUnder("a1"), ElementsAre("a1", "a1:pear"));
    EXPECT_EQ(keysUnder("a1:"), keysUnder("a1"));
    // An empty prefix lists the key that begins with the colon, not the whole table.
    EXPECT_THAT(keysUnder(""), ElementsAre(":"));
}

TEST(ContentTable, IsRebuiltOnlyWhenTheLanguageNameChanges) {
    speak(english);
    EXPECT_EQ(Fruits::Tem("a1:pear")->note, "English");
    const int builds = Fruit::builds;
    // These numbers have no language name of their own and share "Default", so the three switches
    // cost one rebuild, not three.
    for (const int unnamed : {6, 13, -5}) {
        speak(unnamed);
        EXPECT_EQ(Fruits::Tem("a1:pear")->note, "Default");
    }
    EXPECT_EQ(Fruit::builds, builds + 1);
}

TEST(LanguageSetting, RemembersTheChoiceAndElseFollowsTheSystem) {
    // The system language counts only for the last case, -1, which stands for no choice.
    setenv("LANG", "ja_JP.UTF-8", 1);
    for (const auto& [chosen, nextRun] : {std::pair{8, "Korean"}, {12, "Arabic"}, {-1, "Japanese"}}) {
        speak(chosen);
        EXPECT_EQ(UserDefaults::instance().getInt("LanguageType"), chosen);
        // With the setting dropped, the next instance() has to start from what was stored, as a
        // new run does.
        ConfigLanguageSetting::release();
        EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), nextRun);
    }
}

TEST(Tables, AreCompleteInBothValueSets) {
    for (const int language : {english, chinese}) {
        speak(language);
        EXPECT_EQ(allRows<SoundTemplate>().size(), 363u);
        EXPECT_EQ(allRows<ScrollItemTemplate>().size(), 340u);
        EXPECT_EQ(allRows<ClothTemplate>().size(), 18u);
        EXPECT_EQ(allRows<CappaTemplate>().size(), 7u);
        EXPECT_EQ(allRows<CrownTemplate>().size(), 14u);
        EXPECT_EQ(allRows<GloveTemplate>().size(), 5u);
        EXPECT_EQ(allRows<HairColourTemplate>().size(), 8u);
        EXPECT_EQ(allRows<TiaraFitTemplate>().size(), 25u);
        EXPECT_EQ(allRows<ModelTemplate>().size(), 9u);
        EXPECT_EQ(allRows<AnimeTemplate>().size(), 15u);
        EXPECT_EQ(allRows<BoatTemplate>().size(), 31u);
        EXPECT_EQ(allRows<CommonTemplate>().size(), 21u);
    }
}

TEST(Tables, NameOnlyRowsThatTheOtherTablesHold) {
    // row() does the checking here, with its expectation that the key exists; the copies are
    // dropped. Guest number 3, say, needs a row model3.
    for (const AnimeTemplate& dialogue : allRows<AnimeTemplate>()) {
        row<SoundTemplate>(dialogue.princessSound);
        row<SoundTemplate>(dialogue.guestSound);
        row<ModelTemplate>("model" + std::to_string(dialogue.guestModelNo));
    }
    for (const TiaraFitTemplate& crown : allRows<TiaraFitTemplate>()) {
        for (const std::string& gem : crown.fits()) {
            if (!gem.empty()) row<ScrollItemTemplate>(gem);
        }
    }
    for (const ClothTemplate& dress : allRows<ClothTemplate>()) row<ScrollItemTemplate>(dress.key);
}

TEST(OutfitTables, GiveEachSlotItsPictureOrTheEmptyOne) {
    const std::string clothes = games + "p001/clothes/";
    // fileName6 leaves out the folder, whereas fileName3 of the cappa rows below has the full
    // path. pictures() gives full paths for dresses and gloves alike.
    EXPECT_EQ(row<ClothTemplate>("P001_dress_012").fileName6, "dress010/cloth012_dress010.png");
    EXPECT_EQ(row<ClothTemplate>("P001_dress_002").pictures()[0].file, clothes + "none.png");
    EXPECT_EQ(row<GloveTemplate>("P001_glove_002").pictures()[2].file,
              clothes + "glove003/cloth002_glove003.png");
    EXPECT_EQ(row<CappaTemplate>("P001_cappa_007").fileName3, clothes + "glove012/cloth007_glove012.png");
    EXPECT_EQ(row<CappaTemplate>("P001_cappa_001").fileName3, clothes + "none.png");
    EXPECT_EQ(row<CrownTemplate>("P001_crown_009").pictures()[1].slot, "crown001");
    // All six places are kept, with repeats and empty ones, so an index into the list still tells
    // the place.
    EXPECT_THAT(row<TiaraFitTemplate>("P005_crown_003:2").fits(),
                ElementsAre("P005_fit_015", "P005_fit_002", "P005_fit_006", "P005_fit_015", "", ""));
}

TEST(DialogueTable, HasOneWordingForChineseAndOneForAllOthers) {
    speak(chinese);
    EXPECT_EQ(row<AnimeTemplate>("P004:2").princessLabel, "talk_02");
    EXPECT_EQ(row<AnimeTemplate>("P004:2").princessTime, 5);
    speak(6);
    EXPECT_EQ(row<AnimeTemplate>("P004:2").princessLabel, "talk");
    EXPECT_EQ(row<AnimeTemplate>("P006:1").princessText, "Wow~");
    EXPECT_EQ(row<AnimeTemplate>("P006:3").guestSound, "P006:0006_prince");
    EXPECT_EQ(row<AnimeTemplate>("P006:3").healthModelIndex, -1);
    EXPECT_EQ(row<AnimeTemplate>("P009:3").healthModelIndex, 8);
}

TEST(StoreSettings, KeepTheSeparatorsThatTheMailsRelyOn) {
    for (const int language : {english, chinese}) {
        speak(language);
        // Exactly one %s and no other percent sign may stand in the second text, and the bars at
        // both ends must stay: "|Hi|See %s|" fits, "|Hi|100% %s|" does not.
        EXPECT_THAT(row<CommonTemplate>("Google:EMAIL_SHARE").value,
                    testing::MatchesRegex("\\|[^%|]+\\|[^%|]*%s[^%|]*\\|"));
        EXPECT_THAT(row<CommonTemplate>("Google:EMAIL_FEEDBACK").value,
                    testing::MatchesRegex("[^|]+@[^|]+\\|[^|]+ V"));
    }
}

TEST(SoundTable, SpellsOutFilesAndExclusions) {
    EXPECT_EQ(row<SoundTemplate>("Common:0058").files, "sound/knife_chop_1.mp3:sound/knife_chop_2.mp3");
    EXPECT_EQ(row<SoundTemplate>("Common:0011").files, "sound/camera.wav");
    EXPECT_EQ(row<SoundTemplate>("Common:0009").exclusion, "Common:0009");
    EXPECT_EQ(row<SoundTemplate>("P002:0011").exclusion, "Common:0011");
    // The doubled commas belong to the data: an empty entry lies between two names.
    EXPECT_THAT(row<SoundTemplate>("P009:0007_princess").exclusion,
                EndsWith("P009:0010_princess,,P009:0024_princess,,P009:0027_princess"));
    EXPECT_THAT(row<SoundTemplate>("P015:0001_prince").exclusion, StartsWith("P015:0001_prince,P015:0002"));
    EXPECT_THAT(*Sounds::Lis("P013"), IsEmpty());
    EXPECT_EQ(Sounds::Lis("Common")->size(), 80u);
    EXPECT_EQ(Sounds::Lis("Home")->size(), 10u);

    const auto rows = allRows<SoundTemplate>();
    EXPECT_EQ(std::ranges::count_if(rows, [](auto& row) { return !row.exclusion.empty(); }), 134);
    // size() counts the characters of the joined list, so this finds rows that name no file at
    // all.
    EXPECT_EQ(std::ranges::count_if(rows, [](auto& row) { return row.files.size() < 2; }), 9 + 1);
    EXPECT_EQ(std::ranges::count(rows, true, &SoundTemplate::loop), 7);
}

TEST(SoundTable, DiffersByLanguageInTwentyTwoRows) {
    speak(chinese);
    const auto rows = allRows<SoundTemplate>();
    EXPECT_EQ(row<SoundTemplate>("Common:0022_prince").duration, 6.5f);
    speak(english);
    EXPECT_EQ(row<SoundTemplate>("Common:0022_prince").duration, 5);
    const auto differs = [](const SoundTemplate& a) {
        // rows holds copies made in Chinese, and this looks the same key up in English, as speak()
        // has switched by now.
        const auto b = row<SoundTemplate>(a.key);
        return a.files != b.files || a.mode != b.mode || a.duration != b.duration || a.delay != b.delay;
    };
    EXPECT_EQ(std::ranges::count_if(rows, differs), 22);
}

TEST(ItemMenuTable, NumbersItsPicturesByEachMenusRule) {
    const auto item = row<ScrollItemTemplate>;
    // Item pictures are numbered on through the styles, so dye 2 of style 3 is 008, while icons
    // are numbered within their style's folder.
    EXPECT_EQ(item("P008_style3_dye002").itemFile, games + "p008/dye/008.png");
    EXPECT_EQ(item("P008_style3_dye002").iconFile, games + "p008/dyeIcon/style003/002.png");
    EXPECT_EQ(item("P011_Deco_005").itemFile, games + "p011/deco/004.png");
    EXPECT_EQ(item("P001_acc_013").itemFile, games + "p001/clothes/acc/cloth013_acc.png");
    EXPECT_EQ(item("P001_item_002").iconFile, games + "p001/ui/b_cappa.png");
    EXPECT_EQ(item("P001_dress_001").itemFile, "");

    const auto rows = allRows<ScrollItemTemplate>();
    EXPECT_EQ(std::ranges::count(rows, true, &ScrollItemTemplate::cancelItem), 8);
    EXPECT_EQ(std::ranges::count(rows, true, &ScrollItemTemplate::singleInCell), 6);
    EXPECT_EQ(std::ranges::count(rows, false, &ScrollItemTemplate::movable), 62);
    EXPECT_EQ(std::ranges::count(rows, 0.0f, &ScrollItemTemplate::dragOffsetY), 19);
}

} // namespace
} // namespace kovra
