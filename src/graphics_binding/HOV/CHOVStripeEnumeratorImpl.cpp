/*
 * Lets the graphics manager report the stripes of a stroke to a client object. Both enumeration
 * functions build a callback record on the stack and pass it with the client to the engine, which
 * reaches the client through the Stripe functions, each forwarding to one operation. Each Stripe
 * function first sets its outputs to zero or null, returns a null error for a null client, and
 * turns exceptions into error containers.
 */
#include "graphics_binding/HOV/CHOVStripeEnumeratorImpl.hpp"

#include <cstring>

#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

namespace {

using xub::XUBContainer;
using xub::XUBError;
using xub::XUBProc;
using Impl = CHOVStripeEnumeratorImpl;

using EnumerateStripesProc = XUBError (*)(XUBContainer strokeParameters, const void* record,
                                          void* client);

XUBError Stripe1(XUBContainer image, Impl* client, std::int32_t* flag) noexcept {
    *flag = 0;
    if (client == nullptr) {
        return nullptr;
    }
    return CallReturningError([&] {
        // The proxy is built inside the guarded call, so an exception from wrapping the image is
        // converted as well. A null image gives an empty proxy instead.
        const CHOVVirtualImageImage proxy =
            image == nullptr ? CHOVVirtualImageImage() : CHOVVirtualImageImage(image);
        *flag = client->Operation1(proxy) ? 1 : 0;
    });
}

XUBError Stripe2(std::int32_t value, Impl* client, std::int32_t* flag) noexcept {
    *flag = 0;
    if (client == nullptr) {
        return nullptr;
    }
    return CallReturningError([&] { *flag = client->Operation2(value) ? 1 : 0; });
}

XUBError Stripe3(Impl* client, XUBContainer* out) noexcept {
    *out = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    // detach takes the container out of the temporary proxy, so that the reference passes to the
    // engine and does not end with the proxy. If Operation3 throws, the output keeps its null.
    return CallReturningError([&] { *out = client->Operation3().detach(); });
}

XUBError Stripe4(std::int32_t value, Impl* client, XUBContainer* out) noexcept {
    *out = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    return CallReturningError([&] { *out = client->Operation4(value).detach(); });
}

XUBError Stripe5(std::int32_t value, XUBContainer paint, Impl* client, XUBContainer* out) noexcept {
    *out = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    return CallReturningError([&] {
        const CHOVVirtualImageObject proxy(paint, false);
        *out = client->Operation5(value, proxy).detach();
    });
}

XUBError Stripe6(XUBContainer dictionary, std::int32_t a, std::int32_t b, Impl* client,
                 std::int32_t* result, XUBContainer* first, XUBContainer* second) noexcept {
    *result = 0;
    *first = nullptr;
    *second = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    return CallReturningError([&] {
        const CConstZELDictionary proxy(dictionary);
        // The client fills these locals, and the engine's outputs are written only after
        // Operation6 has returned. An exception halfway leaves the engine with 0 and two nulls.
        CHOVVirtualImageObject one;
        CHOVVirtualImageObject two;
        *result = client->Operation6(proxy, a, b, one, two);
        *first = one.detach();
        *second = two.detach();
    });
}

XUBError Stripe7(Impl* client, XUBContainer* out) noexcept {
    *out = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    return CallReturningError([&] { *out = client->Operation7().detach(); });
}

template <class F>
XUBProc AsProc(F f) noexcept {
    return reinterpret_cast<XUBProc>(f);
}

} // namespace

// The cast views the found table as a plain array of procedures, the form in which a container
// kind supplies its table.
const XUBProc* ConstZELDictionaryContainer::FindTable(XUBContainer container) {
    return reinterpret_cast<const XUBProc*>(ConstZELDictionaryTables().FindTable(container));
}

CHOVStripeEnumeratorImpl::~CHOVStripeEnumeratorImpl() = default;

StripeCallbackRecord MakeStripeCallbackRecord() noexcept {
    StripeCallbackRecord record;
    // Cleared first because the loop below writes only seven pointers, 56 of the 160 bytes when a
    // pointer has 8.
    std::memset(record.bytes, 0, sizeof(record.bytes));
    const XUBProc entries[7] = {AsProc(&Stripe1), AsProc(&Stripe2), AsProc(&Stripe3),
                                AsProc(&Stripe4), AsProc(&Stripe5), AsProc(&Stripe6),
                                AsProc(&Stripe7)};
    // Operation 1 lands at offset 32 and operation 7 at 80, ending before byte 88. The step of 8
    // relies on 8-byte procedure pointers, and memcpy avoids any demand on the alignment of the
    // byte array.
    for (int k = 1; k <= 7; ++k) {
        std::memcpy(record.bytes + 24 + 8 * k, &entries[k - 1], sizeof(XUBProc));
    }
    return record;
}

void CHOVStrokeParameter::EnumerateStripes(CHOVStripeEnumeratorImpl* client) const {
    const std::size_t slot = XUB_T_MT_SLOT(HOVStrokeParameterInterface, "EnumerateStripes");
    if (procs == nullptr || procs[slot] == nullptr) {
        ThrowMissingInterface();
    }
    // The record lives in this stack frame, so its address is valid only until the procedure
    // returns.
    const StripeCallbackRecord record = MakeStripeCallbackRecord();
    ThrowIfXUBError(ProcAs<EnumerateStripesProc>(procs, slot)(get(), &record, client));
}

// Serves callers that hold a bare container: it needs no CHOVStrokeParameter and calls entry 6 of
// the global table, where the method finds its slot by name.
void EnumerateStripes(XUBContainer strokeParameters, CHOVStripeEnumeratorImpl* client) {
    XUBProc* table = HOVStrokeParameterInterface::GetProcTable();
    if (table == nullptr) {
        ThrowMissingInterface();
    }
    const StripeCallbackRecord record = MakeStripeCallbackRecord();
    ThrowIfXUBError(ProcAs<EnumerateStripesProc>(table, 6)(strokeParameters, &record, client));
}

} // namespace XUB_T_MT
