// Lines of text that can be tapped. An item grows while it is pressed and acts when the finger lifts on it.
#pragma once

#include "engine/text/Label.h"

namespace kovra {

class TextMenu : public Node {
public:
    static TextMenu* create();

    // The label is centred on the position.
    Label* addItem(const std::string& text, Vec2 position, std::function<void(Label*)> onTap);

    bool init() override;

private:
    struct Item {
        Ref<Label> label;
        std::function<void(Label*)> onTap;
    };

    const Item* itemAt(Vec2 worldPoint) const;
    void highlight(const Item* item);

    std::vector<Item> items_;
};

} // namespace kovra
