#include "core/photos/SavePhotoDialog.h"

#include "core/app/Common.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"
#include "engine/render/PictureSaver.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr int savedWidth = 1024;
constexpr int savedHeight = 768;
constexpr float previewShareOfWindow = 0.3f;

// The letters keep a new photo from being mistaken for a cached older one.
std::string newFileName() {
    std::string letters;
    for (int i = 0; i < 6; ++i) {
        const char first = HXUtils::randomInt(2) == 1 ? 'a' : 'A';
        letters += static_cast<char>(first + HXUtils::randomInt(26));
    }
    return fmt::format("photos_{}_{}.png", GameManager::getNextPhotoNumber(), letters);
}

Sprite* spriteOfHeight(Texture* photo, float height, Vec2 center) {
    Sprite* sprite = Sprite::createWithTexture(photo);
    sprite->setScale(height / photo->size().height);
    sprite->setPosition(center);
    return sprite;
}

} // namespace

SavePhotoDialog* SavePhotoDialog::create(const std::string& file, Texture* photo) {
    return makeAndInit<SavePhotoDialog>(file, photo);
}

bool SavePhotoDialog::init(const std::string& file, Texture* photo) {
    if (!photo || !TipDialog::init(file)) return false;
    photo_ = photo;
    Node* placeholder = getLayerJson()->getSubNode("pic");
    Node* holder = getLayerJson()->getSubNode("render");
    if (!placeholder || !holder) return false;
    const float height = windowSize().height * previewShareOfWindow / placeholder->scale();
    holder->addChild(spriteOfHeight(photo, height, placeholder->contentSize().center()),
                     placeholder->z() + 1);
    placeholder->removeFromParent();
    return true;
}

void SavePhotoDialog::onClickOkButton() {
    if (takeFirstTime(FirstTime::PhotoSaved)) Common::sound.play("Common:0050_princess");
    TipDialog::onClickOkButton();
    savePhotos();
}

void SavePhotoDialog::savePhotos() {
    RenderTexture* canvas = RenderTexture::create(savedWidth, savedHeight);
    if (!canvas) return;
    canvas->beginWithClear();
    canvas->paint(spriteOfHeight(photo_, savedHeight, Size(savedWidth, savedHeight).center()));
    canvas->end();

    const std::string name = newFileName();
    PictureSaver::instance().save(canvas->image(), GameManager::getAtlasSavePath() + name, true,
                                  [name](bool saved) {
                                      if (saved) GameManager::recordSavedPhoto(name);
                                  });
}

} // namespace kovra
