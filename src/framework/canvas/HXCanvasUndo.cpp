/*
 * Keeps snapshots of the canvas's render texture, oldest at the front and newest at the back. A
 * push at the limit drops the oldest, an undo writes the newest back into the texture and removes
 * it, and both then report through the undo callback.
 */
#include "engine/base/Log.h"
#include "framework/canvas/HXCanvas.h"

namespace kovra {

void HXCanvas::setEnableUndo(bool enable, int maxCount, std::optional<UndoImages> images) {
    if (enable)
        undoImages_ = std::move(images).value_or(UndoImages());
    else
        releaseUndoTextures();
    maxUndoCount_ = std::max(maxCount, 1);
}

void HXCanvas::pushUndo() {
    if (!undoImages_) return;
    const bool full = getUndoSize() >= maxUndoCount_;
    if (full) {
        undoImages_->pop_front();
        logDebug("pushUndo: pop first: {}", getUndoSize());
    }
    // The rows are stored bottom first, the form in which undo() hands them to replacePixels().
    undoImages_->push_back(render_->image(RenderTexture::Rows::BottomFirst));
    logDebug("pushUndo: push undo: {}", getUndoSize());
    doEventUndoChanged(full ? CanvasUndoPushedDropOldest : CanvasUndoPushed);
}

bool HXCanvas::undo() {
    if (!isUndoAble()) return false;
    logDebug("undo: undo: {}", getUndoSize());
    render_->texture()->replacePixels(undoImages_->back());
    render_->textureChanged();
    undoImages_->pop_back();
    doEventUndoChanged(CanvasUndoUndone);
    return true;
}

void HXCanvas::clearUndo(bool notify) {
    if (!undoImages_) return;
    undoImages_->clear();
    if (notify) doEventUndoChanged(CanvasUndoCleared);
}

void HXCanvas::doEventUndoChanged(CanvasUndoType type) {
    // Called through a copy, so the callback may replace callbacks_.undoChanged while it runs.
    if (const UndoCallback callback = callbacks_.undoChanged) callback(this, type);
}

} // namespace kovra
