#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"

#include <atomic>

#include "graphics_binding/KQ/KQInterfaces.hpp"
#include "graphics_binding/XUB/ClientEntryPoints.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

namespace {

using Impl = CKQExternalLineSegmentImpl;
using xub::XUBContainer;
using xub::XUBError;

std::atomic<XUBProc*> gNewSegmentProcs{nullptr};

template <std::size_t Entry, class F>
void Set(kq::LineSegmentRecord& record, F entry) noexcept {
    record.entries[Entry] = EntryAs<kq::LineEntry<Entry>>(entry);
}

// --- entries that wrap or hand over containers -------------------------------------------------
// Each refuses a missing client object and runs inside a guard: what it throws (a wrapping
// failure or the client's exception) is reported and the entry gives back its failure result.
// Outputs are cleared first, so that the pipeline never reads what it did not get.

void Destroy(Impl* client) noexcept {
    GuardedDestroy(client);
}

XUBContainer Clone(Impl* client) noexcept {
    if (client == nullptr) {
        return nullptr;
    }
    return CallReporting([&] { return client->Clone().HandOver(); }, XUBContainer{nullptr});
}

void SetNextSegment(Impl* client, XUBContainer next) noexcept {
    if (client == nullptr) {
        return;
    }
    CallReporting([&] { client->SetNextSegment(CKQLineSegment::Wrap(next)); });
}

// Entries 4 and 6 are given no behaviour of their own beyond the operation they answer, so each
// takes the safe form of its kind: a guarded entry that gives back no result. Entry 4 hands the
// client's segment over through its out-parameter as entry 1 hands a clone over; entry 6 asks
// the base segment, as entries 7 and 8 do.
void GetNextSegmentForMethod(Impl* client, std::int32_t method, XUBContainer* next) noexcept {
    *next = nullptr;
    if (client == nullptr) {
        return;
    }
    CallReporting([&] { *next = client->GetNextSegmentForMethod(method).HandOver(); });
}

void Initialize(Impl* client, XUBContainer segment, XUBContainer list, XUBContainer manager,
                XUBContainer port) noexcept {
    if (client == nullptr) {
        return;
    }
    CallReporting([&] {
        const CHOVPort portHandle(port);
        const CKQLineMgr managerHandle(manager, false);
        const CKQLineSegmentList listHandle(list);
        const CKQLineSegment segmentHandle = CKQLineSegment::Wrap(segment);
        client->Initialize(segmentHandle, listHandle, managerHandle, portHandle);
    });
}

// Entries 6 to 8 are answered by the client's base segment. The servers are lent: the paint
// handle is released before the entry returns, so the pipeline receives the container without
// a reference of its own.

void GetOverPrint(Impl* client, std::int32_t* overprint) noexcept {
    *overprint = 0;
    if (client == nullptr) {
        return;
    }
    CallReporting([&] { *overprint = client->base.GetOverPrint(); });
}

void GetColorServer(Impl* client, XUBContainer* server) noexcept {
    *server = nullptr;
    if (client == nullptr) {
        return;
    }
    CallReporting([&] { *server = client->base.GetColorServer().get(); });
}

void GetAlphaServer(Impl* client, XUBContainer* server) noexcept {
    *server = nullptr;
    if (client == nullptr) {
        return;
    }
    CallReporting([&] { *server = client->base.GetAlphaServer().get(); });
}

/// Entries 23 and 41: the paint wrapped (a reference of the handle's own), the flag replaced by
/// true.
template <void (Impl::*Operation)(const CHOVPaint&, bool, std::uint64_t)>
void PaintOperation(Impl* client, XUBContainer paint, std::uint64_t value, std::int32_t) noexcept {
    if (client == nullptr) {
        return;
    }
    CallReporting([&] {
        const CHOVPaint handle(paint);
        (client->*Operation)(handle, true, value);
    });
}

void DictionaryOperation(Impl* client, XUBContainer dictionary) noexcept {
    if (client == nullptr) {
        return;
    }
    CallReporting([&] {
        const CConstZELDictionary handle(dictionary);
        if (handle.Procedures() == nullptr) {
            ThrowInvalidContainer();
        }
        client->Operation52(handle);
    });
}

XUBError BorrowedObject(Impl* client, XUBContainer* object) noexcept {
    *object = nullptr;
    if (client == nullptr) {
        return nullptr;
    }
    CallReporting([&] { *object = client->Operation53().get(); });
    return nullptr;
}

template <auto Method>
constexpr auto NoResult = &NoResultEntry<Method>::Call;
template <auto Method>
constexpr auto Status = &StatusEntry<Method>::Call;

kq::LineSegmentRecord BuildRecord() noexcept {
    kq::LineSegmentRecord r{};
    r.size = kq::kLineSegmentRecordSize;
    Set<0>(r, &Destroy);
    Set<1>(r, &Clone);
    Set<2>(r, &SetNextSegment);
    Set<3>(r, &BooleanEntry<&Impl::OverridesMethod>::Call);
    Set<4>(r, &GetNextSegmentForMethod);
    Set<5>(r, &Initialize);
    Set<6>(r, &GetOverPrint);
    Set<7>(r, &GetColorServer);
    Set<8>(r, &GetAlphaServer);
    // Drawing operations: entries 9 to 41 reach slots 6 to 38.
    Set<9>(r, NoResult<&Impl::Operation6>);
    Set<10>(r, NoResult<&Impl::Operation7>);
    Set<11>(r, NoResult<&Impl::Operation8>);
    Set<12>(r, NoResult<&Impl::Operation9>);
    Set<13>(r, NoResult<&Impl::Operation10>);
    Set<14>(r, NoResult<&Impl::Operation11>);
    Set<15>(r, NoResult<&Impl::Operation12>);
    Set<16>(r, NoResult<&Impl::Operation13>);
    Set<17>(r, Status<&Impl::Operation14>);
    Set<18>(r, Status<&Impl::Operation15>);
    Set<19>(r, Status<&Impl::Operation16>);
    Set<20>(r, Status<&Impl::Operation17>);
    Set<21>(r, Status<&Impl::Operation18>);
    Set<22>(r, NoResult<&Impl::Operation19>);
    Set<23>(r, &PaintOperation<&Impl::Operation20>);
    Set<24>(r, NoResult<&Impl::Operation21>);
    Set<25>(r, NoResult<&Impl::Operation22>);
    Set<26>(r, NoResult<&Impl::Operation23>);
    Set<27>(r, NoResult<&Impl::Operation24>);
    Set<28>(r, NoResult<&Impl::Operation25>);
    Set<29>(r, NoResult<&Impl::Operation26>);
    Set<30>(r, NoResult<&Impl::Operation27>);
    Set<31>(r, NoResult<&Impl::Operation28>);
    Set<32>(r, NoResult<&Impl::Operation29>);
    Set<33>(r, NoResult<&Impl::Operation30>);
    Set<34>(r, NoResult<&Impl::Operation31>);
    Set<35>(r, NoResult<&Impl::Operation32>);
    Set<36>(r, NoResult<&Impl::Operation33>);
    Set<37>(r, NoResult<&Impl::Operation34>);
    Set<38>(r, NoResult<&Impl::Operation35>);
    Set<39>(r, NoResult<&Impl::Operation36>);
    Set<40>(r, NoResult<&Impl::Operation37>);
    Set<41>(r, &PaintOperation<&Impl::Operation38>);
    // Entries 42 to 54 reach slots 39 to 51 in the pipeline's order.
    Set<42>(r, Status<&Impl::Operation40>);
    Set<43>(r, Status<&Impl::Operation41>);
    Set<44>(r, Status<&Impl::Operation39>);
    Set<45>(r, Status<&Impl::Operation43>);
    Set<46>(r, Status<&Impl::Operation42>);
    Set<47>(r, Status<&Impl::Operation44>);
    Set<48>(r, Status<&Impl::Operation46>);
    Set<49>(r, Status<&Impl::Operation48>);
    Set<50>(r, Status<&Impl::Operation49>);
    Set<51>(r, Status<&Impl::Operation50>);
    Set<52>(r, Status<&Impl::Operation51>);
    Set<53>(r, Status<&Impl::Operation45>);
    Set<54>(r, Status<&Impl::Operation47>);
    // Entries 55 to 58 reach slots 52 to 55.
    Set<55>(r, &DictionaryOperation);
    Set<56>(r, &BorrowedObject);
    Set<57>(r, Status<&Impl::Operation54>);
    Set<58>(r, Status<&Impl::Operation55>);
    return r;
}

} // namespace

CKQExternalLineSegmentImpl::~CKQExternalLineSegmentImpl() = default;

kq::LineSegmentRecord MakeLineSegmentRecord() noexcept {
    return BuildRecord();
}

XUBProc* NewKQLineSegmentProcs() {
    XUBProc* procs = gNewSegmentProcs.load(std::memory_order_acquire);
    if (procs != nullptr) {
        return procs;
    }
    // A missing interface is this interface's own `TMLException`, also when the binder's lookup
    // throws its own error for the missing procedures: the getter lets that error through, but
    // the callers of the segment functions are promised this one.
    try {
        procs = NewKQLineSegmentInterface::GetProcTable();
    } catch (const CXUBError&) {
        procs = nullptr;
    }
    if (procs == nullptr) {
        throw TMLException("couldn't construct NewKQLineSegment");
    }
    gNewSegmentProcs.store(procs, std::memory_order_release);
    return procs;
}

xub::XUBContainer NewBasicKQLineSegment() {
    return ProcAs<kq::NewBasicKQLineSegmentProc>(
        NewKQLineSegmentProcs(), new_kq_line_segment_procs::NewBasicKQLineSegment)();
}

xub::XUBContainer NewBasicKQColorConvSegment() {
    return ProcAs<kq::NewBasicKQColorConvSegmentProc>(
        NewKQLineSegmentProcs(), new_kq_line_segment_procs::NewBasicKQColorConvSegment)();
}

namespace {

XUBContainer CallNewExternal(XUBProc* procs, Impl* client) {
    const kq::LineSegmentRecord record = MakeLineSegmentRecord();
    return ProcAs<kq::NewExternalKQLineSegmentProc>(
        procs, new_kq_line_segment_procs::NewExternalKQLineSegment)(client, client->base.get(),
                                                                    &record);
}

} // namespace

xub::XUBContainer NewExternalKQLineSegment(CKQExternalLineSegmentImpl* client) {
    if (client == nullptr) {
        return nullptr;
    }
    return CallNewExternal(NewKQLineSegmentProcs(), client);
}

xub::XUBContainer NewExternalKQLineSegment(ClientObjectOwner<CKQExternalLineSegmentImpl>& client) {
    if (client.get() == nullptr) {
        return nullptr;
    }
    XUBProc* procs = NewKQLineSegmentProcs();
    return CallNewExternal(procs, client.release());
}

} // namespace XUB_T_MT
