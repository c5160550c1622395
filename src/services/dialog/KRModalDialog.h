// The base of every modal dialog: it lays a mask under the content that the caller has built, swallows the
// touches around it, animates it in and out, and answers the back key. Add it to a scene, then show it.
#pragma once

#include "framework/nodes/HXLayer.h"
#include "services/toolbar/ButtonTag.h"

namespace kovra {

enum class KRModalDialogAnimationType { AsShown = -1, Pop = 1, FadeAndScale = 2 };

class KRModalDialog : public HXLayer {
public:
    using Animation = KRModalDialogAnimationType;
    using Callback = std::function<void(KRModalDialog*)>;

    // Null without content.
    static KRModalDialog* create(HXBase* content, bool removeOnClose = true);
    virtual bool init(HXBase* content, bool removeOnClose);

    // Showing is ignored while the dialog is visible, and closing while its content is disabled. Both stop
    // the content's own actions.
    virtual void show(Animation animation);
    virtual void close(Animation animation = Animation::AsShown);
    // What the back key does: taps the content's ok button, else its close button, else closes.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    // True once the opening animation has ended.
    bool isShown() const { return isVisible() && shown_; }
    Node* getContentNode() const { return contentNode_; }

    void setKeyEscapeClose(bool closes);
    void setClickOutsideClose(bool closes);
    void setOnClickOutside(HXTouchCallback callback);
    void setMaskOpacity(int opacity) { maskOpacity_ = opacity; }
    void setMaskDuration(float seconds) { maskDuration_ = seconds; }
    void setOnDialogShown(Callback callback) { onShown_ = std::move(callback); }
    // Called as the closing starts.
    void setOnDialogClose(Callback callback) { onClose_ = std::move(callback); }

    bool touchBegan(const Touch& touch) override;

protected:
    virtual void doShowMaskLayer();
    virtual void doShowAnimation(Animation animation);
    virtual void onDialogShown();
    virtual void doHideMaskLayer();
    virtual void doEventClosed();
    virtual void doCloseHide();
    virtual void doCloseAnimation(Animation animation);

    void fadeMask(float seconds, int opacity);

private:
    HXBase* content() const { return convertToHXBase(contentNode_); }

    Weak<Node> contentNode_;
    Node* maskLayer_ = nullptr;
    Weak<Node> backKey_;
    int maskOpacity_ = 150;
    float maskDuration_ = 0.5f;
    bool removeOnClose_ = false;
    bool shown_ = false;
    Animation animationType_ = Animation::Pop;
    Callback onShown_;
    Callback onClose_;
};

// Puts the centre of a layer or layout at the centre of the window.
void centerInWindow(Node* node);

} // namespace kovra
