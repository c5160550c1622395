// The game's question: a modal dialog drawn in a layout, with the sprites "yes" and "no" as its buttons. The
// back key says no. A banner ad is hidden for as long as the dialog is open.
#pragma once

#include "services/dialog/KRModalDialog.h"

namespace kovra {

class HXLayerJson;

class TipDialog : public KRModalDialog {
public:
    using Answer = std::function<void(TipDialog*)>;

    // Null when the layout is missing.
    static TipDialog* create(const std::string& file);
    virtual bool init(const std::string& file);

    // The first is called before the closing starts, the second after.
    void setOnOkCallBack(Answer callback) { onOk_ = std::move(callback); }
    void setOnCloseCallBack(Answer callback) { onNo_ = std::move(callback); }
    HXLayerJson* getLayerJson() const { return layout_; }

    virtual void onClickOkButton();
    virtual void onClickClose();
    // Closes without a sound or a callback.
    void closeMySelf();

    void onEnter() override;

protected:
    virtual bool initFromJsonFile(const std::string& file);
    virtual void initButtonEvent();
    void setLayerJson(HXLayerJson* layout) { layout_ = layout; }

private:
    HXLayerJson* layout_ = nullptr;
    Answer onOk_;
    Answer onNo_;
    bool bannerWasVisible_ = false;
};

} // namespace kovra
