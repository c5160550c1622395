/*
 * Tests the scrolling list and the track bar that mirrors its pages. The list tests run once as a
 * row and once as a column, and the fixture turns a length along the list into screen points and
 * back, so that one set of numbers serves both. Tests fill the list with equal cells, drag, flick
 * or call for a page, let time pass and compare how far the list has moved. The row moves towards
 * negative x and the column towards positive y, which is why positions are read through the
 * helpers and not directly.
 */
#include "../touch/TouchTest.h"
#include "framework/nodes/HXSprite.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/scroll/HXTrackBar.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

// Every test runs for a row and for a column, each in a window 300 long. Lengths are counted along the list.
class ScrollList : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    ScrollList() {
        list->setOnScrollStoped([this](HXScrollLayer*) { ++stops; });
    }

    bool isRow() const { return GetParam(); }
    // On the window's centre line, that far from its leading edge.
    Vec2 point(float along) const { return isRow() ? Vec2(200 + along, 350) : Vec2(350, 500 - along); }
    float along(Vec2 place) const { return isRow() ? place.x - 200 : 500 - place.y; }
    // Positive once the list has moved on to later entries, negative while it is pulled back
    // beyond its start.
    float scrolled() const { return isRow() ? -list->position().x : list->position().y; }
    void scrollTo(float length) { list->setPosition(isRow() ? Vec2(-length, 0) : Vec2(0, length)); }
    // A drag's length as the list measures it; positive lengths go towards later entries.
    float towardsEnd(float length) const { return isRow() ? -length : length; }
    Node* node(int index) const { return list->getItem(index)->getContentNode(); }

    // A square of 80 in a cell of the given length, so the space an entry takes up differs from
    // the size of its node.
    HXScrollItem* entry(float length = 100) {
        return HXScrollItem::create(square(nullptr, point(0), 80), length, length);
    }
    // Can be called again with the list already in the scene. The stops are cleared last, so a
    // test counts only those after the setup.
    void fill(int count, float length = 100, float space = 0) {
        HXScrollItems items;
        for (int i = 0; i < count; ++i) items.push_back(entry(length));
        list->initWithItems(items, window, {}, false, 255, Rgb::white(), true, false, true, space);
        if (!list->parent()) scene()->addChild(list);
        stops = 0;
    }

    const Rect window{200, 200, 300, 300};
    // The cast gives both branches one type. The parameter is already known when members are
    // initialised, so the choice can be made here.
    Ref<HXScrollLayer> list =
        isRow() ? static_cast<HXScrollLayer*>(HXHScrollLayer::create()) : HXVScrollLayer::create();
    int stops = 0;
};

INSTANTIATE_TEST_SUITE_P(Both, ScrollList, testing::Bool(),
                         [](auto info) { return info.param ? "Row" : "Column"; });

TEST_P(ScrollList, LaysOutEntriesAndCountsPages) {
    fill(4, 155);
    // The second cell runs from 155 to 310 and its middle is at 232.5.
    EXPECT_FLOAT_EQ(along(node(1)->position()), 232.5f);
    EXPECT_EQ(node(3)->tag(), 3);
    // Four cells of 155 make 620, which leaves 20 after two windows, enough for a third page. Four
    // of 153 leave 12, which is not.
    EXPECT_EQ(list->getPageCount(), 3);
    EXPECT_EQ(list->getMaxPosition() - list->getMinPosition(), 320);
    EXPECT_EQ(list->getItemScrollPosition(0), towardsEnd(155));
    // The last entry cannot be brought further than the end of the list, 620 - 300 = 320.
    EXPECT_EQ(list->getItemScrollPosition(3), towardsEnd(320));
    fill(4, 153);
    EXPECT_EQ(list->getPageCount(), 2);

    fill(3, 100, 10);
    // Handing the same entries in again must not add them twice, hence the count of three children
    // below.
    list->initWithItems(list->getItems(), window, {}, false, 255, Rgb::white(), true, false, true, 10, 5);
    tick();
    ASSERT_EQ(list->children().size(), 3u);
    // A margin of 5 and two steps of 110, cell plus gap. The square's middle is half of 80 further
    // on.
    EXPECT_FLOAT_EQ(along(node(2)->position()), 225);
    EXPECT_FLOAT_EQ(along(node(2)->boundingBox().center()), 265)
        << "with gaps an entry hangs from its leading edge";

    // An empty window holds no pages, and asking for page 3 then leaves the list at page 0.
    list->initWithItems(list->getItems(), {});
    list->showPage(3, false, false);
    EXPECT_EQ(list->getPageCount(), 0);
    EXPECT_EQ(list->getCurrentPage(), 0);
}

TEST_P(ScrollList, FollowsTheFingerAndSpringsBackFromBeyondAnEnd) {
    fill(10);
    // The finger also strays 40 sideways. The whole length of the position is compared, so a drift
    // across the list would show.
    drag(point(250), point(50) + (isRow() ? Vec2(0, 40) : Vec2(40, 0)), 20);
    EXPECT_FLOAT_EQ(glm::length(list->position()), 200);
    EXPECT_EQ(stops, 1);
    drag(point(350), point(50), 20);
    EXPECT_FLOAT_EQ(scrolled(), 200) << "the finger landed outside the window";

    down(point(10));
    move(point(260));
    move(point(270));
    // The first move takes the list from 200 to -50. Beyond the end only half of a move counts, so
    // the next 10 add 5.
    EXPECT_FLOAT_EQ(scrolled(), -55);
    // Holding still before the release keeps it from counting as a flick, so just the spring back
    // remains.
    wait(0.3f);
    up();
    wait(0.25f);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_EQ(stops, 2);

    list->setLimitScroll(true, 20, 20);
    down(point(10));
    move(point(260));
    EXPECT_FLOAT_EQ(scrolled(), -20);
}

TEST_P(ScrollList, AFlickRunsOnInWholeMultiples) {
    // Each case gives the length of the flick, its time in milliseconds and the place where the
    // list comes to rest.
    fill(10);
    // At 100 ms a flick of 60 runs on by 2 times 60, at 101 ms by 1 times 60, and slow or short
    // ones not at all. The fastest stops at the end, 1000 - 300 = 700, and the backward one cannot
    // leave the start.
    const std::tuple<float, int, float> flicks[] = {
        {60, 100, 120}, {60, 101, 60}, {60, 250, 0}, {60, 300, 0}, {30, 10, 0}, {60, 1, 700}, {-60, 10, 0},
    };
    for (const auto& [length, milliseconds, rest] : flicks) {
        scrollTo(0);
        stops = 0;
        list->updateScrollPosition(towardsEnd(length), milliseconds);
        wait(0.5f);
        EXPECT_NEAR(scrolled(), rest, 0.01f) << length << " in " << milliseconds;
        // One report per flick, even when the list does not move.
        EXPECT_EQ(stops, 1);
    }
    list->updateScrollPosition(towardsEnd(900), 100);
    wait(0.1f);
    // The run overshoots the end at 700 by 50; without the finger that lands next it would spring
    // back.
    EXPECT_NEAR(scrolled(), 750, 0.5f);
    down(point(150));
    wait(0.3f);
    EXPECT_NEAR(scrolled(), 750, 0.5f) << "a finger catches it";
}

TEST_P(ScrollList, TurnsPagesAndKeepsItsDotsInStep) {
    fill(9);
    list->pageMode = true;
    HXTrackBar* dots = HXTrackBar::create();
    const std::string dot = writePicture("dot.png", Image(8, 8));
    dots->setSpriteFile(dot, dot);
    scene()->addChild(dots);
    list->setPageChangedTrackbar(dots);
    std::vector<std::pair<int, int>> changes;
    list->setOnPageChange([&](Node*, int now, int before) { changes.emplace_back(now, before); });
    // Pairs of drag length and expected page. A page turns when the drag is longer than a third of
    // the window of 300: 100 is not enough, 101 is. The second drag on the last page finds nothing
    // further.
    for (const auto& [length, page] : {std::pair{100, 0}, {101, 1}, {101, 2}, {101, 2}, {-101, 1}}) {
        drag(point(150), point(150 - length));
        wait(0.4f);
        EXPECT_NEAR(scrolled(), 300 * page, 0.01f);
        EXPECT_EQ(dots->getSelectedIndex(), page);
    }
    // Drags that leave the page as it was report no change.
    EXPECT_EQ(changes, (decltype(changes){{1, 0}, {2, 1}, {1, 2}}));
    EXPECT_EQ(list->getCurrentPageFirstItem(), list->getItem(3));

    list->setIsPageScrollAni(false);
    // Page numbers wrap: -1 is the last page, and the next one after that is the first.
    list->showPage(-1);
    EXPECT_EQ(scrolled(), 600);
    list->showNextPage();
    EXPECT_EQ(scrolled(), 0);
}

TEST_P(ScrollList, ALastPageWithOnlyASliverShowsTheEnd) {
    fill(4, 155);
    list->pageMode = true;
    list->showLast(false, false);
    EXPECT_EQ(scrolled(), 320);
    // The third page shows from 320 on, not from 600. Entry 2 begins at 310, just before that, so
    // entry 3 is the first to begin inside.
    EXPECT_EQ(list->getCurrentPageFirstItem(), list->getItem(3));
}

TEST_P(ScrollList, LoadsOnlyNearTheShownPageAndClipsToItsWindow) {
    writePicture(HXSprite::placeholderFile, Image(2, 2));
    const std::string picture = writePicture("entry.png", Image(100, 100, ink::red));
    HXScrollItems items = HXScrollItem::create({picture, "gone.png"}, point(0).x, point(0).y, 0.5f);
    // The picture that does not exist gets no entry, and the scale of 0.5 halves the other to 50
    // by 50.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getSize(), Size(50, 50));
    items.clear();
    for (int i = 0; i < 15; ++i) {
        HXSprite* sprite = HXSprite::spriteWithoutLoad(picture);
        sprite->setPosition(point(0));
        items.push_back(HXScrollItem::create(sprite, 100, 100));
    }
    list->initWithItems(items, window, {}, true);
    scene()->addChild(list);
    // One letter per entry: V is visible, L is hidden but loaded, and a dot is neither.
    const auto states = [&] {
        std::string text;
        for (int i = 0; i < 15; ++i) {
            text += node(i)->isVisible()                                ? 'V'
                    : static_cast<HXSprite*>(node(i))->isSpriteLoaded() ? 'L'
                                                                        : '.';
        }
        return text;
    };
    // Three entries fill a page, so the shown page and its neighbour are loaded and visible.
    EXPECT_EQ(states(), "VVVVVV.........");
    list->showPage(4, false, false);
    // The jump to the last page skips entries 6 to 8, which stay unloaded. The first six are
    // hidden but keep their pictures.
    EXPECT_EQ(states(), "LLLLLL...VVVVVV");
    const Image frame = drawFrame();
    EXPECT_THAT(pixelAt(frame, point(5).x, point(5).y), looksLike(ink::red));
    // The entry before the window is visible as a node and reaches up to its edge, so black here
    // is the work of the clip.
    EXPECT_THAT(pixelAt(frame, point(-5).x, point(-5).y), looksLike(ink::black));
    list->showPageAndHideOther(1);
    // The neighbours are loaded but hidden, which now takes in entries 6 to 8.
    EXPECT_EQ(states(), "LLLVVVLLLLLLLLL");
}

TEST_P(ScrollList, TapsCountOnlyInsideTheWindow) {
    list->selectOnClick = true;
    fill(6);
    std::vector<int> tapped;
    list->setOnItemClick([&](Node* entry, HXTouchEvent*) { tapped.push_back(entry->tag()); });
    tap(point(50));
    tap(point(250));
    // Entry 3 lies under this point, but outside the window. The drag after it moves 40 and is no
    // tap either.
    tap(point(350));
    drag(point(150), point(110), 20);
    EXPECT_THAT(tapped, testing::ElementsAre(0, 2));
    // This is the entry selected before the current one; choosing entry 2 has deselected it.
    EXPECT_EQ(list->getPreSelectedItem(), 0);
    EXPECT_FALSE(list->getItem(0)->getContentBase()->isSelected());
    EXPECT_TRUE(list->getItem(2)->getContentBase()->isSelected());
    list->setSelectedItem(-1);
    EXPECT_FALSE(list->getItem(2)->getContentBase()->isSelected());
}

TEST_P(ScrollList, APausedListStandsStillUntilAMomentAfterItIsResumed) {
    fill(10);
    down(point(10));
    move(point(50));
    list->pauseScroll();
    move(point(200));
    up();
    list->resumeScroll();
    wait(0.05f);
    // Resuming takes effect with a delay, so the release of the old touch cannot set off a scroll.
    // Until then the list stays 40 beyond its start, where the pause caught it.
    EXPECT_TRUE(list->isScrollPaused());
    EXPECT_FLOAT_EQ(scrolled(), -40);
    wait(0.1f);
    drag(point(250), point(50), 20);
    EXPECT_GT(scrolled(), 0);
}

TEST_P(ScrollList, AnInsertedEntryJoinsOnceTheOthersHaveMadeRoom) {
    fill(3);
    HXScrollItem* item = entry(120);
    const Weak<Node> added = item->getContentNode();
    int done = 0;
    const Vec2 place = list->insertItem(
        1, item, 0.2f, [&](HXScrollLayer*) { ++done; }, 0.1f);
    // The new cell starts at 100 and is 120 long, so its middle is at 160.
    EXPECT_EQ(place, point(160));
    wait(0.2f);
    // The others are still moving apart, so the entry belongs to the list's items but has no
    // parent yet.
    EXPECT_EQ(added->parent(), nullptr);
    wait(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(added->parent(), list);
    EXPECT_EQ(added->position(), place);
    EXPECT_EQ(node(3)->tag(), 3);
    // Cells of 100, 120 and 100 come before it, and half of its own makes 370.
    EXPECT_NEAR(along(list->getItem(3)->getContentBase()->getSavedPosition()), 370, 0.01f);
    EXPECT_EQ(list->getMaxPosition() - list->getMinPosition(), 120);

    // An index outside the list is taken as the nearer end.
    EXPECT_EQ(list->insertItem(99, entry()), point(480));
    EXPECT_EQ(list->insertItem(-3, entry()), point(40));
}

TEST_P(ScrollList, RemovingAnEntryClosesItsCellAndGapAndPullsTheListBack) {
    fill(4, 100, 10);
    scrollTo(140);
    int done = 0;
    const auto count = [&](HXScrollLayer*) { ++done; };
    // This entry was never in the list, so nothing is removed and the callback does not run.
    list->removeItem(entry(), 0, true, count);
    const Weak<Node> removed = node(1);
    list->removeItem(node(1), 0.2f, true, count);
    wait(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(removed);
    EXPECT_EQ(node(2)->tag(), 2);
    // The last entry is now the third, two steps of 110 from the start.
    EXPECT_NEAR(along(node(2)->position()), 220, 0.01f);
    // Three steps of 110 make 330, which leaves 30 to scroll, so the list is drawn back from 140.
    EXPECT_NEAR(scrolled(), 30, 0.01f);
}

TEST_P(ScrollList, TakesItsOwnChildrenAsEntriesAndHoldsALayoutBackgroundStill) {
    list->setContentSize(window.size());
    list->setPosition(window.origin());
    // Added out of order on purpose: the entries must be numbered by place, so the one at 50 comes
    // first.
    for (float center : {450, 50, 250}) square(list, point(center) - window.origin());
    Node* backdrop = Node::create();
    list->getProtectedNode()->addChild(backdrop, 0, HXLayer::backgroundTag);
    list->initWithSubNodes(true);
    list->lockLayerJsonBackground();
    scene()->addChild(list);
    // A list made from its own children keeps the position it was given and scrolls from there.
    EXPECT_EQ(list->position(), window.origin());
    EXPECT_FLOAT_EQ(along(node(0)->worldPosition()), 50);
    EXPECT_EQ(list->getItem(1)->getSize(), isRow() ? Size(200, 300) : Size(300, 200));
    EXPECT_EQ(list->getPageCount(), 2);

    HXLayer* scenery = square(nullptr);
    list->setBackground(scenery);
    list->showLast();
    tick();
    // The last entry has gone from 450 to 250, a scroll of 200, while the backdrop is found at the
    // window's middle.
    EXPECT_FLOAT_EQ(along(node(2)->worldPosition()), 250);
    EXPECT_THAT(backdrop->worldPosition(), IsAt(350, 350));
    list->setBackground(nullptr);
    EXPECT_EQ(scenery->parent(), nullptr);

    // An emptied list has no pages, and turning one must leave it at that.
    list->removeAllChildren();
    list->initWithSubNodes(true);
    list->showNextPage();
    EXPECT_EQ(list->getPageCount(), 0);
    EXPECT_EQ(list->getCurrentPageFirstItem(), nullptr);
}

using TrackBar = DrawingTest;

TEST_F(TrackBar, TheMarkerStandsInForOneDot) {
    HXTrackBar* bar = HXTrackBar::create();
    bar->setSpriteFile(writePicture("dot.png", Image(8, 8)), writePicture("marker.png", Image(40, 40)), 0.5f,
                       10);
    bar->setCount(4);
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    // At half size the marker is 20 wide, and with the gap of 10 each place takes 30: three places
    // and the last marker make 110.
    EXPECT_EQ(bar->contentSize(), Size(110, 20));
    bar->setSelectIndex(3);
    // Out of range with four dots, so the selection stays at 3.
    bar->setSelectIndex(4);
    for (const HXTrackBar* one : {bar, bar->clone()}) {
        EXPECT_TRUE(one->childWithTag(1)->isVisible());
        // The dot under the marker is hidden, and the marker itself has the tag -1 and stands at 3
        // times 30.
        EXPECT_FALSE(one->childWithTag(3)->isVisible());
        EXPECT_THAT(one->childWithTag(-1)->position(), IsAt(90, 0));
    }
    bar->setSpriteFile("gone.png", "marker.png");
    bar->setCount(2);
    // Without the dot's picture the bar shows nothing, although the marker's exists.
    EXPECT_TRUE(bar->children().empty());
}

} // namespace
} // namespace kovra
