// A developer's menu that jumps straight to any registered scene. Nothing in the game opens it.
#pragma once

#include "core/app/GameNumber.h"
#include "framework/nodes/HXLayer.h"

namespace kovra {

class TestGameMenu : public HXLayer {
public:
    static void show();
    bool init() override;

private:
    static void onMenuItemClick(GameNumber number);
    void onMenuItemBackClick();
};

} // namespace kovra
