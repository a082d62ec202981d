#include "kvoui/ui/UI_NodeManager.hpp"

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/ui/UI_Node.hpp"

namespace {

using kvoui::ui::UI_Node;
using kvoui::ui::UI_NodeManager;

// Logs (time, id) of every notification into a shared log; may act on a notification.
class TimerNode : public UI_Node {
public:
    explicit TimerNode(std::vector<std::pair<double, long>>& log) : log_(log) {}
    bool UI_DoTimerNotify(long id) override {
        log_.emplace_back(UI_NodeManager::Get()->GetTime(), id);
        if (onNotify) {
            onNotify(id);
        }
        return true;
    }
    std::function<void(long)> onNotify;

private:
    std::vector<std::pair<double, long>>& log_;
};

TEST(UI_NodeManager, TimerIdsAreUniqueAndNeverZero) {
    UI_NodeManager* manager = UI_NodeManager::Get(false);
    EXPECT_EQ(manager, UI_NodeManager::Get(true));
    const long a = manager->GetUniqueTimerID();
    const long b = manager->GetUniqueTimerID();
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
}

TEST(UI_NodeManager, AdvanceTimeDeliversDueTimersInOrderWithoutDrift) {
    UI_NodeManager* manager = UI_NodeManager::Get(false);
    std::vector<std::pair<double, long>> log;
    boost::intrusive_ptr<TimerNode> node(new TimerNode(log));
    const double start = manager->GetTime();
    node->UI_InstallTimer(0.01f, 7);
    node->UI_InstallTimer(0.025f, 8);
    manager->AdvanceTime(0.05);
    const std::vector<long> ids = [&] {
        std::vector<long> v;
        for (const auto& entry : log)
            v.push_back(entry.second);
        return v;
    }();
    EXPECT_EQ(ids, (std::vector<long>{7, 7, 8, 7, 7, 7, 8}));
    EXPECT_NEAR(log[2].first - start, 0.025, 1e-9);

    // A hundred intervals of 0.01 fit exactly into one second.
    log.clear();
    node->UI_RemoveTimer(8, true);
    manager->AdvanceTime(1.0);
    EXPECT_EQ(log.size(), 100u);
    EXPECT_DOUBLE_EQ(manager->GetTime() - start, 1.05);
    EXPECT_FALSE(node->UI_RemoveTimer(8, true));
}

TEST(UI_NodeManager, NotificationsMayRemoveTimersAndDestroyNodes) {
    UI_NodeManager* manager = UI_NodeManager::Get(false);
    std::vector<std::pair<double, long>> log;
    boost::intrusive_ptr<TimerNode> stopper(new TimerNode(log));
    stopper->onNotify = [&](long id) { stopper->UI_RemoveTimer(id, true); };
    stopper->UI_InstallTimer(0.01f, 1);

    boost::intrusive_ptr<TimerNode> doomed(new TimerNode(log));
    doomed->UI_InstallTimer(0.01f, 2);
    doomed->onNotify = [&](long) { doomed.reset(); }; // the last reference goes mid-notification

    const std::size_t before = manager->GetTimerCount();
    manager->AdvanceTime(0.1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(manager->GetTimerCount(), before - 2);
    EXPECT_FALSE(doomed);
    ASSERT_TRUE(manager->GetLastRemoval());
    EXPECT_TRUE(manager->GetLastRemoval()->orderly);
}

TEST(UI_NodeManager, DestroyedNodesTakeTheirTimersWith) {
    UI_NodeManager* manager = UI_NodeManager::Get(false);
    std::vector<std::pair<double, long>> log;
    const std::size_t before = manager->GetTimerCount();
    {
        boost::intrusive_ptr<TimerNode> node(new TimerNode(log));
        node->UI_InstallTimer(0.01f, 3);
        EXPECT_TRUE(manager->HasTimer(node.get(), 3));
    }
    EXPECT_EQ(manager->GetTimerCount(), before);
    manager->AdvanceTime(0.05);
    EXPECT_TRUE(log.empty());
}

} // namespace
