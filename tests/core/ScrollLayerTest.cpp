/*
 * Drives a side menu with a scripted player and checks what the menu reports to its owner.
 * openMenu joins the menu's select, click, out, miss and drop callbacks to one string, so a test
 * compares both the events and their order. The drop callback also puts the dragged copy on the
 * menu's stack, which is how the stack gets full.
 */
#include "core/menus/ScrollLayer.h"

#include "engine/scene/Director.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

struct SideMenu : PlayTest {
    SideMenu() {
        director().replaceScene(Scene::create());
        player.tick();
    }

    // Any rows will do whose pictures are items that can be dragged.
    void openMenu(const std::string& prefix = "P004_Flower_", bool rollIn = false) {
        menu = ScrollLayer::create(prefix, ScrollDragDir::Left, 9, true, rollIn);
        director().runningScene()->addChild(menu);
        const auto note = [this](const char* what) {
            return
                [=, this](ScrollItem* cell) { story += fmt::format("{} {}, ", what, cell->getItemIndex()); };
        };
        menu->setSelectScrollItemEvent(note("select"));
        menu->setClickScrollItemEvent(note("click"));
        menu->setScrollItemDragOutCallBack(note("out"));
        menu->setFailedSelectItemEvent(note("miss"));
        menu->setScrollItemMovingCollisionEvent(
            [](ScrollItem* cell) { return cell->getDraggedCopy()->position().x < 600; });
        menu->setScrollItemCollisonEndedEvent([=, this](ScrollItem* cell) {
            note("drop")(cell);
            menu->addNodeIntoStack(cell->getDraggedCopy());
        });
        menu->show();
    }

    // The menu is itself a child of the scene, so it is taken off; what is left are the copies
    // that were dragged out and stayed.
    static int copiesInScene() { return director().runningScene()->children().size() - 1; }

    ScrollLayer* menu = nullptr;
    std::string story;
};

TEST_F(SideMenu, ReportsTapsDropsAndMisses) {
    openMenu();
    player.tapItem(1);
    EXPECT_THAT(Player::pictureOf(menu->getItemFromIndex(1)->children()[0]), testing::EndsWith("_l.png"));
    player.dragItem(8, {400, 400});
    EXPECT_NEAR(distance(director().runningScene()->children().back()->position(), Vec2(400, 400)), 0, 5);
    // An x of 900 fails the collision test, which asks for less than 600, so this drag ends as a
    // miss and its copy does not stay.
    player.dragItem(8, {900, 400});
    player.wait(0.5f);
    EXPECT_EQ(story, "select 1, click 1, out 8, select 8, drop 8, out 8, miss 8, ");
    EXPECT_EQ(copiesInScene(), 1);
    EXPECT_TRUE(menu->getItemFromIndex(8)->getItemIconSprite()->isVisible());
}

TEST_F(SideMenu, AFullStackRefusesUntilTheCancelCellMakesRoom) {
    openMenu();
    menu->setDealCancel(true);
    menu->setStackMaxNum(1);
    player.dragItem(1, {400, 400});
    player.dragItem(2, {400, 400});
    // With the stack full, a tap gets only halfway: the item is selected but no click follows.
    player.tapItem(2);
    EXPECT_EQ(std::exchange(story, ""), "out 1, select 1, drop 1, out 2, miss 2, select 2, ");
    // The cancel cell takes the last copy back and adds nothing to the story, so the next tap on
    // item 2 is clicked again.
    player.tapItem(0);
    EXPECT_EQ(copiesInScene(), 0);
    player.tapItem(2);
    EXPECT_EQ(story, "select 2, click 2, ");
}

TEST_F(SideMenu, RollsInAndThenHintsEveryTwelveSeconds) {
    openMenu("P004_Flower_", true);
    int hints = 0;
    // Counts only the calls whose target is the middle of the window.
    menu->setMoveFingerTipsEvent(
        [&](Vec2, Vec2 to, int, int, float) { hints += to == windowSize().center(); });
    player.wait(1);
    EXPECT_FALSE(menu->getList()->isEnabled());
    player.wait(5);
    EXPECT_TRUE(menu->getList()->isEnabled());
    EXPECT_EQ(menu->getList()->position().y, menu->getList()->getMinPosition());
    EXPECT_EQ(hints, 0);
    player.wait(12);
    EXPECT_EQ(hints, 1);
    player.wait(1);
    EXPECT_EQ(hints, 2);

    player.tap("up.png");
    player.wait(30);
    EXPECT_EQ(hints, 2);
    player.tap("down.png");
    EXPECT_EQ(player.menu(), menu);
}

} // namespace
} // namespace kovra
