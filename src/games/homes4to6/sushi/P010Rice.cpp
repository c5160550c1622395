// The hand brings the nori, and then the spoon with which the child dabs rice all over it.
#include "games/homes4to6/sushi/P010.h"

#include "framework/touch/HXActions.h"

namespace kovra {

namespace {

constexpr int spoonZ = 150;
// The dab after these completes the sheet.
constexpr std::size_t recordedDabs = 29;
constexpr char noriTimer[] = "showFingerOnNori";
constexpr char spoonTimer[] = "showWoodspoonTips";

} // namespace

void P010::offerNori() {
    noriIcon_->saveCurrentPosition();
    noriIcon_->noClickMoveEffect()->setMoveAble(true);
    noriIcon_->setOnTouchAble([this] {
        liftFromFinger(noriIcon_);
        return true;
    });
    noriIcon_->setOnTouchEnded([this] { onNoriTouchEnded(); });
    scheduleNoriFingerTips();
    Common::sound.play("P010:0009_princess");
}

void P010::onNoriTouchEnded() {
    noriIcon_->setEnabled(false, true);
    noriIcon_->stopAllActions();
    noriIcon_->restoreSavedScale();
    if (isCollided(noriIcon_, mat_)) return layNori();
    noriIcon_->restoreSavedPosition(0.1f);
    runAction(sequence(delay(0.1f), HXActionSetEnabled::create(true, true)));
}

void P010::layNori() {
    // Set before anything moves: a hint may still be pending, and this flag makes showFingerOnNori
    // return without scheduling the next one.
    noriPlaced_ = true;
    hideFingerTips();
    const auto lieDown = [this] {
        Common::sound.play("P010:0016");
        nori_->setVisible(true);
        noriIcon_->setVisible(false);
        playTimeline("handout", [this] { restSpoon(); });
    };
    const auto bringRice = [this] {
        noriTray_->setVisible(false);
        spoon_->setVisible(true);
        playTimeline("hand", [this] { offerSpoon(); });
        playTimeline("ricebowl");
    };
    // Moving and scaling take 0.6 seconds, then lieDown swaps the icon for the sheet, and
    // bringRice follows at 1.1. The icon runs the whole sequence, so lieDown hides it and does not
    // remove it.
    noriIcon_->runAction(sequence(moveTo(0.3f, noriIcon_->getPositionFromNode(nori_)), scaleTo(0.3f, 1),
                                  call(lieDown), after(0.5f, bringRice)));
}

void P010::scheduleNoriFingerTips() {
    restartHint(this, noriTimer, 1, [this] { showFingerOnNori(); });
}

void P010::showFingerOnNori() {
    if (noriPlaced_) return;
    moveFingerTips(noriIcon_->worldPosition(), mat_->worldPosition());
    pulseOnce(noriIcon_);
    runAction(after(6, [this] { scheduleNoriFingerTips(); }));
}

// The child drags a copy, which rides in on the layout's hidden spoon.
bool P010::initWoodSpoon() {
    spoon_ = dynamic_cast<HXSprite*>(spoonInHand_->cloneToNode(sceneJson_, spoonZ));
    if (!spoon_ || spoon_->children().empty()) return false;
    // The first child marks the scooping end: the bowl and the rice area are tested against it,
    // and the ball and the dabs are placed by it. It is taken here, before the ball becomes
    // another child.
    scoopPoint_ = dynamic_cast<HXLayer*>(spoon_->children().front().get());
    spoon_->setName("spoon");
    spoon_->followNode(spoonInHand_, {}, true, true);
    spoon_->setVisible(false);
    spoonInHand_->setVisible(false);
    return scoopPoint_ != nullptr;
}

void P010::offerSpoon() {
    // Following ends before the spoon is placed, and the place it then has is saved as the home
    // for later releases. The touch handlers are set here and not earlier, so that no drag begins
    // while the spoon rides in.
    spoon_->followNode(nullptr);
    spoon_->setPositionFromNode(spoonInHand_);
    spoon_->saveCurrentPosition();
    spoon_->noClickMoveEffect()->setOnTouchAble([this] { return onWoodspoonTouchAble(); });
    spoon_->setOnWillMoveTo([this](Node*, HXTouchEvent* event) { return onWoodspoonWillMoveTo(event); });
    spoon_->setOnTouchEnded([this] { onWoodspoonTouchEnded(); });
}

bool P010::onWoodspoonTouchAble() {
    // It may be floating, or still on its way back.
    spoon_->stopAllActions();
    spoon_->restoreSavedScale();
    spoonAtRest_ = false;
    if (!std::exchange(spoonTouched_, true)) playTimeline("handout");
    liftFromFinger(spoon_);
    return true;
}

bool P010::onWoodspoonWillMoveTo(HXTouchEvent* event) {
    // A ball is needed before any dab. Once made it stays on the spoon through later drags; if its
    // picture cannot be created, the next move that touches the bowl tries again.
    if (!riceBall_ && isCollided(scoopPoint_, riceBowl_)) {
        riceBall_ = HXSprite::create(picture(riceBallPicture));
        if (!riceBall_) return true;
        riceBall_->setPosition(scoopPoint_->position());
        spoon_->addChild(riceBall_);
    }
    if (!riceBall_ || !farEnough(spoon_) || !isCollided(scoopPoint_, riceArea_)) return true;

    if (HXSprite* dab = HXSprite::create(picture(riceDabPicture))) {
        riceArea_->addChild(dab);
        dab->setPositionFromNode(scoopPoint_);
    }
    // The size is tested before a dab is stored. The first 29 are stored, and the next one finds
    // the size at 29, ends the touch and goes to finishRice without being recorded.
    if (dabs_.size() == recordedDabs) {
        spoon_->endThisTouch(event->touch);
        finishRice();
    } else {
        dabs_.push_back(spoon_->position());
        // The ball shrinks a little per dab: 199 / 200 * 1.2 = 1.194 after the first, 171 / 200 *
        // 1.2 = 1.026 after the 29th.
        riceBall_->setScale((200.0f - dabs_.size()) / 200 * 1.2f);
        Common::sound.play("P010:0017");
    }
    return true;
}

// Along the edges dabs may lie closer, so that a child who scribbles there also gets to the end.
bool P010::farEnough(const HXSprite* spoon) const {
    const Vec2 point = spoon->getPositionInNode(riceArea_);
    const Rect area = riceArea_->boundingBox();
    const auto nearSide = [&](float margin) { return point.x < margin || point.x > area.maxX() - margin; };
    const auto nearEnd = [&](float margin) { return point.y < margin || point.y > area.maxY() - margin; };
    return std::ranges::none_of(dabs_, [&](Vec2 dab) {
        const float distance = glm::distance(spoon->position(), dab);
        const Vec2 apart = glm::abs(point - dab);
        if (nearSide(20) && nearEnd(20)) return distance < 7 && apart.x < 5 && apart.y < 5;
        if (nearSide(10)) return distance < 20 && apart.y < 10;
        if (nearEnd(10)) return distance < 20 && apart.x < 10;
        // Elsewhere a dab 39 away blocks the new one and a dab 40 away does not. With no dabs
        // stored, none_of is true, so the first is always far enough.
        return distance < 40;
    });
}

void P010::finishRice() {
    spoon_->setEnabled(false, true);
    spoon_->runAction(sequence(delay(0.5f), moveBy(0.5f, {0, -600}), call([this] {
                                   fillingMenu_->show(0);
                                   Common::sound.play("P010:0012_princess");
                               }),
                               removeSelf()));
    riceSheet_ = HXSprite::create(picture(riceSheetPicture));
    if (riceSheet_) {
        riceSheet_->setPosition(nori_->boundingBox().size().center());
        nori_->addChild(riceSheet_);
    }
    // The dabs are children of riceArea_, so hiding it hides them together, and the single sheet
    // picture on the nori replaces them.
    riceArea_->setVisible(false);
    playTimeline("ricebowout");
    sparkleAt(nori_, "yellowstar");
    Common::sound.play("P010:0015");
}

void P010::onWoodspoonTouchEnded() {
    if (dabs_.size() == recordedDabs) return unschedule(spoonTimer);
    spoon_->restoreSavedPosition(0.3f);
    // The delay matches the 0.3 seconds of the way back. It runs on the spoon, so a new touch,
    // which stops the spoon's actions, also cancels it, and the spoon is not marked at rest while
    // it is held.
    spoon_->runAction(after(0.3f, [this] {
        playSuspenEffect(spoon_);
        restSpoon();
    }));
}

void P010::restSpoon() {
    spoonAtRest_ = true;
    scheduleWoodspoonTips();
}

void P010::scheduleWoodspoonTips() {
    restartHint(this, spoonTimer, 6, [this] { showWoodspoonTips(); });
}

void P010::showWoodspoonTips() {
    if (!spoon_) return;
    // A spoon in use is left alone and the timer starts over.
    if (!spoonAtRest_) return scheduleWoodspoonTips();
    pulseOnce(spoon_);
    runAction(after(2, [this] { scheduleWoodspoonTips(); }));
}

} // namespace kovra
