/*
 * Looks a photo up by its bare name under the album path, which must bring its own trailing
 * separator.
 */
#include "core/photos/Print.h"

#include "core/state/GameManager.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

HXSprite* loadPrint(const std::string& fileName) {
    return fileName.empty() ? nullptr : HXSprite::create(GameManager::getAtlasSavePath() + fileName);
}

} // namespace kovra
