// The dialog for parents, behind the title's and the map's info buttons: write to us, or rate the game.
#pragma once

#include "services/dialog/KRModalDialog.h"

namespace kovra {

class InfoDialog : public KRModalDialog {
public:
    // Adds it to the parent and pops it up with its sound. Null when the layout is missing.
    static InfoDialog* open(Node* parent, int z = 0);
    bool init() override;
};

} // namespace kovra
