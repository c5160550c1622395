// Pictures of what was baked, for a person to look over. They are drawn from the baked files, so they show
// what the game will be given.
#pragma once

#include "baker/drawing/Bitmap.h"

#include <vector>

namespace kovra::baker {

struct ReviewOptions {
    std::string assets;
    // Folders of pictures, or one layout or skeleton, within the assets.
    std::vector<std::string> subjects;
    std::vector<std::string> animations;
    double time = 0;
    std::string skin;
    // Each is slot=picture.
    std::vector<std::string> slotPictures;
    bool showsHidden = false;
    bool showsBoxes = false;
    // Of one picture or frame, in pixels; 0 chooses one.
    int cell = 0;
    int frames = 8;
};

Bitmap contactSheet(const ReviewOptions& options);
// One moment of a layout or a skeleton.
Bitmap view(const ReviewOptions& options);
// A row of frames for each animation.
Bitmap strip(const ReviewOptions& options);

} // namespace kovra::baker
