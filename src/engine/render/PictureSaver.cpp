/*
 * Packs the picture and its path into a closure for the file writer, so nothing is encoded in this
 * call.
 */
#include "engine/render/PictureSaver.h"

namespace kovra {

PictureSaver& PictureSaver::instance() {
    static PictureSaver saver;
    return saver;
}

void PictureSaver::save(Image image, std::string path, bool withoutAlpha, FileWriter::Done done) {
    // Copies `path`, because the call below moves it away.
    FileWriter::Maker encoding = [image = std::move(image), path, withoutAlpha] {
        return image.encoded(path, withoutAlpha);
    };
    FileWriter::instance().write(std::move(path), std::move(encoding), std::move(done));
}

} // namespace kovra
