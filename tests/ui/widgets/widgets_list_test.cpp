// The recycling list view and the looping marquee.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/widgets/LoopScrollView.h"
#include "ui/widgets/循环滚动展示.h"

using namespace engine;
using namespace LoopScrollTest::LoopScroll;

namespace {
// A client that makes plain row nodes under the content and notes what it was asked.
class Rows : public Behaviour, public ILoopScrollView {
public:
    // The entry is keyed by node name, so rebinding a recycled node overwrites its old row. A node
    // that is not rebound keeps its last entry, which the out-of-range checks below depend on.
    void UpdateItemContent(int index, LoopScrollItem& item) override { shown[item.gameObject()->Name()] = index; }
    GameObject* InitScrollViewList(int index) override { return Make("row" + std::to_string(index)); }
    // The name uses the count before Make raises it, so two added rows never share a name in the
    // map.
    GameObject* InitOneItem() override { return Make("added" + std::to_string(made)); }
    // The call is counted before the null check, so handedBack also counts a call that brings no
    // row.
    void DeleteOneItem(RectTransform* row) override {
        ++handedBack;
        if (row) Destroy(&row->gameObject());
    }
    void OtherItemAfterDeleteOne(LoopScrollItem&) override { ++afterDelete; }

    // content must be set before the list asks for rows, because each new node is parented to it.
    // The height of 100 is what the expected positions and content heights in these tests are
    // worked out from.
    GameObject* Make(const std::string& name) {
        ++made;
        GameObject* g = GameObject::Create(name, content);
        RectTransform::Of(*g).SetSizeDelta({400, 100});
        return g;
    }
    Transform* content = nullptr;
    std::map<std::string, int> shown;  // row node -> data row it shows
    // made - handedBack is the number of row nodes the list should still hold.
    int made = 0, handedBack = 0, afterDelete = 0;
};
}  // namespace

class LoopListTest : public test::WidgetTest {
protected:
    // The view is 500 high and rows are 100 high, so five fit. The client gets its content pointer
    // before InitScrollView hands it to the list.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* view = Node("list", {400, 500});
        GameObject* content = Node("content", {400, 0}, view);
        // Anchored to the top edge with its pivot at the top, the content has y = 0 when the first
        // row is at the top of the view. Raising y by 100 scrolls down by one row.
        RectTransform::Of(*content).SetAnchors({0, 1}, {1, 1});
        RectTransform::Of(*content).SetPivot({0.5f, 1});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(&RectTransform::Of(*content));
        list_ = view->AddComponent<LoopScrollView>();
        rows_ = view->AddComponent<Rows>();
        rows_->content = &content->GetTransform();
        content_ = &RectTransform::Of(*content);
        list_->InitScrollView(100, rows_);
    }
    // Places the content directly instead of simulating a drag, then runs a frame so the list can
    // react to the new offset.
    void ScrollTo(float y) {
        content_->SetAnchoredPosition({0, y});
        E().Step();
    }

    LoopScrollView* list_ = nullptr;
    Rows* rows_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(LoopListTest, RowNodesAreWhatFitsPlusOne) {
    // 500 / 100 = 5 rows fit, plus one for the row that is partly visible while scrolling. The
    // count is known before any data is given.
    EXPECT_EQ(list_->VisibleCount(), 6);
    list_->InitScrollViewList(3);
    EXPECT_EQ(list_->Items().size(), 3u);
    EXPECT_FLOAT_EQ(content_->Height(), 300);
    list_->InitScrollViewList(50);
    EXPECT_EQ(list_->Items().size(), 6u);
    EXPECT_FLOAT_EQ(content_->Height(), 5000);
    // The lists made 3 + 6 = 9 nodes, and 3 came back, which leaves the 6 in use.
    EXPECT_EQ(rows_->handedBack, 3) << "the rows of the first list went back to the client";
    EXPECT_EQ(rows_->made - rows_->handedBack, 6) << "no row node is lost";
}

TEST_F(LoopListTest, RowsRebindToTheScrollPosition) {
    list_->InitScrollViewList(50);
    // 250 / 100 = 2.5, so the first row shown is 2 and the six nodes carry rows 2 to 7, at y =
    // -200 down to -700.
    ScrollTo(250);
    for (int k = 0; k < 6; ++k) {
        const auto& item = list_->Items()[k];
        EXPECT_EQ(rows_->shown[item.gameObject()->Name()], 2 + k) << "row node " << k;
        EXPECT_FLOAT_EQ(item.rectTransform()->AnchoredPosition().y, -100.f * (2 + k));
    }
    // Nodes 4 and 5 would be rows 50 and 51, but the data ends at 49. They keep rows 6 and 7 from
    // the scroll to 250.
    ScrollTo(4600);  // first = 46
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rows_->shown[list_->Items()[k].gameObject()->Name()], 46 + k);
    EXPECT_EQ(rows_->shown[list_->Items()[4].gameObject()->Name()], 6) << "out of range: left as it was";
    EXPECT_EQ(rows_->shown[list_->Items()[5].gameObject()->Name()], 7);
}

TEST_F(LoopListTest, MovesAndOneRowMoreOrLess) {
    list_->InitScrollViewList(50);
    // Row 10 starts at 10 * 100 = 1000.
    list_->MoveIndexToTop(10);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 1000);
    // Putting the end of row 0 at the bottom edge would give 100 - 500 = -400, which is held at 0.
    list_->MoveIndexToBottom(0);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0) << "a row at the top needs no scroll";
    list_->MoveToBottomIfNeeded(3);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0) << "row 3 is in view";
    // Row 9 ends at 1000, below the visible range of 0 to 500, so the content moves by the least
    // that shows it: 1000 - 500 = 500.
    list_->MoveToBottomIfNeeded(9);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 500);

    // 49 rows still need all six nodes. The nodes stay, the content shrinks by one row, and the
    // client is told about each of the six.
    list_->DeleteOneItem();
    EXPECT_EQ(rows_->handedBack, 0) << "more data rows than row nodes: no node goes";
    EXPECT_FLOAT_EQ(content_->Height(), 4900);
    EXPECT_EQ(rows_->afterDelete, 6);

    // Below the limit of six nodes the node count follows the data, so adding makes a node and
    // deleting takes one away.
    list_->InitScrollViewList(2);
    list_->AddOneItem();
    EXPECT_EQ(list_->Items().size(), 3u);
    list_->DeleteOneItem();
    EXPECT_EQ(list_->Items().size(), 2u);
}

TEST_F(LoopListTest, ADestroyedClientStopsTheList) {
    list_->InitScrollViewList(50);
    // This destroys the client component alone; the list on the same node lives on and has to
    // notice the loss itself. The later add is refused and logged, so the count stays at 50.
    Destroy(rows_);
    E().RunFrames(2);
    list_->AddOneItem();
    EXPECT_EQ(list_->SourceListCount(), 50);
    EXPECT_TRUE(log_.Contains("its client was destroyed"));
}

using MarqueeTest = test::WidgetTest;

TEST_F(MarqueeTest, MovesBothCopiesAndWraps) {
    GameObject* strip = Node("marquee", {1000, 100});
    GameObject* a = Node("a", {500, 100}, strip);
    GameObject* b = Node("b", {500, 100}, strip);
    // The start of 3 has to lie between one and two moves: still at or above 0 after the first
    // step, below 0 after the second.
    RectTransform::Of(*a).SetAnchoredPosition({3, 0});
    RectTransform::Of(*b).SetAnchoredPosition({500, 0});
    auto* m = strip->AddComponent<循环滚动展示>();
    TemplateContext ctx(*strip, "test");
    m->ApplyFields(Json{{"content1Trs", "@a"}, {"content2Trs", "@b"}}, ctx);
    E().Step();  // starts, then the first move
    // The strip moves left at 100 units a second, so d is the distance of one frame.
    const float d = 100 * Time::DeltaTime();
    EXPECT_FLOAT_EQ(RectTransform::Of(*a).AnchoredPosition().x, 3 - d);
    EXPECT_FLOAT_EQ(RectTransform::Of(*b).AnchoredPosition().x, 500 - d);
    E().Step();  // a goes below 0 and jumps to b's start
    // The jump lands on exactly 500 and does not carry over how far the copy went below 0. The
    // other copy makes its normal move in the same frame.
    EXPECT_FLOAT_EQ(RectTransform::Of(*a).AnchoredPosition().x, 500);
    EXPECT_FLOAT_EQ(RectTransform::Of(*b).AnchoredPosition().x, 500 - 2 * d);
}
