// Pages, and loading pictures page by page.
#include "framework/scroll/HXScrollLayer.h"
#include "framework/scroll/HXTrackBar.h"

#include <cmath>

namespace kovra {
namespace {

// A share of a page no larger than this does not count as one.
constexpr float negligibleRemainder = 0.05f;
constexpr float pageTurnSeconds = 0.3f;

} // namespace

void HXScrollLayer::resetPages() {
    const float pages = windowLength() > 0 ? contentLength_ / windowLength() : 0;
    pageCount_ = std::floor(pages) + (pages - std::floor(pages) > negligibleRemainder ? 1.0f : 0.0f);
    currentPage_ = previousPage_ = 0;
    firstPageLoaded_ = false;
}

void HXScrollLayer::onEnter() {
    HXLayer::onEnter();
    loadFirstPageOnce(true, false);
}

// A whole page in page mode, otherwise possibly a fraction such as 1.5.
float HXScrollLayer::getCurrentPage() const {
    return pageMode ? currentPage_ : getPageFromPosition(position()[axis()]);
}

// With forward() at 1, a start of 0 and a window of 300, position -450 is page 1.5. Positions
// before the start give a negative page; only the upper end is limited.
float HXScrollLayer::getPageFromPosition(float position) const {
    if (windowLength() <= 0) return 0;
    const float page = forward() * (startPosition_[axis()] - position) / windowLength();
    return page >= pageCount_ ? lastPage() : page;
}

// Walks the entries once to find those belonging to a page and how far to scroll for it. If no
// entry qualifies as the first, first stays negative and the clamped start edge serves as the
// scroll distance.
HXScrollLayer::PageItems HXScrollLayer::getPageItems(float page) const {
    const float startEdge = windowLength() * page;
    const float endEdge = windowLength() * (page + 1) - 1;
    PageItems found;
    float scrolled = std::clamp(startEdge, 0.0f, hiddenLength());
    float withGaps = 0;
    float withoutGaps = 0;
    for (const HXScrollItem* item : items_) {
        const float length = along(item->getSize()) * axisScale();
        ++found.last;
        withoutGaps += length;
        // The page begins with the first entry that has more than half its length past the start
        // edge. With a window of 300 and entries of 200 without gaps, page 1 starts at 300: the
        // second entry has exactly half beyond it and fails, so the third is taken and scrolled
        // becomes 400.
        if (found.first < 0 && withoutGaps - startEdge > length / 2) {
            found.first = found.last;
            scrolled = withGaps;
        }
        withGaps += length + itemSpace_ * axisScale();
        if (withGaps >= endEdge) break;
    }
    found.position = scrolled - forward() * startPosition_[axis()];
    return found;
}

HXScrollItem* HXScrollLayer::getCurrentPageFirstItem() const {
    const PageItems page = getPageItems(getCurrentPage());
    return getItem(page.first < 0 ? page.last : page.first);
}

// A page out of range stops at the nearer end when pageScrollAni_ is set and wraps round
// otherwise: of 4 pages, page 4 becomes 3 or 0, and page -1 becomes 0 or 3.
void HXScrollLayer::showPage(float page, bool asyncLoad, bool animate) {
    const Ref<Node> self = this;
    if (page < 0) {
        page = pageScrollAni_ ? 0 : lastPage();
    } else if (page >= pageCount_) {
        page = pageScrollAni_ ? lastPage() : 0;
    }
    currentPage_ = page;
    if (lazyLoad_) lazyLoadPage(page, asyncLoad);
    const float target = -forward() * getPageItems(page).position;
    if (pageScrollAni_ && animate) {
        settleWith(glideTo(target, pageTurnSeconds));
    } else {
        setPosition(positionAt(target));
        doEventScrollStoped(this);
    }
    // Comes at once even when the glide has only begun, so the page callback then precedes the
    // stop callback. Without animation it is the other way round.
    reportPageChange();
}

void HXScrollLayer::reportPageChange() {
    firstPageLoaded_ = true;
    // previousPage_ is updated before the callback runs, so a callback that turns the page again
    // compares with the right one.
    const float oldPage = std::exchange(previousPage_, currentPage_);
    if (oldPage == currentPage_) return;
    const int newPage = static_cast<int>(currentPage_);
    if (trackBar_) trackBar_->setSelectIndex(newPage);
    if (const PageCallback callback = onPageChange_) callback(this, newPage, static_cast<int>(oldPage));
}

// Both arguments count only in page mode. Otherwise the list jumps to its end and
// updateScrollPosition() does the settling.
void HXScrollLayer::showLast(bool asyncLoad, bool animate) {
    if (pageMode) return showPage(lastPage(), asyncLoad, animate);
    setPosition(getLastPagePosition());
    updateScrollPosition();
}

void HXScrollLayer::showPageAndHideOther(float page) {
    showPage(page, lazyLoad_, false);
    // Asks for currentPage_, because showPage() may have limited or wrapped the page it was given.
    const PageItems shown = getPageItems(currentPage_);
    for (int i = 0; i < getItemCount(); ++i) {
        Node* node = items_[i]->getContentNode();
        if (node && (i < shown.first || i > shown.last)) node->setVisible(false);
    }
}

void HXScrollLayer::loadFirstPageOnce(bool asyncLoad, bool animate) {
    if (!firstPageLoaded_) showPage(currentPage_, asyncLoad, animate);
}

// Loads the page and its neighbours: for page 2, from the first entry of page 1 to the last of
// page 3. Entries outside that range are hidden, but their textures aren't released here.
void HXScrollLayer::lazyLoadPage(float page, bool async) {
    const int first = getPageItems(page == 0 ? page : page - 1).first;
    const int last = getPageItems(page == lastPage() ? page : page + 1).last;
    for (int i = 0; i < getItemCount(); ++i) {
        HXBase* entry = entryAt(i);
        if (!entry) continue;
        const bool near = i >= first && i <= last;
        if (near) entry->loadSpriteTexture(async);
        entry->nodeInstance()->setVisible(near);
    }
}

void HXScrollLayer::setIsPageScrollAni(bool animated) {
    pageScrollAni_ = animated;
    setMoveAble(animated);
}

HXTrackBar* HXScrollLayer::getPageChangedTrackbar() const {
    return trackBar_;
}

void HXScrollLayer::setPageChangedTrackbar(HXTrackBar* trackBar) {
    trackBar_ = trackBar;
    if (!trackBar) return;
    trackBar->setCount(static_cast<int>(pageCount_));
    // Must come after setCount(), which selects the second dot by itself.
    trackBar->setSelectIndex(static_cast<int>(getCurrentPage()));
    trackBar->setVisible(pageCount_ > 1);
}

} // namespace kovra
