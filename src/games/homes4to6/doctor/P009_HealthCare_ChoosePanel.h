// The doctor's panel of nine plasters or nine cold packs. A choice becomes the game manager's chosen name and
// is announced by a notification; the back key closes the panel without either.
#pragma once

#include "engine/render/Pictures.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

class HXSprite;

class P009_HealthCare_ChoosePanel : public KRModalDialog {
public:
    // The two kinds, and their notifications.
    static constexpr char plasters[] = "Tie";
    static constexpr char medicines[] = "Cold";
    static constexpr char plasterChosen[] = "choosetie";
    static constexpr char medicineChosen[] = "choosecold";

    // Opens it over the running scene. Null when its layout is missing.
    static P009_HealthCare_ChoosePanel* showPanelChoose(const std::string& kind);
    // The panel's pictures, both kinds'.
    static Pictures pictures();
    bool init(const std::string& kind);

private:
    void addListener(HXSprite* icon);
    void onTouchToolEnd(const HXSprite* icon);

    std::string notification_;
};

} // namespace kovra
