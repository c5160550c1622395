// Asks whether to keep a picture that was just taken, and shows it small. A picture that is kept is saved
// at 1024 x 768, its sides cut off, and gets a photo slot, from which the photo wall takes it.
#pragma once

#include "core/dialogs/TipDialog.h"
#include "engine/render/Image.h"

#include <optional>

namespace kovra {

class RenderTexture;
class Texture;

class SavePhotoDialog : public TipDialog {
public:
    // Null when the layout or the picture is missing.
    static SavePhotoDialog* create(const std::string& file, Texture* photo);
    bool init(const std::string& file, Texture* photo);

    void onClickOkButton() override;
    // The file is written in the background. Once it has been, it is recorded, and the first photo of the run
    // is greeted; one that could not be written is reported to the host instead.
    void savePhotos();

private:
    // Draws the picture to be saved, and reads it back a frame later, while the question is on show.
    void paintSaved();
    void readSaved();

    Ref<Texture> photo_;
    Ref<RenderTexture> saved_;
    std::optional<Image> savedImage_;
};

} // namespace kovra
