/*
 * Checks how XML text becomes rows and typed values, then checks the message texts of three
 * reminder keys. The first two tests parse small inline tables through a shared helper that writes
 * them to a temporary folder. The last one reads from the source tree, so it sets the file root
 * before its first lookup and selects the language before each copy.
 */
#include "tables/XmlTable.h"

#include "engine/files/Files.h"
#include "support/Paths.h"
#include "tables/MessageTemplate.h"

#include <gmock/gmock.h>

namespace kovra {
namespace {

XmlTable parsed(const std::string& xml) {
    const TempDir folder;
    XmlTable table;
    table.parse(folder.write("table.xml", xml));
    return table;
}

TEST(XmlTable, KeysRowsByTheirFirstAttributeAndConvertsValues) {
    const XmlTable table = parsed(R"(<XML_TABLE>
        <keyless/>
        <a id="one" n=" 7x" half="0.5" yes="true" loud="TRUE" text="a &amp; b"/>
        <a id="one" n="8"/>
        <b name="two"/>
    </XML_TABLE>)");
    ASSERT_THAT(*table.queryAttributes(), testing::ElementsAre(testing::Key("one"), testing::Key("two")));
    const XmlTableAttributes& row = *table.queryAttribute("one");
    EXPECT_EQ(row.convertToString("text"), "a & b");
    // Of the two rows called one the first stays, as the second would give 8. The blank before the
    // digit and the letter after it do no harm.
    EXPECT_EQ(row.convertToInt("n"), 7);
    EXPECT_EQ(row.convertToInt("absent"), 0);
    EXPECT_EQ(row.convertToFloat("half"), 0.5f);
    EXPECT_TRUE(row.convertToBool("n") && row.convertToBool("yes"));
    EXPECT_FALSE(row.convertToBool("loud") || row.convertToBool("half"));
    EXPECT_EQ(table.queryAttribute("three"), nullptr);
}

TEST(XmlTable, StaysEmptyForAnythingButATable) {
    for (const char* xml : {"", "not xml", "<OTHER><a id='1'/></OTHER>"}) {
        EXPECT_TRUE(parsed(xml).queryAttributes()->empty()) << xml;
    }
}

TEST(MessageTable, HasEveryReminderInThreeLanguages) {
    constexpr int english = 0, chinese = 1, korean = 8, japanese = 9;
    Files::setRoot(sourceDir() + "art/messages/files");
    const auto text = [](int language, const char* key) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        return ConfigDataTemplateXml<MessageTemplate>::copyOf(key).text;
    };
    for (const char* key : {"notifi:nextday", "notifi:thirdday", "notifi:fourthday"}) {
        const std::set<std::string> distinct{"", text(english, key), text(chinese, key), text(korean, key)};
        // The empty string is in the set too, so a size of 4 means three texts that differ and are
        // not empty.
        EXPECT_EQ(distinct.size(), 4u) << key;
        EXPECT_EQ(text(japanese, key), text(english, key));
    }
}

} // namespace
} // namespace kovra
