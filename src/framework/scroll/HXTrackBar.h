// A row of page dots, placed by its centre, in which a marker stands in for the dot of the current page.
#pragma once

#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXTrackBar : public HXLayer {
public:
    static HXTrackBar* create();
    bool init() override;

    // There are no dots while either picture is missing.
    void setSpriteFile(const std::string& dotFile, const std::string& markerFile, float scale = 1,
                       float spacing = 0);
    int getCount() const { return count_; }
    // Selects the second dot. Counts below 1 are ignored.
    void setCount(int count);
    int getSelectedIndex() const { return selectedIndex_; }
    void setSelectIndex(int index);
    void recreateSprites();

    // Always a full copy.
    HXTrackBar* clone(bool full = false, bool plainChildren = true) override;

private:
    Node* createSprite(const std::string& file) const;

    int selectedIndex_ = -1;
    int count_ = 0;
    std::string dotFile_;
    std::string markerFile_;
    float dotScale_ = 1;
    float spacing_ = 0;
    Weak<Node> marker_;
};

} // namespace kovra
