// Asks whether to keep a picture that was just taken, and shows it small. A picture that is kept is saved
// at 1024 x 768, its sides cut off, and gets a photo slot, from which the photo wall takes it.
#pragma once

#include "core/dialogs/TipDialog.h"

namespace kovra {

class Texture;

class SavePhotoDialog : public TipDialog {
public:
    // Null when the layout or the picture is missing.
    static SavePhotoDialog* create(const std::string& file, Texture* photo);
    bool init(const std::string& file, Texture* photo);

    void onClickOkButton() override;
    // The file is written in the background, and recorded once it has been.
    void savePhotos();

private:
    Ref<Texture> photo_;
};

} // namespace kovra
