#include "graphics_binding/KQ/CKQExternalColorConvSegmentImpl.hpp"

#include "graphics_binding/XUB/ClientEntryPoints.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

namespace {

using Impl = CKQExternalColorConvSegmentImpl;
using xub::XUBContainer;
using xub::XUBError;

template <std::size_t Entry, class F>
void Set(kq::ColorConvSegmentRecord& record, F entry) noexcept {
    record.entries[Entry] = EntryAs<kq::ColorConvEntry<Entry>>(entry);
}

// Each entry refuses a missing client object, clears its container output and runs inside a
// guard: what it throws (a wrapping failure or the client's exception) is reported. The result
// is always null; a converted object reaches the pipeline through the out-parameter, handed
// over. A flag output is left as it was when the client fails, as in the flag entries.

void Destroy(Impl* client) noexcept {
    GuardedDestroy(client);
}

XUBError ConvertPaint(Impl* client, XUBContainer* result, XUBContainer paint, std::uint64_t value,
                      std::int32_t flag, void* data) noexcept {
    *result = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    CallReporting([&] {
        const CHOVPaint handle(paint);
        *result = client->Operation56(handle, value != 0, flag != 0, data).detach();
    });
    return nullptr;
}

/// Entries 2 and 3: the client's flag is stored where the pipeline asks for it.
template <class Handle, Handle (Impl::*Operation)(const Handle&, bool, bool*)>
XUBError ConvertWithAnswer(Impl* client, XUBContainer* result, XUBContainer object,
                           std::int32_t flag, std::int32_t* answer) noexcept {
    *result = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    CallReporting([&] {
        const Handle handle(object);
        bool local = false;
        *result =
            (client->*Operation)(handle, flag != 0, answer != nullptr ? &local : nullptr).detach();
        if (answer != nullptr) {
            *answer = local ? 1 : 0;
        }
    });
    return nullptr;
}

/// Entries 4 and 9: the client's answer about an object, stored in the pipeline's flag.
template <class Handle, bool (Impl::*Operation)(const Handle&)>
XUBError AnswerAbout(Impl* client, std::int32_t* answer, XUBContainer object) noexcept {
    if (client == nullptr) {
        return nullptr;
    }
    CallReporting([&] {
        const Handle handle(object);
        *answer = (client->*Operation)(handle) ? 1 : 0;
    });
    return nullptr;
}

XUBError ConvertColors(Impl* client, XUBContainer from, XUBContainer to, std::int32_t a, void* p,
                       std::int32_t b, void* q, std::int32_t c, void* r) noexcept {
    if (client == nullptr) {
        return nullptr;
    }
    CallReporting([&] {
        const CHOVColorSpace fromHandle(from);
        const CHOVColorSpace toHandle(to);
        client->Operation60(fromHandle, toHandle, a, p, b, q, c, r);
    });
    return nullptr;
}

XUBError ConvertOneColor(Impl* client, XUBContainer from, XUBContainer to, kq::Word a, kq::Word b,
                         kq::Word c) noexcept {
    if (client == nullptr) {
        return nullptr;
    }
    CallReporting([&] {
        const CHOVColorSpace fromHandle(from);
        const CHOVColorSpace toHandle(to);
        client->Operation61(fromHandle, toHandle, a, b, c);
    });
    return nullptr;
}

kq::ColorConvSegmentRecord BuildRecord() noexcept {
    kq::ColorConvSegmentRecord r{};
    r.size = kq::kColorConvSegmentRecordSize;
    Set<0>(r, &Destroy);
    Set<1>(r, &ConvertPaint);
    Set<2>(r, &ConvertWithAnswer<CHOVPaint, &Impl::Operation57>);
    Set<3>(r, &ConvertWithAnswer<CHOVColorSpace, &Impl::Operation58>);
    Set<4>(r, &AnswerAbout<CHOVColorSpace, &Impl::Operation59>);
    Set<5>(r, &ConvertColors);
    Set<6>(r, &ConvertOneColor);
    Set<7>(r, &FlagOutEntry<&Impl::Operation62>::Call);
    Set<8>(r, &FlagOutEntry<&Impl::Operation63>::Call);
    Set<9>(r, &AnswerAbout<CHOVPaint, &Impl::Operation64>);
    Set<10>(r, &FlagOutEntry<&Impl::Operation65>::Call);
    return r;
}

XUBContainer CallNewExternal(XUBProc* procs, Impl* client) {
    const kq::LineSegmentRecord line = MakeLineSegmentRecord();
    const kq::ColorConvSegmentRecord colorConv = MakeColorConvSegmentRecord();
    return ProcAs<kq::NewExternalKQColorConvSegmentProc>(
        procs, new_kq_line_segment_procs::NewExternalKQColorConvSegment)(
        client, client->pipelineContainer.get(), client->pipelineValue, client->pipelineFirst,
        client->pipelineSecond, &line, &colorConv);
}

} // namespace

CKQExternalColorConvSegmentImpl::~CKQExternalColorConvSegmentImpl() = default;

kq::ColorConvSegmentRecord MakeColorConvSegmentRecord() noexcept {
    return BuildRecord();
}

xub::XUBContainer NewExternalKQColorConvSegment(CKQExternalColorConvSegmentImpl* client) {
    if (client == nullptr) {
        return nullptr;
    }
    return CallNewExternal(NewKQLineSegmentProcs(), client);
}

xub::XUBContainer
NewExternalKQColorConvSegment(ClientObjectOwner<CKQExternalColorConvSegmentImpl>& client) {
    if (client.get() == nullptr) {
        return nullptr;
    }
    XUBProc* procs = NewKQLineSegmentProcs();
    return CallNewExternal(procs, client.release());
}

} // namespace XUB_T_MT
