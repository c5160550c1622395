// The ground of tests above the framework: the baked assets, a recording host, silent audio and a store of
// their own. Such a test fails if anything it needed was missing.
#pragma once

#include "engine/audio/SilentAudio.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"
#include "support/RecordingHost.h"

namespace kovra {

class AssetTest : public DrawingTest {
protected:
    AssetTest() {
        Files::setRoot(bakedAssetsDir());
        Files::setWritablePath(folder.path());
        store.open(folder.path());
        HXUtils::resetSound();
        HXUtils::forgetClicks();
    }

    void TearDown() override { EXPECT_THAT(missingSoFar(), testing::IsEmpty()); }

    // Null when the running scene has no node of that name.
    Node* find(const std::string& name) const { return HXUtils::findChildByNameStartWith(scene(), name); }
    Node* tagged(int tag) const { return HXUtils::findChildByTag(scene(), tag); }

    using EngineTest::tap;
    void tap(const Node* node) {
        ASSERT_NE(node, nullptr);
        tap(node->worldBox().center());
    }
    // Late enough after the last one to count.
    void pressBack() {
        wait(0.9f);
        press(Key::Back);
    }

    RecordingHost host{folder.path() + "pictures", folder.path() + "temporary"};
    SilentAudio& audio = SilentAudio::install();
    UserDefaults& store = UserDefaults::instance();
};

} // namespace kovra
