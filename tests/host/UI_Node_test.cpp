#include "kvoui/ui/UI_Node.hpp"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/ui/UI_NodeManager.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace {

using kvoui::ui::UI_Node;
using RectF = kvocore::geom::RectT<float>;

// Records every node change and size change it receives, with its name, into a shared log.
class LoggingNode : public UI_Node {
public:
    LoggingNode(std::string name, std::vector<std::pair<std::string, int>>& log) : log_(log) {
        UI_SetNodeName(std::move(name));
    }
    void UI_NodeChanged(NodeChange change) override {
        log_.emplace_back(UI_GetNodeName(), static_cast<int>(change));
        UI_Node::UI_NodeChanged(change);
    }
    void UI_SizeChanged(const RectF& rect) override { sizes.push_back(rect); }
    std::vector<RectF> sizes;

private:
    std::vector<std::pair<std::string, int>>& log_;
};

using Log = std::vector<std::pair<std::string, int>>;

TEST(UI_Node, ChildrenKeepOrderAndParentLinks) {
    Log log;
    boost::intrusive_ptr<UI_Node> root(new LoggingNode("root", log));
    boost::intrusive_ptr<UI_Node> a(new LoggingNode("a", log));
    boost::intrusive_ptr<UI_Node> b(new LoggingNode("b", log));
    boost::intrusive_ptr<UI_Node> c(new LoggingNode("c", log));
    EXPECT_TRUE(root->ChildPushBack(a));
    EXPECT_TRUE(root->ChildPushBack(c));
    EXPECT_TRUE(root->ChildInsert(b, c.get()));
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->ChildAt(0), a.get());
    EXPECT_EQ(root->ChildAt(1), b.get());
    EXPECT_EQ(root->ChildAt(2), c.get());
    EXPECT_EQ(root->ChildAt(3), nullptr);
    EXPECT_EQ(b->UI_GetParent(), root.get());
    EXPECT_EQ(a->GetRefCount(), 2); // ours and the parent's

    // Cycles and nulls are refused; moving a child to another parent unlinks it first.
    EXPECT_FALSE(a->ChildPushBack(root));
    EXPECT_FALSE(a->ChildPushBack(a));
    EXPECT_FALSE(root->ChildPushBack(nullptr));
    EXPECT_TRUE(a->ChildPushBack(c));
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(c->UI_GetParent(), a.get());
    EXPECT_EQ(root->UI_FindNodeByName("c"), c.get());

    EXPECT_TRUE(root->ChildRemove(b.get()));
    EXPECT_FALSE(root->ChildRemove(b.get()));
    EXPECT_EQ(b->UI_GetParent(), nullptr);
    EXPECT_EQ(b->GetRefCount(), 1);
}

TEST(UI_Node, AttachAndDetachReportZeroAndFourAcrossTheSubtree) {
    Log log;
    boost::intrusive_ptr<UI_Node> window(new LoggingNode("window", log));
    window->UI_SetEventRecipient(true);
    boost::intrusive_ptr<UI_Node> view(new LoggingNode("view", log));
    boost::intrusive_ptr<UI_Node> inner(new LoggingNode("inner", log));
    view->ChildPushBack(inner);
    EXPECT_EQ(log, (Log{{"inner", 1}})); // no recipient yet: only the parent link
    EXPECT_EQ(inner->UI_GetParentEventRecipientNode(), nullptr);
    log.clear();

    window->ChildPushBack(view);
    EXPECT_EQ(log, (Log{{"view", 1}, {"view", 0}, {"inner", 0}}));
    EXPECT_EQ(inner->UI_GetParentEventRecipientNode(), window.get());
    EXPECT_EQ(window->UI_GetParentEventRecipientNode(), nullptr); // itself excluded
    log.clear();

    window->ChildRemove(view.get());
    EXPECT_EQ(log, (Log{{"inner", 4}, {"view", 4}, {"view", 2}}));
    EXPECT_EQ(view->UI_GetParentEventRecipientNode(), nullptr);
    log.clear();

    // Making an ancestor a recipient attaches the nodes beneath it, and clearing detaches them.
    boost::intrusive_ptr<UI_Node> holder(new LoggingNode("holder", log));
    holder->ChildPushBack(view);
    log.clear();
    holder->UI_SetEventRecipient(true);
    EXPECT_EQ(log, (Log{{"view", 0}, {"inner", 0}}));
    log.clear();
    holder->UI_SetEventRecipient(false);
    EXPECT_EQ(log, (Log{{"inner", 4}, {"view", 4}}));
}

TEST(UI_Node, NodesBeneathANestedRecipientStayAttached) {
    Log log;
    boost::intrusive_ptr<UI_Node> outer(new LoggingNode("outer", log));
    boost::intrusive_ptr<UI_Node> inner(new LoggingNode("inner", log));
    boost::intrusive_ptr<UI_Node> leaf(new LoggingNode("leaf", log));
    outer->ChildPushBack(inner);
    inner->ChildPushBack(leaf);
    inner->UI_SetEventRecipient(true);
    log.clear();
    outer->UI_SetEventRecipient(true); // only `inner` gains a recipient above it
    outer->UI_SetEventRecipient(false);
    EXPECT_EQ(log, (Log{{"inner", 0}, {"inner", 4}}));
    EXPECT_EQ(leaf->UI_GetParentEventRecipientNode(), inner.get());
}

TEST(UI_Node, DestroyingAnAttachedRootDetachesItsChildren) {
    Log log;
    boost::intrusive_ptr<UI_Node> child(new LoggingNode("child", log));
    {
        boost::intrusive_ptr<UI_Node> window(new LoggingNode("window", log));
        window->UI_SetEventRecipient(true);
        window->ChildPushBack(child);
        log.clear();
    }
    EXPECT_EQ(log, (Log{{"child", 4}, {"child", 2}}));
    EXPECT_EQ(child->UI_GetParent(), nullptr);
    EXPECT_EQ(child->GetRefCount(), 1);
}

TEST(UI_Node, StateFlagsAreSetAndClearedBitByBit) {
    boost::intrusive_ptr<UI_Node> node(new UI_Node);
    EXPECT_EQ(node->UI_GetStateFlags(), 0u);
    node->UI_SetStateFlags(16);
    node->UI_SetStateFlags(1 | 4);
    EXPECT_EQ(node->UI_GetStateFlags(), 21u);
    EXPECT_TRUE(node->UI_HasStateFlags(16 | 4));
    EXPECT_FALSE(node->UI_HasStateFlags(16 | 2));
    node->UI_ClearStateFlags(4 | 8);
    EXPECT_EQ(node->UI_GetStateFlags(), 17u);
}

TEST(UI_Node, RectanglesAndSizeChanges) {
    Log log;
    boost::intrusive_ptr<LoggingNode> parent(new LoggingNode("p", log));
    boost::intrusive_ptr<LoggingNode> node(new LoggingNode("n", log));
    parent->UI_SetLocalRectF(RectF(10, 20, 300, 200));
    parent->ChildPushBack(node);
    node->UI_SetLocalRectF(RectF(5, 6, 100, 50));
    node->UI_SetLocalRectF(RectF(7, 8, 100, 50)); // a move only: no size change
    node->UI_SetLocalRectF(RectF(7, 8, 120, 50));
    ASSERT_EQ(node->sizes.size(), 2u);
    EXPECT_EQ(node->sizes[1], RectF(7, 8, 120, 50));
    EXPECT_EQ(node->UI_GetLocalRectF(), RectF(7, 8, 120, 50));
    EXPECT_EQ(node->UI_GetLocalRectF(false), RectF(0, 0, 120, 50));
    EXPECT_EQ(node->UI_GetGlobalRectF(), RectF(17, 28, 120, 50));
}

TEST(UI_Node, ShowHideAndMouseDispatch) {
    struct Clickable : UI_Node {
        int clicks = 0;
        kvocore::geom::PointT<float> last;
        bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& e) override {
            ++clicks;
            last = e.position;
            return true;
        }
    };
    boost::intrusive_ptr<kvoui::ui::UI_SubView> root(new kvoui::ui::UI_SubView);
    root->UI_SetLocalRectF(RectF(0, 0, 100, 100));
    boost::intrusive_ptr<Clickable> button(new Clickable);
    button->UI_SetLocalRectF(RectF(10, 10, 20, 20));
    root->ChildPushBack(button);
    kvoui::ui::UI_MouseEvent e;
    e.type = kvoui::ui::UI_MouseEvent::Type::kDown;
    e.position = {15, 12};
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), button.get());
    EXPECT_EQ(button->last, (kvocore::geom::PointT<float>(5, 2)));
    button->UI_Show(false);
    EXPECT_FALSE(button->UI_IsVisibleInTree());
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), nullptr);
    button->UI_Show(true);
    root->UI_Show(false);
    EXPECT_FALSE(button->UI_IsVisibleInTree());
    EXPECT_EQ(button->clicks, 1);
}

TEST(UI_Node, TheNodeThatTookTheMouseDownGetsTheDragAndTheRelease) {
    struct Dragger : UI_Node {
        std::vector<std::pair<int, kvocore::geom::PointT<float>>> events;
        bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& e) override {
            events.emplace_back(static_cast<int>(e.type), e.position);
            return e.type == kvoui::ui::UI_MouseEvent::Type::kDown;
        }
    };
    boost::intrusive_ptr<UI_Node> root(new UI_Node);
    root->UI_SetLocalRectF(RectF(0, 0, 100, 100));
    boost::intrusive_ptr<Dragger> handle(new Dragger);
    handle->UI_SetLocalRectF(RectF(10, 10, 10, 10));
    root->ChildPushBack(handle);
    using Type = kvoui::ui::UI_MouseEvent::Type;
    kvoui::ui::UI_MouseEvent e;
    e.type = Type::kDown;
    e.position = {12, 12};
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), handle.get());
    e.type = Type::kDrag;
    e.position = {80, 90}; // far outside the handle
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), handle.get());
    e.type = Type::kUp;
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), handle.get());
    e.type = Type::kDrag; // the capture ended with the release
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), nullptr);
    ASSERT_EQ(handle->events.size(), 3u);
    EXPECT_EQ(handle->events[1].second, (kvocore::geom::PointT<float>(70, 80)));

    // A captured node that goes away is forgotten.
    e.type = Type::kDown;
    e.position = {12, 12};
    root->UI_DispatchMouseEvent(e);
    root->ChildRemove(handle.get());
    handle.reset();
    e.type = Type::kUp;
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), nullptr);
}

TEST(UI_Node, ThemesReachTheNodesWithoutTheirOwn) {
    Log log;
    boost::intrusive_ptr<UI_Node> root(new LoggingNode("root", log));
    boost::intrusive_ptr<UI_Node> plain(new LoggingNode("plain", log));
    boost::intrusive_ptr<UI_Node> own(new LoggingNode("own", log));
    boost::intrusive_ptr<UI_Node> below(new LoggingNode("below", log));
    root->ChildPushBack(plain);
    root->ChildPushBack(own);
    own->ChildPushBack(below);
    boost::intrusive_ptr<kvoui::ui::Theme> mine(new kvoui::ui::Theme);
    mine->SetColor(274, kvoui::pintel::ColorRGBA(1, 0, 0, 1));
    own->UI_SetTheme(mine);
    log.clear();
    boost::intrusive_ptr<kvoui::ui::Theme> top(new kvoui::ui::Theme);
    root->UI_SetTheme(top);
    EXPECT_EQ(log, (Log{{"root", 6}, {"plain", 6}}));
    EXPECT_EQ(below->UI_GetTheme(), mine.get());
    EXPECT_EQ(below->UI_GetThemeColor(274), kvoui::pintel::ColorRGBA(1, 0, 0, 1));
    EXPECT_EQ(plain->UI_GetThemeColor(274), kvoui::ui::GetColor(274));
}

TEST(UI_Node, EventsNameTheirTargetAndMovesAwaySendLeave) {
    struct Watcher : UI_Node {
        explicit Watcher(bool handles) : handles_(handles) {}
        std::vector<std::pair<kvoui::ui::UI_MouseEvent::Type, UI_Node*>> seen;
        bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& e) override {
            seen.emplace_back(e.type, e.target);
            return handles_;
        }
        bool handles_;
    };
    using Type = kvoui::ui::UI_MouseEvent::Type;
    EXPECT_EQ(static_cast<int>(Type::kMove), 3);
    EXPECT_EQ(static_cast<int>(Type::kLeave), 5);
    boost::intrusive_ptr<Watcher> root(new Watcher(false));
    root->UI_SetLocalRectF(RectF(0, 0, 100, 100));
    boost::intrusive_ptr<Watcher> graph(new Watcher(true));
    graph->UI_SetLocalRectF(RectF(0, 0, 50, 50));
    boost::intrusive_ptr<Watcher> label(new Watcher(false)); // declines: the graph sees it next
    label->UI_SetLocalRectF(RectF(10, 10, 10, 10));
    root->ChildPushBack(graph);
    graph->ChildPushBack(label);
    kvoui::ui::UI_MouseEvent e;
    e.type = Type::kMove;
    e.position = {15, 15};
    EXPECT_EQ(root->UI_DispatchMouseEvent(e), graph.get());
    ASSERT_EQ(graph->seen.size(), 1u);
    EXPECT_EQ(graph->seen[0].second, label.get());
    e.position = {30, 30};
    root->UI_DispatchMouseEvent(e);
    ASSERT_EQ(label->seen.size(), 2u);
    EXPECT_EQ(label->seen[1], (std::pair<Type, UI_Node*>(Type::kLeave, label.get())));
    EXPECT_EQ(graph->seen.back().second, graph.get());
}

} // namespace
