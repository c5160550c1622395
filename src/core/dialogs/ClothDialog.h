// A home's gift: a wrapped box opens on a dress, which flies to the heroine's castle on the map. Each step
// comes at a tap or, for a child who only watches, by itself.
#pragma once

#include "core/dialogs/TipDialog.h"
#include "engine/render/Pictures.h"

namespace kovra {

class HXSprite;

class ClothDialog : public TipDialog {
public:
    // The gift of home 2 is dress 14, and so on.
    static constexpr int dressesBeforeGifts = 12;

    // Null when the layout or one of its parts is missing.
    static ClothDialog* create(const std::string& file, int home);
    // Those that such a dialog shows, for the scene that will open it to hold.
    static Pictures pictures(const std::string& file, int home);
    bool init(const std::string& file, int home);

    void onEnterTransitionFinished() override;

private:
    void initCloth();
    void initBox();
    void onClickBox();
    void revealCloth();
    void offerCloth();
    void onClickCloth();
    void sendClothToCastle();

    HXSprite* box_ = nullptr;
    HXSprite* lid_ = nullptr;
    HXSprite* glow_ = nullptr;
    HXSprite* cloth_ = nullptr;
    int home_ = -1;
    bool opened_ = false;
    bool taken_ = false;
};

} // namespace kovra
