// The first scene of the lantern home: after their greeting the hostess shows her menu, and the child picks
// sushi, fried noodles or kung pao chicken to cook. It has no stars.
#pragma once

#include "core/characters/Character.h"
#include "core/scene/PBase.h"

namespace kovra {

class P010_Menu : public PBase {
public:
    enum class MenuType { Sushi = 1, FriedNoodles, KungPao };

    GameNumber getGameNumber() const override { return GameNumber::DishMenu; }
    bool init() override;
    void onEnterTransitionFinished() override;
    void onNpcTalkEndCallBack() override;

private:
    bool initPrincessAsian();
    void onHostessClicked();
    void onMenuButtonClicked(Node* button, MenuType type);
    // She is busy with the animation that `play` starts, and idles again when it ends.
    void letHostessReact(const std::function<void()>& play);

    Weak<HXSprite> menu_;
    Ref<Character> hostess_;
};

} // namespace kovra
