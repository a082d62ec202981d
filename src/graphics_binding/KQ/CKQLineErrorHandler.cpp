#include "graphics_binding/KQ/CKQLineErrorHandler.hpp"

#include "graphics_binding/XUB/ClientEntryPoints.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"

namespace XUB_T_MT {

namespace {

using NewHandlerProc = xub::XUBContainer (*)(void* client, xub::XUBProc destroy,
                                             xub::XUBProc error);
using ErrorProc = xub::XUBError (*)(xub::XUBContainer handler, xub::XUBStringAtom message,
                                    std::uint8_t flag, std::int32_t reserved);

void DestroyEntry(CKQLineErrorHandler* client) noexcept {
    GuardedDestroy(client);
}

/// Hands the client a holder of its own reference of the message; what the client throws is
/// reported through the binder and goes no further.
void ErrorEntry(CKQLineErrorHandler* client, xub::XUBStringAtom message,
                std::int32_t flag) noexcept {
    CallReporting([&] {
        const AtomString text(message, false);
        client->Error(text, flag != 0);
    });
}

const xub::XUBProc kEntryPoints[2] = {reinterpret_cast<xub::XUBProc>(&DestroyEntry),
                                      reinterpret_cast<xub::XUBProc>(&ErrorEntry)};

xub::XUBContainer NewHandler(CKQLineErrorHandler* client) {
    XUBProc* table = KQLineErrorHandlerInterface::GetProcTable();
    if (table == nullptr) {
        return nullptr;
    }
    return ProcAs<NewHandlerProc>(table, 0)(client, kEntryPoints[0], kEntryPoints[1]);
}

} // namespace

const XUBProc* KQLineErrorHandler::FindTable(xub::XUBContainer) {
    return KQLineErrorHandlerInterface::GetProcTable();
}

CKQLineErrorHandler::CKQLineErrorHandler(CKQLineErrorHandler* client) {
    Adopt(NewHandler(client));
}

CKQLineErrorHandler::CKQLineErrorHandler(xub::XUBContainer raw) : TXUBContainerBase(raw) {}

CKQLineErrorHandler::~CKQLineErrorHandler() = default;

const xub::XUBProc* CKQLineErrorHandler::EntryPoints() noexcept {
    return kEntryPoints;
}

xub::XUBError CKQLineErrorHandler::Error(const AtomString& message, bool flag) {
    return Proc<ErrorProc>(1)(container, message.GetAtom(), flag ? 1 : 0, 0);
}

} // namespace XUB_T_MT
