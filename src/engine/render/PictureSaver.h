// Saves pictures through the file writer, which encodes and writes them on its own thread in the order asked,
// so that saving a photo costs the frames nothing. Each save is answered once, on the game's thread, in a
// later delivery of the writer (see `FileWriter`).
#pragma once

#include "engine/files/FileWriter.h"
#include "engine/render/Image.h"

#include <string>

namespace kovra {

class PictureSaver {
public:
    static PictureSaver& instance();

    // Saves as `Image::save` does; `done` learns whether the file was written.
    void save(Image image, std::string path, bool withoutAlpha, FileWriter::Done done);
};

} // namespace kovra
