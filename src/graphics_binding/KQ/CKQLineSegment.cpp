#include "graphics_binding/KQ/CKQLineSegment.hpp"

#include "graphics_binding/KQ/KQContainerMethods.hpp"
#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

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

CKQLineSegment::CKQLineSegment(xub::XUBContainer raw) {
    AdoptSegment(raw);
    ref = CHOVPortRef(raw);
    CHOVPort::Bind();
}

void CKQLineSegment::Bind() {
    if (segment.get() == nullptr) {
        throw TMLException("null container passed to CKQLineSegment");
    }
    segmentProcs = KQLineSegmentClassTable(segment.get());
}

CKQColorConvSegment::CKQColorConvSegment(xub::XUBContainer raw) : CKQLineSegment(raw) {
    colorConvProcs = KQColorConvSegmentClassTable(Segment());
}

void CKQColorConvSegment::Bind() {
    CKQLineSegment::Bind();
    colorConvProcs = KQColorConvSegmentClassTable(Segment());
}

} // namespace XUB_T_MT
