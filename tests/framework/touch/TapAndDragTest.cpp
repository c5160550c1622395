/*
 * Follows single touches through a layer: which node takes them, when they count as tap, double
 * tap or drag, which hooks run in which order, and how they end early. Hooks append words to a
 * shared list, and heard returns those gathered since it was last asked, so each expectation
 * covers just the steps before it. The final test checks the drag-out directions on hand-made
 * events without a scene.
 */
#include "TouchTest.h"

namespace kovra {
namespace {

class TapAndDrag : public TouchTest {
protected:
    void noteTaps() {
        // The noteAndAnswer hooks also return a verdict: true lets the touch or the step go ahead.
        node->setOnTouchAble(noteAndAnswer("able", true));
        node->setOnClick(note("click"));
        node->setOnTouchEnded(note("end"));
        node->setOnTouchCancelled(note("cancel"));
    }
    void noteDrags() {
        node->setOnWillMoveTo(noteAndAnswer("will", true));
        node->setOnMoving(note("moving"));
        node->setOnMoveEnded(note("dropped"));
        node->setOnTouchEnded(note("end"));
    }
    HXLayer* tappable(Vec2 center, const std::string& name) {
        HXLayer* other = square(scene(), center);
        other->setOnClick(note(name));
        return other;
    }

    const Vec2 home{300, 300};
    // Holds its own reference, so a test can take the node out of the scene and add it again, or
    // drop the last reference on purpose.
    Ref<HXLayer> node = square(scene(), home);
};

TEST_F(TapAndDrag, HooksComeInOrderAndFifteenPointsEndATap) {
    noteTaps();
    noteDrags();
    // The limit applies to each axis separately: 14.9 both ways is about 21 points in a straight
    // line and still a tap. Exactly 15 on one axis is not. A tap may move the node on its way, and
    // then ends in a click instead of a drop.
    drag(home, home + Vec2(14.9f, -14.9f), 1);
    EXPECT_EQ(heard(), "able will moving click end");
    drag(home, home + Vec2(0, 15), 1);
    EXPECT_EQ(heard(), "able will moving dropped end");

    node->setMoveAble(false);
    down(home);
    move(home + Vec2(20, 0));
    move(home);
    up();
    EXPECT_EQ(heard(), "able end") << "coming back does not make it a tap again";
}

TEST_F(TapAndDrag, QuickTapsAreDoubleOnlyWithACallbackForThem) {
    const auto tapAfter = [&](int milliseconds) {
        // Moves the clock by hand and feeds the input directly, so that the stated gap is what
        // separates two taps.
        clock.advance(milliseconds / 1000.0);
        input().fingerDown(0, home);
        input().fingerUp(0);
    };
    node->setOnClick(note("one"));
    for (int gap : {0, 10}) tapAfter(gap);
    EXPECT_EQ(heard(), "one one");
    node->setOnDoubleClick(note("two"));
    // A gap of 250 ms still counts as double and 251 does not. The tap 100 ms after a double is
    // double again, and a double replaces the single click instead of following it.
    for (int gap : {251, 250, 100, 251}) tapAfter(gap);
    EXPECT_EQ(heard(), "one two two one");

    node->setOnClick(nullptr);
    // The double click callback alone keeps the node clickable; clearing both ends that.
    EXPECT_TRUE(node->isClickAble());
    node->setOnDoubleClick(nullptr);
    EXPECT_FALSE(node->isClickAble());
}

TEST_F(TapAndDrag, ARefusedTouchGoesToTheNodeBelow) {
    node->setOnClick(note("below"));
    const std::function<void(HXLayer*)> refusals[] = {
        [](HXLayer* top) { top->setEnabled(false); },
        [](HXLayer* top) { top->parent()->setVisible(false); },
        [](HXLayer* top) { top->setClickAble(false); },
        [](HXLayer* top) { top->setOnTouchAble([] { return false; }); },
        [](HXLayer* top) {
            // The small rectangle sits in the node's corner, so a tap at its centre misses it.
            top->setCustomizeTouchRect({0, 0, 10, 10});
        },
        [](HXLayer* top) { top->removeFromParent(); },
    };
    for (const auto& refuse : refusals) {
        Node* holder = Node::create();
        scene()->addChild(holder);
        HXLayer* top = square(holder, home);
        top->setOnClick(note("top"));
        tap(home);
        // The first tap proved that the top node takes touches, so the second shows the effect of
        // this one refusal.
        refuse(top);
        tap(home);
        EXPECT_EQ(heard(), "top below");
        // A holder left behind would put its top node over the next round's.
        holder->removeFromParent();
    }
}

TEST_F(TapAndDrag, SwallowingPriorityAndInvisibleNodes) {
    node->setOnClick(note("below"));
    HXLayer* top = tappable(home, "top");
    top->setTouchSwallowsTouches(false);
    // Invisible nodes normally refuse touches; the next line lifts that, and without swallowing
    // the tap goes on to the node below.
    top->setVisible(false);
    top->setInvisibleTouchAble(true);
    tap(home);
    EXPECT_EQ(heard(), "top below");

    node->setTouchPriority(-5);
    EXPECT_EQ(node->getTouchPriority(), 0) << "too late: it listens in drawing order already";
    // A priority is accepted while the node is out of the scene. At -5 it is asked before nodes in
    // drawing order, although z -1 draws it underneath, and it swallows the tap.
    node->removeFromParent();
    node->setTouchPriority(-5);
    scene()->addChild(node, -1);
    tap(home);
    EXPECT_EQ(heard(), "below");
    // Between priorities the change works at once; a positive one is asked after the drawing
    // order, so top comes first.
    node->setTouchPriority(5);
    tap(home);
    EXPECT_EQ(heard(), "top below");
}

TEST_F(TapAndDrag, AWorldRectangleStaysWhileTheNodeMoves) {
    node->setOnClick(note("click"));
    node->setCustomizeTouchRect({0, 0, 50, 50}, false);
    node->setPosition(600, 600);
    tap({600, 600});
    EXPECT_EQ(heard(), "");
    // The far corner of the rectangle belongs to it.
    tap({50, 50});
    node->cancelCustomizeTouchRect();
    tap({600, 600});
    EXPECT_EQ(heard(), "click click");
}

TEST_F(TapAndDrag, DragsAreMeasuredInTheParentsSpace) {
    Node* doubled = Node::create();
    doubled->setScale(2);
    scene()->addChild(doubled);
    HXLayer* piece = square(doubled, {400, 100});
    HXTouchEvent last;
    piece->setOnMoving([&](Node*, HXTouchEvent* event) { last = *event; });
    down({800, 200});
    move({800, 300});
    // From the start the finger went (60, 40) in the world, which is (30, 20) in the doubled
    // parent. The maximum is kept per axis, so its y still holds the 100 reached by the first
    // move.
    move({860, 240});
    EXPECT_THAT(piece->position(), IsAt(430, 120));
    EXPECT_THAT(last.touchPoint, IsAt(430, 120));
    EXPECT_THAT(last.deltaFromStart, IsAt(30, 20));
    EXPECT_THAT(last.worldDeltaFromStart, IsAt(60, 40));
    EXPECT_THAT(last.maxWorldDelta, IsAt(60, 100));
    EXPECT_THAT(last.worldDeltaFromPrevious, IsAt(60, -60));
    EXPECT_NEAR(last.elapsedMs, 50, 1);
    // The y direction reversed at (800, 300), and that point became the anchor: 865 - 800 = 65 and
    // 240 - 300 = -60.
    move({865, 240});
    EXPECT_THAT(last.worldDeltaFromAnchor, IsAt(65, -60)) << "measured from where the drag turned";
}

TEST_F(TapAndDrag, AxesTracksAndDragModes) {
    const auto endOfDrag = [&] {
        node->setPosition(home);
        down(home);
        move(home + Vec2(20, 20));
        // Shifts the node in mid drag to tell the two modes apart. Relative moves add the finger's
        // last step, 1320 + 30 = 1350, while absolute ones go back to the start plus the whole
        // way, 300 + 50 = 350, and lose the shift.
        node->setPosition(node->position() + Vec2(1000, 0));
        move(home + Vec2(50, 200));
        up();
        return node->position();
    };
    node->setMoveAble(true);
    EXPECT_THAT(endOfDrag(), IsAt(1350, 500));
    node->setRelativeMove(false);
    EXPECT_THAT(endOfDrag(), IsAt(350, 500));
    node->setVerticalMove(false);
    EXPECT_THAT(endOfDrag(), IsAt(350, 300));
    node->setVerticalMove(true);
    // Zero width makes the rectangle a vertical track at x = 100, with y limited to 100 + 300 =
    // 400.
    node->setMoveAbleRect({100, 100, 0, 300});
    EXPECT_THAT(endOfDrag(), IsAt(100, 400));
}

TEST_F(TapAndDrag, TheWillMoveHookMayVetoOrRewriteAStep) {
    noteDrags();
    node->setOnWillMoveTo(noteAndAnswer("no", false));
    drag(home, home + Vec2(40, 0), 1);
    // A veto skips the move and its moving hook, but the touch remains a drag and ends in a drop.
    EXPECT_EQ(heard(), "no dropped end");
    EXPECT_EQ(node->position(), home);

    // With both axes locked the will hook is not asked, yet moving is still reported.
    node->setHorizontalMove(false);
    node->setVerticalMove(false);
    drag(home, home + Vec2(40, 0), 1);
    EXPECT_EQ(heard(), "moving dropped end");
    EXPECT_EQ(node->position(), home);

    node->setVerticalMove(true);
    // The point left in the event is where the node goes, even along the locked horizontal axis.
    node->setOnWillMoveTo([](Node*, HXTouchEvent* event) { return event->touchPoint = {7, 8}, true; });
    drag(home, home + Vec2(40, 0), 1);
    EXPECT_THAT(node->position(), IsAt(7, 8));
}

TEST_F(TapAndDrag, DisablingEndsATapButNotADrag) {
    noteTaps();
    noteDrags();
    down(home);
    // Enabled is checked again for the click on release, whereas a drag that follows goes through
    // all its hooks.
    node->setEnabled(false);
    up();
    EXPECT_EQ(heard(), "able end");
    node->setEnabled(true);
    down(home);
    node->setEnabled(false);
    move(home + Vec2(40, 0));
    up();
    EXPECT_EQ(heard(), "able will moving dropped end");
}

TEST_F(TapAndDrag, ACancelledTouchStillTaps) {
    noteTaps();
    down(home);
    input().cancelTouches();
    // A cancelled touch that has not turned into a drag still clicks, after its cancel hook and
    // before the end.
    EXPECT_EQ(heard(), "able cancel click end");
}

TEST_F(TapAndDrag, ThePressEffectLastsWhileTheTouchIsATap) {
    node->setClickAble(true);
    node->setColor({255, 0, 0});
    down(home);
    EXPECT_EQ(node->color(), Rgb(166, 166, 166));
    EXPECT_EQ(node->opacity(), 200);
    move(home + Vec2(15, 0));
    // Leaving the tap range resets to white and full opacity, not to the red set before the press.
    EXPECT_EQ(node->color(), Rgb::white());
    EXPECT_EQ(node->opacity(), 255);
    up();

    node->defaultClickMoveEffect()->setIsSelected(true);
    tap(home);
    // A selected node settles at 180 after the press instead of 255.
    EXPECT_EQ(node->opacity(), 180);
    node->noClickMoveEffect();
    node->setOpacity(90);
    tap(home);
    EXPECT_EQ(node->opacity(), 90);
}

TEST_F(TapAndDrag, EndingByCodeRunsTheEndInTheNextTickAndIgnoresTheRest) {
    noteDrags();
    node->setOnMoving([&](Node*, HXTouchEvent* event) { node->endThisTouch(event->touch); });
    down(home);
    // Delivers the move without a tick, so that the state between the call and the deferred end
    // can be seen.
    input().fingerMoved(0, home + Vec2(40, 0));
    input().deliverMoves();
    EXPECT_EQ(heard(), "will");
    tick();
    EXPECT_EQ(heard(), "dropped end");
    move(home + Vec2(80, 0));
    EXPECT_EQ(heard(), "");

    // The first finger is still down, and must not steer or end the touch of the second.
    down(node->position(), 1);
    move(home + Vec2(200, 0));
    up(1);
    // The drop is reported although the second finger never moved; no click hook is set here.
    EXPECT_EQ(heard(), "dropped end");
    move(home + Vec2(300, 0));
    down(node->position(), 1);
    up();
    EXPECT_EQ(heard(), "");
    // Only the first step of 40 took effect: 300 + 40 = 340.
    EXPECT_THAT(node->position(), IsAt(340, 300));
}

TEST_F(TapAndDrag, ATouchDroppedAsItBeginsIsSwallowedAndDeliversNothing) {
    node->setOnClick(note("below"));
    HXLayer* top = tappable(home, "top");
    top->setOnTouchEnded(note("end"));
    for (auto drop : {&HXBase::endThisTouch, &HXBase::cancelThisTouch}) {
        // The comma runs the drop first and then accepts the touch, which is why it is swallowed
        // and not passed below. No press effect may remain either, as the opacity check shows.
        top->setOnTouchAble([=](Node*, HXTouchEvent* event) { return (top->*drop)(event->touch), true; });
        tap(home);
        EXPECT_EQ(heard(), "");
        EXPECT_EQ(top->opacity(), 255);
    }
    top->setOnTouchAble(nullptr);
    tap(home);
    EXPECT_EQ(heard(), "top end");
}

TEST_F(TapAndDrag, OneNodeIsHeldAtATimeUnlessItOptsOut) {
    node->setClickAble(true);
    HXLayer* other = tappable({600, 300}, "other");
    // The second finger holds this node throughout, so the tap with the first finger meets a node
    // already held elsewhere. The opt-out is set on the node that wants the extra touch.
    down(home, 1);
    tap({600, 300});
    EXPECT_EQ(heard(), "");
    other->setTouchOneNodeOnce(false);
    tap({600, 300});
    EXPECT_EQ(heard(), "other");
}

TEST_F(TapAndDrag, AHeldNodeThatGoesAwayDoesNotBlockOtherFingers) {
    tappable({600, 300}, "other");
    const std::function<void(HXLayer*)> departures[] = {
        [](HXLayer* held) { held->removeFromParent(); },
        [](HXLayer* held) { held->removeTouchEventListener(); },
        [](HXLayer* held) {
            // Ends the touch and removes the node before the next tick, so the deferred end is
            // still pending when its frame objects are released.
            held->setAutoRegisterTouchEventListener(false);
            held->endThisTouch({});
            held->removeFromParent();
            releaseFrameObjects();
        },
    };
    for (const auto& depart : departures) {
        HXLayer* held = tappable(home, "held");
        down(home, 1);
        depart(held);
        tick();
        // The first finger taps while the other is still down, so a hold left over from the
        // departed node would block it.
        tap({600, 300});
        up(1);
        EXPECT_EQ(heard(), "other");
    }
}

TEST_F(TapAndDrag, ACallbackMayReplaceItselfAndDropItsNode) {
    const Weak<HXLayer> watched = node;
    node->setOnTouchEnded(note("end"));
    // The callback clears its own slot and drops the node's last reference, then reads its
    // capture. A hundred characters exceed a string's inline buffer, so freed storage would be
    // noticed. Both callable and node must last until the end hook has run, and the node must be
    // gone afterwards.
    node->setOnClick([this, farewell = std::string(100, 'x')] {
        node->setOnClick(nullptr);
        node->removeFromParent();
        node = nullptr;
        releaseFrameObjects();
        notes.push_back(farewell.substr(98));
    });
    tap(home);
    EXPECT_EQ(heard(), "xx end");
    EXPECT_FALSE(watched);
}

TEST(DragOut, NeedsDistanceSlopeAndLittleWandering) {
    struct Case {
        Vec2 gone, widest;
        std::string directions;
    };
    // A distance of 10 is too short and 11 is enough; straying 50 sideways is too much, even if
    // the finger came back. A diagonal may count twice, as (-30, 20) does, but (12, 40) is too
    // steep to be right as well as up.
    const Case cases[] = {
        {{-30, 20}, {30, 20}, "LU"}, {{-30, 5}, {30, 60}, ""}, {{-10, 0}, {10, 0}, ""},
        {{11, 0}, {11, 0}, "R"},     {{0, -11}, {0, 11}, "D"}, {{12, 40}, {12, 40}, "U"},
        {{0, 0}, {0, 0}, ""},        {{0, 90}, {50, 90}, ""},
    };
    for (const auto& [gone, widest, directions] : cases) {
        const HXTouchEvent event{.worldDeltaFromStart = gone, .maxWorldDelta = widest};
        std::string found;
        if (event.isDragOutLeft(20, 50, 10)) found += 'L';
        if (event.isDragOutRight(20, 50, 10)) found += 'R';
        if (event.isDragOutUp(20, 50, 10)) found += 'U';
        if (event.isDragOutDown(20, 50, 10)) found += 'D';
        EXPECT_EQ(found, directions) << gone.x << ", " << gone.y;
        EXPECT_EQ(event.isDragOut(20, 50, 10), !directions.empty());
    }
}

} // namespace
} // namespace kovra
