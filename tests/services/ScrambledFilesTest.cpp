/*
 * Tests that marked files are unscrambled on reading with the right pass phrase, and that others
 * come back unchanged. The fixture scrambles a text with the layer itself and writes it out.
 */
#include "services/files/KRDecryptFileUtils.h"

#include "support/EngineTest.h"
#include "support/Paths.h"

namespace kovra {
namespace {

class ScrambledFiles : public EngineTest {
protected:
    ScrambledFiles() {
        layer.setDecryptEnabled(true, "rosé");
        layer.decryptData(scrambled);
        // The marker goes on again after scrambling, because a file without it is read as it is.
        scrambled += layer.marker;
        file = folder.write("scrambled", scrambled);
    }
    // The layer is shared, so it is switched off for the tests that follow.
    ~ScrambledFiles() override { layer.setDecryptEnabled(false); }

    KRDecryptFileUtils& layer = *KRDecryptFileUtils::getInstance();
    const std::string plain = std::string(1000, 'a') + '\0' + "end";
    // Built from layer and plain, which must be declared above it.
    std::string scrambled = plain + std::string(layer.marker);
    TempDir folder;
    std::string file;
};

TEST_F(ScrambledFiles, ReadAsTheyWereOnlyWithTheirPassPhrase) {
    EXPECT_THAT(scrambled, testing::Not(testing::HasSubstr("aaaa")));
    EXPECT_EQ(Files::read(file), plain);
    layer.setDecryptEnabled(true, "tulip");
    EXPECT_NE(Files::read(file), plain);
    layer.setDecryptEnabled(false);
    EXPECT_EQ(Files::read(file), scrambled);
}

TEST_F(ScrambledFiles, LeaveOtherFilesAlone) {
    // The last of these lacks the marker's first character.
    for (const std::string& content : {plain, std::string(), std::string(layer.marker.substr(1))}) {
        EXPECT_EQ(Files::read(folder.write("other", content)), content);
    }
    EXPECT_EQ(Files::read(folder.path() + "absent"), std::nullopt);
}

TEST_F(ScrambledFiles, RefuseAnEmptyPassPhrase) {
    layer.setDecryptEnabled(true, "");
    EXPECT_TRUE(logged("empty pass phrase"));
    EXPECT_EQ(Files::read(file), scrambled);
}

} // namespace
} // namespace kovra
