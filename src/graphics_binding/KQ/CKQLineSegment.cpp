#include "graphics_binding/KQ/CKQLineSegment.hpp"

#include "graphics_binding/KQ/CKQExternalColorConvSegmentImpl.hpp"
#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"
#include "graphics_binding/KQ/KQContainerMethods.hpp"
#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

namespace {

using xub::XUBContainer;
using xub::XUBError;
namespace idx = kq_segment_procs;

/// Entry `slot` of a class table, which a handle without the table does not have.
template <class Sig>
Sig SegmentProc(const XUBProc* table, std::size_t slot) {
    if (table == nullptr || table[slot] == nullptr) {
        ThrowInvalidContainer();
    }
    return ProcAs<Sig>(table, slot);
}

/// A server the segment lends through an out-parameter; its error result is not the caller's
/// concern, but its reference is given back.
CHOVPaint LentServer(const CKQLineSegment& segment, std::size_t slot) {
    XUBContainer server = nullptr;
    const XUBError error = SegmentProc<XUBError (*)(XUBContainer, XUBContainer*)>(
        segment.segmentProcs, slot)(segment.Segment(), &server);
    binder::ErrorRelease(error);
    return CHOVPaint(server);
}

/// Fills an optional output from a lent result: the handle is replaced by one over `result`
/// (a reference of its own, null giving an empty handle) and its previous contents are given
/// back.
template <class Handle>
void Fill(Handle* handle, XUBContainer result) {
    if (handle != nullptr) {
        *handle = Handle(result);
    }
}

/// The colour-conversion segment's `ConvertComposite`: (segment, source, options, display
/// list, paint, colour space, function, graphic), each result a lent object. The form into a
/// display list passes no graphic slot and the form into a graphic no display-list slot.
using ConvertCompositeProc = XUBError (*)(XUBContainer, XUBContainer, std::uintptr_t, XUBContainer*,
                                          XUBContainer*, XUBContainer*, XUBContainer*,
                                          XUBContainer*);
/// Its `ConvertEPSPaint`: (segment, source, options, port, paint, colour space, function).
using ConvertEPSPaintProc = XUBError (*)(XUBContainer, XUBContainer, std::uintptr_t, XUBContainer*,
                                         XUBContainer*, XUBContainer*, XUBContainer*);

/// The optional results every conversion gives, in their order.
struct CommonResults {
    XUBContainer paint = nullptr;
    XUBContainer colorSpace = nullptr;
    XUBContainer function = nullptr;

    void FillInto(CHOVPaint* p, CHOVColorSpace* c, CHOVFunction* f) const {
        Fill(p, paint);
        Fill(c, colorSpace);
        Fill(f, function);
    }
};

} // namespace

XUBProc* KQLineSegmentClassTable(xub::XUBContainer segment) {
    return ClassProcTableCacheFindOrThrow(KQLineSegmentTerminate::List(), segment,
                                          &LoadCKQLineSegmentProcs);
}

XUBProc* KQColorConvSegmentClassTable(xub::XUBContainer segment) {
    return ClassProcTableCacheFindOrThrow(KQColorConvSegmentTerminate::List(), segment,
                                          &LoadCKQColorConvSegmentProcs);
}

const const_ZELDictionaryTraits::proctable_type*
ConstZELDictionaryClassTable(xub::XUBContainer dictionary) {
    const auto* table = ConstZELDictionaryTables().FindTable(dictionary);
    if (table == nullptr) {
        ThrowInvalidContainer();
    }
    return table;
}

void CKQLineSegment::AdoptSegment(xub::XUBContainer raw) {
    segmentProcs = nullptr;
    if (raw == nullptr) {
        throw TMLException("null KQLineSegment passed to CKQLineSegment constructor");
    }
    // Holds the caller's reference until the table is found, so that a failed lookup gives it
    // back.
    CKQSegmentRef holder(raw, true);
    segmentProcs = KQLineSegmentClassTable(raw);
    segment.swap(holder);
}

void CKQLineSegment::AdoptNewSegment(xub::XUBContainer raw) {
    AdoptSegment(raw);
    ref = CHOVPortRef(raw);
    CHOVPort::Bind();
}

CKQLineSegment::CKQLineSegment(xub::XUBContainer raw) {
    AdoptNewSegment(raw);
}

CKQLineSegment::CKQLineSegment(CKQExternalLineSegmentImpl* client) {
    AdoptNewSegment(NewExternalKQLineSegment(client));
}

CKQLineSegment::CKQLineSegment(CKQExternalLineSegmentImpl* client, OwnClient) {
    ClientObjectOwner<CKQExternalLineSegmentImpl> owner(client);
    AdoptNewSegment(NewExternalKQLineSegment(owner));
}

CKQLineSegment::CKQLineSegment(CKQExternalColorConvSegmentImpl* client) {
    AdoptNewSegment(NewExternalKQColorConvSegment(client));
}

CKQLineSegment::CKQLineSegment(CKQExternalColorConvSegmentImpl* client, OwnClient) {
    ClientObjectOwner<CKQExternalColorConvSegmentImpl> owner(client);
    AdoptNewSegment(NewExternalKQColorConvSegment(owner));
}

CKQLineSegment CKQLineSegment::Wrap(xub::XUBContainer raw) {
    // Both parts give a reference back when the handle goes, so a lent segment needs two of
    // them: this one, which the adopting constructor takes over for the segment part (and
    // gives back when it fails), and the port part's own.
    if (!CKQSegmentRef::AddRef(raw)) {
        ThrowInvalidContainer();
    }
    return CKQLineSegment(raw);
}

void CKQLineSegment::Bind() {
    if (segment.get() == nullptr) {
        throw TMLException("null container passed to CKQLineSegment");
    }
    segmentProcs = KQLineSegmentClassTable(segment.get());
}

CHOVPaint CKQLineSegment::GetColorServer() const {
    return LentServer(*this, idx::kGetColorServer);
}

CHOVPaint CKQLineSegment::GetAlphaServer() const {
    return LentServer(*this, idx::kGetAlphaServer);
}

std::int32_t CKQLineSegment::GetOverPrint() const {
    std::int32_t overprint = 0;
    const XUBError error = SegmentProc<XUBError (*)(XUBContainer, std::int32_t*)>(
        segmentProcs, idx::kGetOverPrint)(Segment(), &overprint);
    if (error != nullptr) {
        binder::ErrorRelease(error);
        return 0;
    }
    return overprint;
}

xub::XUBContainer CKQLineSegment::HandOver() noexcept {
    // Both parts give their reference up: handing over only the segment part and then
    // releasing the port part would destroy a segment nobody else holds before the pipeline
    // could take its own reference.
    XUBContainer raw = segment.detach();
    ref.detach();
    segmentProcs = nullptr;
    portProcs = nullptr;
    return raw;
}

CKQColorConvSegment::CKQColorConvSegment(xub::XUBContainer raw) : CKQLineSegment(raw) {
    colorConvProcs = KQColorConvSegmentClassTable(Segment());
}

void CKQColorConvSegment::Bind() {
    CKQLineSegment::Bind();
    colorConvProcs = KQColorConvSegmentClassTable(Segment());
}

void CKQColorConvSegment::ConvertComposite(const CHOVHandle& source, std::uintptr_t options,
                                           CHOVDisplayList& displayList, CHOVPaint* paint,
                                           CHOVColorSpace* colorSpace,
                                           CHOVFunction* function) const {
    XUBContainer list = nullptr;
    CommonResults results;
    ThrowIfError(SegmentProc<ConvertCompositeProc>(colorConvProcs, idx::kConvertComposite)(
        Segment(), source.get(), options, &list, &results.paint, &results.colorSpace,
        &results.function, nullptr));
    Fill(&displayList, list);
    results.FillInto(paint, colorSpace, function);
}

void CKQColorConvSegment::ConvertComposite(const CHOVHandle& source, std::uintptr_t options,
                                           CHOVGraphicGroup& graphic, CHOVPaint* paint,
                                           CHOVColorSpace* colorSpace,
                                           CHOVFunction* function) const {
    XUBContainer result = nullptr;
    CommonResults results;
    ThrowIfError(SegmentProc<ConvertCompositeProc>(colorConvProcs, idx::kConvertComposite)(
        Segment(), source.get(), options, nullptr, &results.paint, &results.colorSpace,
        &results.function, &result));
    // A graphic of another type than a group leaves the handle empty.
    Fill(&graphic, result);
    results.FillInto(paint, colorSpace, function);
}

void CKQColorConvSegment::ConvertEPSPaint(const CHOVHandle& source, std::uintptr_t options,
                                          CHOVDisplayListPort* port, CHOVPaint* paint,
                                          CHOVColorSpace* colorSpace,
                                          CHOVFunction* function) const {
    XUBContainer portResult = nullptr;
    CommonResults results;
    ThrowIfError(SegmentProc<ConvertEPSPaintProc>(colorConvProcs, idx::kConvertEPSPaint)(
        Segment(), source.get(), options, &portResult, &results.paint, &results.colorSpace,
        &results.function));
    if (port != nullptr) {
        // The port handle's constructor refuses null: a null port empties the handle.
        *port = portResult != nullptr ? CHOVDisplayListPort(portResult) : CHOVDisplayListPort();
    }
    results.FillInto(paint, colorSpace, function);
}

} // namespace XUB_T_MT
