#pragma once
// A vertical list of equal-height rows over the engine's scroll view that shows a long list
// with only as many row nodes as fit in the view plus one. The content is sized to the whole
// list and every frame the few row nodes are bound again to the data rows in view. The rows
// and their data belong to a client (ILoopScrollView): the view only asks it to make, fill and
// give back row nodes.
//
// Coordinates: the content's anchored y grows as the list scrolls up (0: the first row at the
// top); the row node of data row i stands at anchored (content x, -rowHeight * i).
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRef.h"

namespace LoopScrollTest::LoopScroll {

// One row node in use.
class LoopScrollItem {
public:
    explicit LoopScrollItem(engine::GameObject* row)
        : _gameObject(row), _transform(row ? row->GetComponent<engine::RectTransform>() : nullptr) {}

    engine::GameObject* gameObject() const { return _gameObject.Get(); }
    // Empty when the row node has no rectangle (or is gone).
    engine::RectTransform* rectTransform() const { return _transform.Get(); }

private:
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _transform;
};

// The list's client. A client that is an engine object (a screen's component) is checked on
// every call and dropped once it is destroyed; any other client must outlive the view.
class ILoopScrollView {
public:
    virtual ~ILoopScrollView() = default;
    // A row node bound to data row `index`: every frame for every row in view.
    virtual void UpdateItemContent(int index, LoopScrollItem& item) = 0;
    // The list is (re)built: the row node for position `index`.
    virtual engine::GameObject* InitScrollViewList(int index) = 0;
    // A data row was added and one more row node is needed.
    virtual engine::GameObject* InitOneItem() = 0;
    // A row node is no longer needed: destroy or pool it.
    virtual void DeleteOneItem(engine::RectTransform* row) = 0;
    // After a removal, once for every row node still in use.
    virtual void OtherItemAfterDeleteOne(LoopScrollItem& item) = 0;
};

class LoopScrollView : public engine::WithFields<LoopScrollView, engine::Behaviour> {
public:
    LoopScrollView() { SetTypeName("LoopScrollView"); }

    // Set-up: once, before anything else.
    virtual void InitScrollView(float itemHeight, ILoopScrollView* scrollViewOperate);
    // (Re)builds the rows for a list of that length; the rows of the list before go back to
    // the client first.
    virtual void InitScrollViewList(int sourceListCount);

    // Scrolling so that a data row shows at the top or the bottom of the view
    virtual void MoveIndexToTop(int index);
    virtual void MoveIndexToBottom(int index);
    virtual void MoveToBottomIfNeeded(int index);

    // The data list grew or shrank by one row
    virtual void AddOneItem();
    virtual void DeleteOneItem();

    // Sizes the content to the list; the number of row nodes needed.
    virtual int ResizeContent();
    // Binds the row nodes to the data rows at the current scroll position.
    virtual void RefreshGestureScrollView();

    // The scroll view set on the template, else the one on the same node.
    engine::ScrollRect* scrollRect() const;
    const std::vector<LoopScrollItem>& Items() const { return _items; }
    float ItemHeight() const { return _itemHeight; }
    float VisibleHeight() const { return _visibleHeight; }
    int VisibleCount() const { return _visibleCount; }
    int SourceListCount() const { return _sourceListCount; }

    void Update() override;

    static void Declare(engine::FieldsOf<LoopScrollView>& f);

private:
    engine::RectTransform* Content() const;
    ILoopScrollView* Client();
    bool Ready() const { return _itemHeight > 0; }
    void Place(LoopScrollItem& item, int index) const;

    engine::UiRef<engine::ScrollRect> scrollRect_;
    std::vector<LoopScrollItem> _items;  // row nodes in use, in display order
    float _itemHeight = 0;
    float _visibleHeight = 0;
    int _visibleCount = 0;
    int _sourceListCount = 0;
    ILoopScrollView* _scrollViewOperate = nullptr;
    engine::Ref<engine::Object> clientObject_;  // set when the client is an engine object
    bool clientIsObject_ = false;
};

}  // namespace LoopScrollTest::LoopScroll
