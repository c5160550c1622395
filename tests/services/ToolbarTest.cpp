/*
 * Sends touches and keys to toolbars and popup menus in a running scene and checks which buttons
 * answer, where they stand and which picture they show. Callbacks append to one list, heard, so
 * its order shows who was called first. The waits matter as much as the taps: back keys are judged
 * by the clock, and the menu's buttons are checked only after they have had time to move.
 */
#include "services/toolbar/KRPopupMenu.h"

#include "engine/render/TextureCache.h"
#include "framework/nodes/HXButton.h"
#include "support/AssetTest.h"

namespace kovra {
namespace {

using testing::ElementsAre;

constexpr char picture[] = "button/home.png";
constexpr int backCallback = 0;

class Toolbar : public AssetTest {
protected:
    HXTouchCallback recordTag() {
        return [this](Node* button, HXTouchEvent*) { heard.push_back(button->tag()); };
    }

    KRPopupMenu* addMenu(Vec2 corner) {
        KRPopupMenu* menu = KRPopupMenu::create(recordTag());
        const HXButton* main =
            menu->setMainButton("button/menu.png", corner.x, corner.y, ButtonTag::PopupMain);
        // One step from button to button: the main button's size plus a gap of 10. place() divides
        // by it, so it must be set before place() is called.
        pitch = main->contentSize().toVec() + 10.0f;
        menu->addHorizontalButton(picture, 1);
        menu->addHorizontalButton(picture, ButtonTag::Home);
        menu->addVerticalButton(picture, 2);
        menu->addFixedVerticalButton(picture, 3);
        scene()->addChild(menu);
        return menu;
    }

    // In buttons from the main one; nothing for a hidden button.
    std::optional<Vec2> place(int tag) const {
        if (!tagged(tag)->isVisible()) return std::nullopt;
        // Rounded to hundredths so that whole steps compare equal: an offset of 1.998 steps
        // becomes 200 / 100 = 2.
        return glm::round((tagged(tag)->position() - tagged(ButtonTag::PopupMain)->position()) / pitch *
                          100.0f) /
               100.0f;
    }

    std::vector<int> heard;
    Vec2 pitch;
};

TEST_F(Toolbar, OneBackKeyPressIn800MsGoesToTheTopmostToolbar) {
    scene()->addChild(KRToolbar::createBackKey([this] { heard.push_back(-1); }));
    KRToolbar* top = KRToolbar::create(recordTag());
    top->addButton(picture, 100, 100, ButtonTag::Close);
    top->setOnBackKey([this] { heard.push_back(backCallback); });
    scene()->addChild(top);

    press(Key::Back);
    wait(0.5f);
    press(Key::Back);
    EXPECT_THAT(heard, ElementsAre(ButtonTag::Close, backCallback));

    heard.clear();
    top->setVisible(false);
    // The next press comes 53 frames, or 0.88 s, after the first, but only 22 frames after the
    // ignored one. It is heard, so an ignored press does not start the 800 ms again. The hidden
    // toolbar is passed over for the node below it.
    wait(0.35f);
    press(Key::Back);
    EXPECT_THAT(heard, ElementsAre(-1));
}

TEST_F(Toolbar, TheMenuKeyWorksWhileTheBackKeyIsOff) {
    scene()->addChild(KRToolbar::createBackKey([this] { heard.push_back(backCallback); }));
    KRToolbar::setBackKeyEnabled(false);
    press(Key::Back);
    press(Key::Menu);
    press(Key::Menu);
    // The switch is static, so left off it would silence the back key for later tests in the same
    // process.
    KRToolbar::setBackKeyEnabled(true);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(host.count(BridgeAction::Quit), 1);
}

TEST_F(Toolbar, MusicToggleMutesEverythingAndTakesItsPicturesSize) {
    KRToolbar* toolbar = KRToolbar::create({});
    HXButton* toggle = toolbar->addButton("base/none.png", 200, 200, ButtonTag::Music);
    scene()->addChild(toolbar);
    for (bool muted : {true, false}) {
        wait(0.5f);
        // This is 20 off the button's given position on both axes, so it hits only if the button
        // reaches that far, which depends on the size taken from the music picture.
        tap({220, 220});
        EXPECT_EQ(HXUtils::getIsBGMusicMute(), muted);
        EXPECT_EQ(HXUtils::getIsEffectMute(), muted);
        EXPECT_EQ(toggle->getSpriteFileName(),
                  muted ? "button/music_def_off.png" : "button/music_def_on.png");
    }
}

// Entering a scene without a cover, such as the title, must not wait for a picture to be decoded.
TEST_F(Toolbar, TheTogglesNamedPictureIsDecodedBeforeTheToolbarEnters) {
    const Ref<KRToolbar> toolbar = KRToolbar::create({});
    HXButton* toggle = toolbar->addButton("base/none.png", 200, 200, ButtonTag::Music);
    toolbar->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    EXPECT_FALSE(TextureCache::instance().find("button/uiButton015.png"));
    wait(0.1f);
    // Held, whatever purge comes before the toolbar enters.
    TextureCache::instance().removeUnused();
    EXPECT_TRUE(TextureCache::instance().find("button/uiButton015.png"));
    EXPECT_FALSE(TextureCache::instance().find("button/uiButton016.png"));

    scene()->addChild(toolbar);
    EXPECT_EQ(toggle->getSpriteFileName(), "button/uiButton015.png");
}

TEST_F(Toolbar, PopupOpensTowardsTheMiddleAndKeepsFixedButtonsOut) {
    for (const auto& [corner, way] : {std::pair(Vec2(1300, 700), -1.0f), std::pair(Vec2(60, 60), 1.0f)}) {
        KRPopupMenu* menu = addMenu(corner);
        for (bool open : {true, false}) {
            tap(corner);
            wait(0.4f);
            EXPECT_EQ(place(ButtonTag::Home), open ? std::optional(Vec2(2 * way, 0)) : std::nullopt);
            EXPECT_EQ(place(2), open ? std::optional(Vec2(0, way)) : std::nullopt);
            // The fixed button stays visible. When the menu opens it makes room for button 2: near
            // (1300, 700) it goes from one step below the main button to two.
            EXPECT_EQ(place(3), Vec2(0, open ? 2 * way : way));
            EXPECT_EQ(menu->getButtonByTag(ButtonTag::PopupMain)->getSpriteFileName(),
                      open ? "button/menu_opened.png" : "button/menu.png");
        }
        // The next round uses the same tags, and tagged() must not find this menu's buttons.
        menu->removeFromParent();
    }
}

TEST_F(Toolbar, PopupClosesForATouchElsewhereOrARemovedItem) {
    KRPopupMenu* menu = addMenu({60, 60});
    press(Key::Back);
    EXPECT_THAT(heard, ElementsAre(ButtonTag::Home)) << "although the button is hidden";

    menu->openMenu();
    tap({900, 600});
    EXPECT_TRUE(menu->isOpened());
    menu->setAutoCloseMenu(true);
    tap({900, 600});
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(heard.back(), ButtonTag::PopupMain);

    menu->openMenu();
    menu->removeItem(1);
    wait(0.6f);
    EXPECT_EQ(tagged(1), nullptr);
    menu->openMenu();
    wait(0.4f);
    // With button 1 gone, Home moves from the second place to the first.
    EXPECT_EQ(place(ButtonTag::Home), Vec2(1, 0));
}

} // namespace
} // namespace kovra
