#include "core/photos/SavePhotoDialog.h"

#include "core/app/Common.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"
#include "engine/render/PictureSaver.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "framework/bridge/BridgeAction.h"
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

// An album save that ends with no file added is how the host learns that a picture could not be kept.
void tellNotSaved() {
    HXUtils::callaction_void(BridgeAction::AlbumSaveFinished);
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
    // Drawing and reading back the picture to be saved take milliseconds, which the frames that show the
    // question can spare better than the one that answers it.
    scheduleOnce("paintSaved", 0.05f, [this] { paintSaved(); });
    return true;
}

void SavePhotoDialog::paintSaved() {
    saved_ = RenderTexture::create(savedWidth, savedHeight);
    if (!saved_) return;
    saved_->beginWithClear();
    saved_->paint(spriteOfHeight(photo_, savedHeight, Size(savedWidth, savedHeight).center()));
    saved_->end();
    scheduleOnce("readSaved", 0, [this] { readSaved(); });
}

void SavePhotoDialog::readSaved() {
    if (saved_) savedImage_ = saved_->image();
    saved_ = nullptr;
}

void SavePhotoDialog::onClickOkButton() {
    TipDialog::onClickOkButton();
    savePhotos();
}

void SavePhotoDialog::savePhotos() {
    if (!savedImage_ && !saved_) paintSaved();
    if (!savedImage_) readSaved();
    if (!savedImage_) return tellNotSaved();

    // The answer comes on the game's thread, after the dialog may have gone.
    const std::string name = newFileName();
    PictureSaver::instance().save(*std::exchange(savedImage_, std::nullopt),
                                  GameManager::getAtlasSavePath() + name, true, [name](bool saved) {
                                      if (!saved) return tellNotSaved();
                                      GameManager::recordSavedPhoto(name, [](bool recorded) {
                                          if (!recorded) tellNotSaved();
                                      });
                                      if (takeFirstTime(FirstTime::PhotoSaved))
                                          Common::sound.play("Common:0050_princess");
                                  });
}

} // namespace kovra
