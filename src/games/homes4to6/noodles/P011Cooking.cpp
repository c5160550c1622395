// From the oil to the second toss.
#include "games/homes4to6/noodles/P011.h"

#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

namespace {

constexpr char slideSound[] = "P011:0002";
// These orders count among different siblings: the side dishes lie inside the noodles, the toss
// and the pourer go to the pan's parent, and the bottle belongs to the layout.
constexpr int sideDishZ = 50;
constexpr int tossZ = 75;
constexpr int dryNoodlesZ = 100;
constexpr int bottleZ = 500;
constexpr int pourerZ = 1000;
constexpr int packetHintTag = 1112;
constexpr int piecesPerSideDish = 20;

// From a little over -reach to reach.
float scatter(int reach) {
    // With a reach of 30 the results run from -29 to 30.
    return reach - HXUtils::randomInt(2 * reach);
}

// Somewhere in the middle two fifths.
float strewnOver(float length) {
    // A length of 200 gives 60 to just under 140, which keeps the pieces away from the edges.
    return 0.3f * length + HXUtils::randomInt(static_cast<int>(0.4f * length));
}

} // namespace

// The hand carries a stand-in, which the bottle follows until it is picked up.
bool P011::initOilBottle() {
    HXSprite* standIn = sceneJson_->getSubSprite("oil");
    bottle_ = standIn ? standIn->clone(false, true) : nullptr;
    if (!bottle_) return false;
    standIn->setVisible(false);
    bottle_->setName("bottle");
    sceneJson_->addChild(bottle_, bottleZ);
    bottle_->setPositionFromNode(standIn);
    bottle_->followNode(standIn, {}, true, true);
    bottle_->noClickMoveEffect()->setOnTouchAble([this] {
        Common::sound.play("Common:0015");
        bottle_->followNode(nullptr);
        schedulePanWarp();
        return true;
    });
    bottle_->setOnTouchEnded([this](Node*, HXTouchEvent* event) {
        // The finger's position decides, not the bottle's outline, so the bottle may overlap the
        // pan and still be sent back.
        pan_->containsTouchLocation(event->touch) ? pourOil() : sendBack(bottle_);
    });
    return true;
}

void P011::offerOil() {
    playTimeline(sceneJson_, "oil", slideSound, [this] {
        bottle_->setPositionFromNode(sceneJson_->getSubNode("oil"));
        bottle_->saveCurrentPosition();
        bottle_->setMoveAble(true);
        Common::sound.play("P011:0012_princess");
    });
}

void P011::pourOil() {
    // Locked at once, so the bottle cannot be dragged away during the pour.
    bottle_->setMoveAble(false);
    playTimeline(sceneJson_, "oilout", slideSound);
    // The pan's position is converted for the bottle first, then shifted 190 right and 360 up, so
    // that the bottle stops above the pan.
    const Vec2 overPan = bottle_->getPositionFromNode(pan_) + Vec2(190, 360);
    bottle_->runAction(sequence(
        moveTo(0.3f, overPan), call([this] {
            HXSkeletonAnimation* pourer = addPourer(oilFallSkeleton, pan_->parent(), pourerZ, bottle_);
            bottle_->setVisible(false);
            Common::sound.play("P011:0003");
            boilingOil_->playAnimation("aniBoiling", true);
            boilingOilLayer_->runAction(sequence(delay(0.6f), showNode(), scaleTo(2.2f, 1.05f)));
            // If the pouring skeleton cannot be made, the packet is offered straight away. The
            // game goes on, but this path gives no star.
            if (!pourer) return offerPacket();
            pour(pourer, "aniOilfall", 2, [=, this] {
                Common::sound.play("P011:0004");
                // The pourer slides out to the left and the packet follows half a second later.
                // Removal comes last because the sequence runs on the pourer itself.
                pourer->runAction(
                    sequence(moveBy(1, {-1300, 0}), after(0.5f, [this] { offerPacket(); }), removeSelf()));
                setProgressStarNum(1, true);
                // The smoke carries smokeTag so that changeScenery() can find and remove it.
                sparkleAt(panInside_, "guosmoke", smokeTag);
            });
        })));
}

void P011::initPastaIcon() {
    packet_->noClickMoveEffect()->setOnTouchAble([this] {
        schedulePanWarp();
        liftFromFinger(packet_);
        return true;
    });
    packet_->setOnTouchEnded([this] {
        // Ends what lifting the packet may have started, so that it does not compete with the way
        // back.
        packet_->stopAllActions();
        isCollided(packet_, panInside_) ? dropNoodles() : sendBack(packet_);
    });
}

void P011::offerPacket() {
    playTimeline(sceneJson_, "pasta", slideSound, [this] {
        packet_->saveCurrentPosition();
        packet_->setMoveAble(true);
        // Both positions are read anew at every showing, so the finger starts from where the
        // packet is then.
        const auto point = [this] { moveFingerTips(packet_->worldPosition(), panInside_->worldPosition()); };
        // Repeats every six seconds on the scene, not on the packet. Hiding the packet would not
        // end it, so dropNoodles() stops it by its tag.
        runAction(forever(after(6, point)), packetHintTag);
    });
}

void P011::dropNoodles() {
    stopActionsWithTag(packetHintTag);
    hideFingerTips();
    packet_->setVisible(false);
    if (HXSprite* dry = sceneJson_->getSubSprite("pasta_normal")) {
        dry->setZ(dryNoodlesZ);
        dry->setVisible(true);
        pulseOnce(dry);
        // A cross-fade: the dry noodles vanish over three seconds while the cooked ones appear
        // over two. The side dish menu comes in after one and a half, before the dry ones are
        // quite gone.
        dry->runAction(sequence(fadeOut(3), hideNode()));
    }
    playTimeline(sceneJson_, "pastaout", slideSound);
    noodles_->runAction(fadeIn(2));
    runAction(after(1.5f, [this] { sideDishMenu_->show(0); }));
    sparkleAt(panInside_, "yellowstar");
    Common::sound.play("P011:0007");
}

bool P011::initSideDishMenu(bool rollIn) {
    sideDishMenu_ = addSideMenu(sceneJson_, sideDishMenu, sideDishCount, rollIn, 300);
    if (!sideDishMenu_) return false;
    setScrollLayerFingerTips(sideDishMenu_);
    sideDishMenu_->setScrollItemTouchEvent([this](ScrollItem*) {
        schedulePanWarp();
        return true;
    });
    // The first function tests whether a dragged piece touches the inside of the pan, the second
    // acts on the choice.
    onMenuChoice(
        sideDishMenu_, [this](HXSprite* piece) { return isCollided(piece, panInside_); },
        [this](const MenuChoice& choice) { putPeicaiToPasta(choice.file, choice.index); });
    return true;
}

void P011::putPeicaiToPasta(const std::string& file, int index) {
    // A choice that picks_ turns down leaves no pieces, no sparkle and no change to the stars.
    if (!picks_.add(index)) return;
    const Size area = noodles_->boundingBox().size();
    for (int i = 0; i < piecesPerSideDish; ++i) {
        HXSprite* piece = HXSprite::create(file);
        if (!piece) break;
        piece->setRotation(HXUtils::randomInt(360));
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; x is thus drawn before y.
        const float x = strewnOver(area.width);
        piece->setPosition(x, strewnOver(area.height));
        noodles_->addChild(piece, sideDishZ);
    }
    setProgressStarNum(picks_.stars(), true);
    sparkleAt(panInside_, "mianpeicai");
    Common::sound.play("P011:0008");
    // Until the picks are complete the menu stays. The last one sends it away and brings on the
    // toss button.
    if (!picks_.isComplete()) return;
    dismissMenu(sideDishMenu_);
    setPotWaveButtonBlink();
}

void P011::initPotWaveButton() {
    potWaveButton_->noClickMoveEffect()->setClickAble(true);
    // The toss starts when the finger goes down, without waiting for a click.
    potWaveButton_->setOnTouchAble([this] { return onPotWaveTouchAble(); });
    // Most of the pan counts as the button.
    potWaveButton_->setCustomizeTouchRect({-450, 0, 900, 400});
    // Gives onSnapshotClosed() something to restore if a picture is taken before the button is
    // due.
    potWaveButton_->saveCurrentVisible();
}

void P011::setPotWaveButtonBlink() {
    potWaveButton_->stopAllActions();
    potWaveButton_->setVisible(true);
    // Saved before the blinking starts, so a snapshot taken in a dark phase still brings the
    // button back.
    potWaveButton_->saveCurrentVisible();
    potWaveButton_->runAction(forever(sequence(delay(2), blink(0.6f, 2), showNode())));
    Common::sound.play("Common:0001");
}

bool P011::onPotWaveTouchAble() {
    // The touch is accepted but not counted while the pan jumps or a toss is in the air.
    if (panBusy_) return true;
    schedulePanWarp();
    potWaveButton_->stopAllActions();
    ++tossCount_;
    Common::sound.play("P011:0017");
    Common::sound.play("P011:0015_princess");

    if (HXSkeletonAnimation* toss = addPourer(potWaveSkeleton, pan_->parent(), tossZ, pan_)) {
        panBusy_ = true;
        // Placed relative to the pan's current position, 71 points above it.
        toss->setPosition(pan_->position() + Vec2(0, 71));
        // The toss draws the pan and the noodles itself.
        pan_->setVisible(false);
        noodles_->setVisible(false);
        // The noodles are hidden by now, but their pieces still have positions from which the
        // copies can start.
        throwSideDishes(toss);
        toss->playAnimation("aniPotwave");
        toss->setCompleteListener([=, this](int, int) {
            // The pieces must stop following before the toss is removed, because the copies they
            // follow are its children.
            landSideDishes();
            toss->removeFromParent();
        });
    }
    // Called as the second toss begins. The delay of 1.3 seconds in finishCooking() leaves time
    // for the copies' flight of one second.
    if (tossCount_ == 2) finishCooking();
    return true;
}

// Copies fly with the toss; the hidden pieces follow them, and so come to lie where those land.
void P011::throwSideDishes(Node* toss) {
    for (Node* child : noodles_->children()) {
        auto* piece = dynamic_cast<HXSprite*>(child);
        HXSprite* copy = piece ? piece->clone(false, true) : nullptr;
        if (!copy) continue;
        // Added to the toss first, so that the piece's position can be converted into the
        // coordinates of the copy's parent.
        toss->addChild(copy);
        copy->setPositionFromNode(piece);
        piece->followNode(copy, {}, true, true);
        const Vec2 drift{scatter(30), scatter(30)};
        // The jump and the turn share one second. The height of 60 is lost again on landing, so
        // what remains is the drift, at most 30 points each way.
        copy->runAction(spawn(jumpBy(1, drift, 60, 1), rotateBy(1, scatter(40))));
    }
}

void P011::landSideDishes() {
    for (Node* child : noodles_->children()) {
        if (HXBase* piece = convertToHXBase(child)) piece->followNode(nullptr);
    }
    pan_->setVisible(true);
    noodles_->setVisible(true);
    panBusy_ = false;
    // Asks for the second toss. After that one finishCooking() has already put the button away,
    // and blinking would bring it back.
    if (tossCount_ == 1) setPotWaveButtonBlink();
}

void P011::finishCooking() {
    // Blocks the layout's touches through the change of scenery; offerNoodles() enables them
    // again.
    sceneJson_->setEnabled(false, true);
    potWaveButton_->setVisible(false);
    // The hidden state is saved too, or closing a snapshot would show the button again.
    potWaveButton_->saveCurrentVisible();
    boilingOil_->stopAllAnimation();
    boilingOilLayer_->setVisible(false);
    runAction(after(1.3f, [this] {
        Common::sound.stop("P011:0001");
        Common::sound.stop("P011:0004");
        if (const Node* background = sceneJson_->getSubNode("bg")) sparkleAt(background, "minigame_complete");
        Common::sound.play("Common:0054");
        // The scenery is swapped between the two short fades, while the layout is transparent. The
        // noodles are offered once it is visible again.
        sceneJson_->runAction(sequence(fadeOut(0.1f), call([this] { changeScenery(); }), fadeIn(0.1f),
                                       call([this] { offerNoodles(); })));
    }));
}

} // namespace kovra
