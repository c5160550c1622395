// The ground of the tests of the feast and the tea party.
#pragma once

#include "play/PlayTest.h"
#include "play/walks/TableWalks.h"

#include <set>

namespace kovra {

class TableTest : public PlayTest {
protected:
    static constexpr int left = TableScene::LeftChair;
    static constexpr int middle = TableScene::MiddleChair;
    static constexpr int right = TableScene::RightChair;

    TableScene& table() { return tableOf(player); }

    void dine(int chair) {
        feed(player, chair);
        awaitFreeGuest(player, chair);
    }

    // What the scene has put into that slot of somebody who can be seen; empty when nothing.
    std::string pictureInSlot(const std::string& name) {
        for (ModelBase* model : player.all<ModelBase>()) {
            const SkeletonSlot* slot = model->getSkeleton()->findSlot(name);
            if (slot && slot->setByCode && slot->attachment) return slot->attachment->region.page->path;
        }
        return {};
    }

    // The pictures that show in a tree, in no particular order.
    static std::multiset<std::string> picturesIn(const Node* tree) {
        std::multiset<std::string> pictures;
        if (!tree->isVisible()) return pictures;
        if (!Player::pictureOf(tree).empty()) pictures.insert(Player::pictureOf(tree));
        for (const Node* child : tree->children()) pictures.merge(picturesIn(child));
        return pictures;
    }
};

} // namespace kovra
