/*
 * Checks how files are found, read, mapped and replaced, and what stores, JSON, numbers and
 * property lists make of good and damaged bytes. The fixture makes a temporary folder the root, so
 * short names in its tests lead there, while the tests of the bare parsers work on strings alone.
 * Store tests go round in full: a change in memory, a flush through the shared writer, then a
 * second store opened on the same folder to see what the disk holds.
 */
#include "engine/files/Files.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Json.h"
#include "engine/files/Numbers.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "support/EngineTest.h"
#include "support/Mutations.h"
#include "support/Paths.h"

#include <filesystem>

namespace kovra {
namespace {

using testing::ElementsAre;

class FilesTest : public EngineTest {
protected:
    FilesTest() { Files::setRoot(folder.path()); }
    // Search paths, reader and write fault are static and would carry over into the next test,
    // where a fault that refers to a finished test's locals would be left dangling.
    ~FilesTest() override {
        Files::setSearchPaths({});
        Files::setReader({});
        Files::setWriteFault({});
    }

    // Has the store written, and gives what its writer answered.
    static bool flushed(UserDefaults& store) {
        // Stays empty until the writer answers, so a lost answer makes value() throw and does not
        // pass for a failed write. finish() has to come before the return, as the callback refers
        // to this local.
        std::optional<bool> told;
        store.flush([&](bool written) { told = written; });
        FileWriter::instance().finish();
        return told.value();
    }

    UserDefaults reopened() const {
        UserDefaults store;
        store.open(folder.path());
        return store;
    }

    TempDir folder;
};

TEST_F(FilesTest, SearchPathsFallThroughToTheRoot) {
    const std::string plain = folder.write("a.txt", "plain");
    folder.write("b.txt", "only plain");
    folder.write("zh-cn/a.txt", "chinese");
    Files::addSearchPath("zh-cn", true);

    // a.txt is in both places and the one under zh-cn wins; b.txt is found in the root after zh-cn
    // has failed.
    EXPECT_EQ(Files::read("a.txt"), "chinese");
    EXPECT_EQ(Files::read("b.txt"), "only plain");
    EXPECT_EQ(Files::read(plain), "plain");
}

TEST_F(FilesTest, OnlyReadingInVainCountsAsMissing) {
    folder.write("sub/a.txt", "");
    // Asking whether a file exists may fail without being noted as missing, and so may reading an
    // empty name. A folder does not count as a file.
    for (const char* name : {"", " ", "sub", "sub/", "late.txt"}) EXPECT_FALSE(Files::exists(name)) << name;
    EXPECT_FALSE(Files::read(""));
    EXPECT_FALSE(Files::read("gone.txt"));
    EXPECT_THAT(missingSoFar(), ElementsAre("file gone.txt"));

    // The earlier no for this name must not be remembered, and an empty file reads as an empty
    // text, not as a missing one.
    folder.write("late.txt", "");
    EXPECT_EQ(Files::read("late.txt"), "");
}

TEST_F(FilesTest, AReaderStandsBetweenEveryLoaderAndTheDisk) {
    folder.write("a.json", "[1");
    // The file alone is broken JSON; the reader completes it to [1,2].
    Files::setReader([](const std::string& path) { return *Files::readFromDisk(path) + ",2]"; });
    EXPECT_EQ(Json::load("a.json").size(), 2u);
    Files::setReader({});
    EXPECT_FALSE(Json::load("a.json"));
}

// The mapping must outlive every move, and a reader or an empty file must give what reading gives.
TEST_F(FilesTest, MappedBytesAreTheReadOnes) {
    std::string big(300'000, '\0');
    // The pattern repeats every 251 bytes, which divides no page size, so a page mapped at the
    // wrong place would show.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    folder.write("big.bin", big);
    folder.write("empty.bin", "");

    std::optional<FileBytes> mapped = Files::map("big.bin");
    ASSERT_TRUE(mapped);
    FileBytes kept = std::move(*mapped);
    mapped.reset();
    EXPECT_TRUE(kept.view() == big);
    // So short a text is commonly kept inside the string object itself, so a view must not point
    // into the temporary it was moved from.
    kept = FileBytes(std::string("small"));
    EXPECT_EQ(kept.view(), "small");

    // mmap refuses a length of zero, so an empty file needs its own way to an empty view.
    EXPECT_EQ(Files::map("empty.bin")->view(), "");
    EXPECT_FALSE(Files::map("gone.bin"));
    EXPECT_THAT(missingSoFar(), ElementsAre("file gone.bin"));

    Files::setReader([](const std::string& path) { return Files::readFromDisk(path)->substr(0, 3); });
    EXPECT_TRUE(Files::map("big.bin")->view() == big.substr(0, 3));
}

TEST_F(FilesTest, TheStoreKeepsTypesAndAwkwardTexts) {
    const std::string awkward = " \"\\\n\xE5\x85\xAC\xFF [[e999";
    UserDefaults store = reopened();
    store.setInt("star", -7);
    // Keys in the store differ by case, unlike the members of Json.
    store.setInt("Star", 2147483647);
    store.setBool("seen", false);
    // Below the smallest normal float, so it comes back equal only if it is neither rounded to
    // zero nor written with too few digits.
    store.setFloat("tiny", 1e-44f);
    store.setString(awkward, awkward);
    ASSERT_TRUE(flushed(store));

    EXPECT_EQ(reopened().getInt("star"), -7);
    EXPECT_EQ(reopened().getInt("Star"), 2147483647);
    EXPECT_FALSE(reopened().getBool("seen", true));
    EXPECT_EQ(reopened().getFloat("tiny"), 1e-44f);
    EXPECT_EQ(reopened().getString(awkward), awkward);
    EXPECT_EQ(reopened().getInt("absent", 5), 5);
}

TEST_F(FilesTest, AFailedWriteAtAnyStepIsToldKeepsTheOldStoreAndIsTriedAgain) {
    using enum Files::WriteStep;
    UserDefaults store = reopened();
    int stars = 0;
    // Each round starts with stars on disk and stars + 1 in memory. In the first, Create fails and
    // the disk still gives 0; the second flush writes 1, and stars follows.
    for (const auto failing : {Create, Write, Sync, Close, Rename}) {
        store.setInt("star", stars + 1);
        Files::setWriteFault([&](Files::WriteStep step) {
            // What a start would find had the power gone just now.
            EXPECT_EQ(reopened().getInt("star"), stars);
            return step == failing;
        });
        logLines.clear();
        EXPECT_FALSE(flushed(store));
        EXPECT_TRUE(logged("cannot write"));
        EXPECT_EQ(reopened().getInt("star"), stars);

        // Tried again with no new change.
        Files::setWriteFault({});
        store.flush();
        FileWriter::instance().finish();
        // The failed flush must leave the change pending, or the second one would find nothing to
        // write.
        EXPECT_EQ(reopened().getInt("star"), ++stars);
    }
    // Only the store is left, so no failed step leaves a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FilesTest, EveryUnreadableStoreIsSetAside) {
    // One is cut short; the other is sound JSON but no object, and is refused all the same.
    for (const char* damaged : {"{\"star\": 1", "[]"}) {
        folder.write(UserDefaults::fileName, damaged);
        EXPECT_TRUE(reopened().values().empty());
    }
    EXPECT_EQ(Files::read("progress.json.damaged"), "{\"star\": 1");
    // The second damaged store gets a number, so the first is not overwritten.
    EXPECT_EQ(Files::read("progress.json.damaged2"), "[]");
}

TEST(Json, MatchesKeysWithoutCaseAndForgivesWrongTypes) {
    const Json inner =
        Json::parse("\xEF\xBB\xBF"
                    R"({"In": {"B": -2.9, "b": 5, "on": "true", "huge": 1e99, "s": ""}})")["in"];
    // Both B and b match, and the first one wins; its -2.9 is cut towards zero. A number too large
    // for an int stops at the largest.
    EXPECT_EQ(inner["b"].asInt(), -2);
    EXPECT_EQ(inner["huge"].asInt(), 2147483647);
    // A text is no bool even if it reads true, and gives false whatever the default; the default
    // is for a member that is absent, at any depth.
    EXPECT_FALSE(inner["on"].asBool(true));
    EXPECT_TRUE(inner["absent"]["deeper"].at(3).asBool(true));
    EXPECT_EQ(inner["on"].asFloat(4), 4);
    EXPECT_EQ(inner["s"].text(), "");
    EXPECT_EQ(inner["b"].text(), std::nullopt);

    std::string names;
    for (const Json& member : inner) names += member.name() + ' ';
    EXPECT_EQ(names, "B b on huge s ");
}

TEST(Json, RefusesWhatIsBrokenOrEndlesslyDeep) {
    // A parser that called itself for each bracket without a limit would run out of stack here.
    // The same brackets inside a string are plain text and are accepted below.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1] x", "[1e-99999999999]", deep})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    EXPECT_TRUE(Json::parse('"' + deep + '"'));
}

TEST(Numbers, ReadWhatThereIs) {
    EXPECT_EQ(parseFloat(" +1.5e1}"), 15);
    EXPECT_EQ(parseInt("-12.9"), -12);
    // The C library's strtod would accept nan and inf; here they count as no number.
    for (const char* text : {"", "x", "nan", "inf"}) EXPECT_EQ(parseDouble(text), 0) << text;
}

const std::string samplePlist = R"(<?xml version="1.0"?>
<!DOCTYPE plist><plist version="1.0"><dict>
  <key>count</key><integer>30</integer><key>life</key><real>1.5</real><key>on</key><true/>
  <key>points</key><array><string>{1,2}</string><string/><dict><key>a</key><string>2.5</string></dict></array>
</dict></plist>)";

TEST_F(FilesTest, PropertyListsBecomeValues) {
    folder.write("a.plist", samplePlist);
    const Value list = loadPropertyList("a.plist");
    EXPECT_EQ(list["count"].asFloat(), 30);
    EXPECT_EQ(list["life"].asString(), "1.5");
    EXPECT_TRUE(list["on"].asBool());
    EXPECT_EQ(list["points"].at(0).asString(), "{1,2}");
    EXPECT_EQ(list["points"].at(2)["a"].asFloat(), 2.5f);
    EXPECT_TRUE(list["points"].at(9)["a"].isNull());

    // The first 100 characters end inside the entry for count. The result is null, not a list of
    // what was read so far.
    folder.write("cut.plist", samplePlist.substr(0, 100));
    EXPECT_TRUE(loadPropertyList("cut.plist").isNull());
    EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("cut.plist")));
}

TEST(PropertyList, SurvivesDamage) {
    // The sample has four keys at the top, so a damaged copy may lose some but must not yield
    // more.
    for (const std::string& text : mutationsOf(samplePlist, 2000))
        EXPECT_LE(parsePropertyList(text).asMap().size(), 4u);

    std::string opening, closing;
    for (int i = 0; i < 100000; ++i) {
        opening += "<array>";
        closing += "</array>";
    }
    EXPECT_TRUE(parsePropertyList(opening + closing).isNull());
}

} // namespace
} // namespace kovra
