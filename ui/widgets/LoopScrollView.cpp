/*
 * Shows a long list with a small set of rows that are moved and refilled as the content scrolls.
 * The client makes, fills and takes back the rows, while the view keeps the entry count, the
 * content's height and the row positions. InitScrollView must come first, then InitScrollViewList
 * with the count; from then on RefreshGestureScrollView gives the rows the entries from the first
 * visible one on.
 */
#include "ui/widgets/LoopScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

using namespace engine;

namespace LoopScrollTest::LoopScroll {

void LoopScrollView::InitScrollView(float itemHeight, ILoopScrollView* scrollViewOperate) {
    if (!(itemHeight > 0) || !std::isfinite(itemHeight)) {
        Log::Error(Str("LoopScrollView on '", Name(), "': row height ", itemHeight, " is not a positive number; the list stays empty"));
        return;
    }
    _itemHeight = itemHeight;
    _visibleHeight = RectTransform::Of(gameObject()).Height();
    // A view 500 high with rows of 120 gives 4 + 1 = 5 rows; at the top of the list the fifth
    // fills the last 20.
    _visibleCount = static_cast<int>(_visibleHeight / _itemHeight) + 1;
    _scrollViewOperate = scrollViewOperate;
    // A client that is an engine object can be watched for its end; any other client must outlive
    // its use here.
    auto* object = dynamic_cast<Object*>(scrollViewOperate);
    clientObject_ = object;
    clientIsObject_ = object != nullptr;
}

ILoopScrollView* LoopScrollView::Client() {
    if (clientIsObject_ && !clientObject_) {
        Log::Warning(Str("LoopScrollView on '", Name(), "': its client was destroyed; the list stops"));
        _scrollViewOperate = nullptr;
        clientIsObject_ = false;
    }
    return _scrollViewOperate;
}

ScrollRect* LoopScrollView::scrollRect() const {
    ScrollRect* set = scrollRect_.Get(*this);
    return set ? set : GetComponent<ScrollRect>();
}

RectTransform* LoopScrollView::Content() const {
    ScrollRect* scroll = scrollRect();
    return scroll ? scroll->Content() : nullptr;
}

int LoopScrollView::ResizeContent() {
    if (RectTransform* content = Content())
        content->SetSizeWithCurrentAnchors(RectAxis::Vertical, _itemHeight * _sourceListCount);
    // The number of rows needed: 100 entries with 5 visible rows need 5, and 3 entries need 3.
    return std::min(_visibleCount, _sourceListCount);
}

void LoopScrollView::Place(LoopScrollItem& item, int index) const {
    RectTransform* rt = item.rectTransform();
    RectTransform* content = Content();
    // Rows run downwards from the top: at 120 per row, index 3 lies at y -360.
    if (rt && content) rt->SetAnchoredPosition({content->AnchoredPosition().x, -_itemHeight * index});
}

void LoopScrollView::InitScrollViewList(int sourceListCount) {
    ILoopScrollView* client = Client();
    if (!Ready() || !client) {
        Log::Warning(Str("LoopScrollView on '", Name(), "': InitScrollViewList before InitScrollView; nothing built"));
        return;
    }
    _sourceListCount = std::max(0, sourceListCount);
    const int m = ResizeContent();
    if (RectTransform* content = Content()) content->SetAnchoredPosition({0, 0});
    // The client made the old rows: it gets them back rather than losing track of them.
    std::vector<LoopScrollItem> old;
    // Emptied before the client is called, so that a call back into the list finds no row that is
    // being given back.
    old.swap(_items);
    for (LoopScrollItem& item : old)
        if (item.gameObject()) client->DeleteOneItem(item.rectTransform());
    for (int index = 0; index < m; ++index) {
        LoopScrollItem item(client->InitScrollViewList(index));
        Place(item, index);
        _items.push_back(item);
    }
}

void LoopScrollView::RefreshGestureScrollView() {
    RectTransform* content = Content();
    ILoopScrollView* client = Client();
    if (!Ready() || !content || !client) return;
    // An offset of 250 at 120 per row gives 2.08, so the first row shows entry 2.
    const float first = std::trunc(content->AnchoredPosition().y / _itemHeight);
    // Tested as a float, because casting NaN or a huge value to int is undefined. Less than one
    // row above the top is cut to 0 and passes; further up the rows stay as they are.
    if (!std::isfinite(first) || first < 0 || first >= _sourceListCount) return;
    int index = static_cast<int>(first);
    for (LoopScrollItem& item : _items) {
        // With 10 entries and first entry 7, three rows are refilled and the others keep their
        // place.
        if (index < 0 || index >= _sourceListCount) break;
        client->UpdateItemContent(index, item);
        Place(item, index);
        ++index;
    }
}

void LoopScrollView::MoveIndexToTop(int index) {
    if (RectTransform* content = Content()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, _itemHeight * index});
        RefreshGestureScrollView();
    }
}

void LoopScrollView::MoveIndexToBottom(int index) {
    if (RectTransform* content = Content()) {
        // Brings the row's lower edge to the view's: index 9 at 120 in a view of 500 gives 1200 -
        // 500 = 700. Early rows would give a negative offset, so 0 holds the list at its top.
        const float y = std::max(0.f, _itemHeight * (index + 1) - _visibleHeight);
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
        RefreshGestureScrollView();
    }
}

void LoopScrollView::MoveToBottomIfNeeded(int index) {
    RectTransform* content = Content();
    // Acts only on a row that ends below the view; one above it is not scrolled to.
    if (content && _itemHeight * (index + 1) > content->AnchoredPosition().y + _visibleHeight) MoveIndexToBottom(index);
}

void LoopScrollView::AddOneItem() {
    ILoopScrollView* client = Client();
    if (!Ready() || !client) return;
    ++_sourceListCount;
    const int m = ResizeContent();
    // Once the view has its full set of rows, a new entry needs none; a new row is filled and
    // placed by the refresh below.
    if (static_cast<int>(_items.size()) < m) _items.emplace_back(client->InitOneItem());
    RefreshGestureScrollView();
}

void LoopScrollView::DeleteOneItem() {
    ILoopScrollView* client = Client();
    if (!Ready() || !client) return;
    if (_sourceListCount == 0) {
        Log::Warning(Str("LoopScrollView on '", Name(), "': DeleteOneItem on an empty list; ignored"));
        return;
    }
    --_sourceListCount;
    const int m = ResizeContent();
    // Going from 20 entries to 19 keeps all 5 rows; a row goes back only when entries become fewer
    // than rows.
    if (static_cast<int>(_items.size()) > m) {
        client->DeleteOneItem(_items.back().rectTransform());
        _items.pop_back();
    }
    RefreshGestureScrollView();
    // A callback may change the list: walk a copy.
    std::vector<LoopScrollItem> items = _items;
    for (LoopScrollItem& item : items) {
        // Asked again for each row, since the callback before may have destroyed the client.
        if (!Client()) break;
        client->OtherItemAfterDeleteOne(item);
    }
}

// Refills the rows even when nothing has moved, so the client's UpdateItemContent must bear
// repeated calls for the same entry.
void LoopScrollView::Update() { RefreshGestureScrollView(); }

void LoopScrollView::Declare(FieldsOf<LoopScrollView>& f) {
    f.Field("scrollRect", &LoopScrollView::scrollRect_);
}

}  // namespace LoopScrollTest::LoopScroll
