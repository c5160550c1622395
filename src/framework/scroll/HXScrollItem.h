// One entry of a scroll list: a framework node and the size of its cell. The entry does not keep its node;
// the list does, as its parent.
#pragma once

#include "framework/touch/HXBase.h"

namespace kovra {

class HXScrollItem;
using HXScrollItems = std::vector<Ref<HXScrollItem>>;

class HXScrollItem : public Object {
public:
    static HXScrollItem* create(HXBase* content, float width, float height);
    // A sprite for each picture that can be loaded, all at one position until a list lays them out.
    static HXScrollItems create(const std::vector<std::string>& files, float x, float y, float scale = 1);
    HXScrollItem(HXBase* content, Size cell);

    // Null once the node has been destroyed.
    HXBase* getContentBase() const { return HXBase::convertToHXBase(content_); }
    Node* getContentNode() const { return content_; }
    float getWidth() const { return cell_.width; }
    float getHeight() const { return cell_.height; }
    Size getSize() const { return cell_; }

private:
    Weak<Node> content_;
    Size cell_;
};

} // namespace kovra
