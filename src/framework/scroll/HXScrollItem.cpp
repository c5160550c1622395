#include "framework/scroll/HXScrollItem.h"

#include "framework/nodes/HXSprite.h"

namespace kovra {

HXScrollItem* HXScrollItem::create(HXBase* content, float width, float height) {
    return make<HXScrollItem>(content, Size(width, height));
}

HXScrollItems HXScrollItem::create(const std::vector<std::string>& files, float x, float y, float scale) {
    HXScrollItems items;
    for (const std::string& file : files) {
        HXSprite* sprite = HXSprite::create(file);
        if (!sprite) continue;
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        items.push_back(make<HXScrollItem>(sprite, sprite->getContentScaleSize()));
    }
    return items;
}

HXScrollItem::HXScrollItem(HXBase* content, Size cell)
    : content_(content ? content->nodeInstance() : nullptr), cell_(cell) {}

} // namespace kovra
