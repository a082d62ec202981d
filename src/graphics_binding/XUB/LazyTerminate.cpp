/*
 * Keeps one global list of objects that take part in client start, terminate and forget, and walks
 * it for each of these events. Objects link themselves at the head on construction, so every walk
 * runs from the newest to the oldest. Terminate frees cached nodes through the binder, while
 * forget only drops the pointers to them.
 */
#include "graphics_binding/XUB/LazyTerminate.hpp"

#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {

namespace {
// Constant initialisation makes the list usable by constructors of static objects in other
// translation units, whatever order they run in.
constinit LazyTerminateList gTerminateList{{nullptr, 0}};
} // namespace

LazyTerminateList& TerminateList() noexcept {
    return gTerminateList;
}

LazyTerminate::LazyTerminate() noexcept : list(&gTerminateList) {
    next = gTerminateList.head;
    if (next != nullptr) {
        next->previous = this;
    }
    gTerminateList.head = this;
    ++gTerminateList.count;
}

LazyTerminate::~LazyTerminate() {
    if (next != nullptr) {
        next->previous = previous;
    }
    if (previous != nullptr) {
        previous->next = next;
    } else if (list->head == this) {
        list->head = next;
    }
    --list->count;
}

DelVTabListGeneric::DelVTabListGeneric(std::uint64_t count, ContainerLoader l) noexcept
    : LazyTerminate(), XUBVTabListGeneric{{nullptr, 0}, {}, count}, loader(l) {}

void DelVTabListGeneric::Terminate() {
    DeleteAllNodes(*this);
}

// The nodes are abandoned rather than deleted, because deleting them would call the binder to
// release atoms and memory.
void DelVTabListGeneric::Reset() {
    head = nullptr;
}

XUBProc* DelVTabListGeneric::Find(xub::XUBContainer object) {
    return ClassProcTableCacheFindOrThrow(*this, object, loader);
}

bool LazyTerminateInitializeAll() {
    for (LazyTerminate* member = gTerminateList.head; member != nullptr; member = member->next) {
        bool ok = false;
        try {
            ok = member->Initialize();
        } catch (...) {
            ok = false;
        }
        if (!ok) {
            // The member that failed is not terminated, so its Initialize must clean up after
            // itself. With A, B, C in list order and B failing, only A is terminated.
            for (LazyTerminate* done = gTerminateList.head; done != member; done = done->next) {
                done->Terminate();
            }
            return false;
        }
    }
    return true;
}

void LazyTerminateTerminateAll() {
    for (LazyTerminate* member = gTerminateList.head; member != nullptr; member = member->next) {
        member->Terminate();
    }
}

void LazyTerminateForgetAll() {
    for (XUBCacheClient* c = XUBClient().cacheClients; c != nullptr; c = c->next) {
        c->Forget();
    }
    for (LazyTerminate* member = gTerminateList.head; member != nullptr; member = member->next) {
        member->Reset();
    }
    PointReleaseProcsAtNothing();
}

} // namespace XUB_T_MT
