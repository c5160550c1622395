// The viewer: one photo of the wall at full size, in a frame. A banner ad is hidden while it is open.
#pragma once

#include "core/dialogs/TipDialog.h"

namespace kovra {

class ShowPhotoDialog : public TipDialog {
public:
    // Null when the layout or that frame's photo cannot be read.
    static ShowPhotoDialog* create(const std::string& layoutFile, int frameIndex);
    using TipDialog::init;
    bool init(const std::string& layoutFile, int frameIndex);

protected:
    void initButtonEvent() override;

private:
    bool initPhotosFromSaved(int frameIndex);
};

} // namespace kovra
