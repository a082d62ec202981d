#pragma once

// External colour-conversion segments: a line segment answered by a client object of this
// library (see CKQExternalLineSegmentImpl.hpp) whose client also answers the conversion
// operations of the colour-conversion callback record.

#include <cstdint>

#include "engines/KQ/KQSegmentRecords.hpp"
#include "graphics_binding/HOV/HOVColorSpace.hpp"
#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"

namespace XUB_T_MT {

/// The client object of an external colour-conversion segment: the line operations, then the
/// conversion operations in slot order. The operations a subclass does not override answer
/// no or an empty handle. The pipeline container, value and arguments are handed to the
/// pipeline when the segment is made; what they mean is the pipeline's.
class CKQExternalColorConvSegmentImpl : public CKQExternalLineSegmentImpl {
public:
    CKQExternalColorConvSegmentImpl() noexcept = default;
    /// A client over `base` with the pipeline's container (a reference of the client's own),
    /// value and arguments.
    CKQExternalColorConvSegmentImpl(const CKQLineSegment& base, const CHOVHandle& container,
                                    std::uint64_t value, std::int32_t first, std::int32_t second)
        : CKQExternalLineSegmentImpl(base), pipelineContainer(container), pipelineValue(value),
          pipelineFirst(first), pipelineSecond(second) {}
    ~CKQExternalColorConvSegmentImpl() override;

    /// A converted paint (handed to the pipeline) of `paint` with two flags and the
    /// pipeline's data.
    virtual CHOVPaint Operation56(const CHOVPaint&, bool, bool, void*) { return {}; }
    /// A converted paint or colour space; `answer`, when the pipeline asks for it (not null),
    /// receives a flag.
    virtual CHOVPaint Operation57(const CHOVPaint&, bool, bool*) { return {}; }
    virtual CHOVColorSpace Operation58(const CHOVColorSpace&, bool, bool*) { return {}; }
    /// A flag about a colour space.
    virtual bool Operation59(const CHOVColorSpace&) { return false; }
    /// Operations between two colour spaces with the pipeline's further arguments.
    virtual void Operation60(const CHOVColorSpace&, const CHOVColorSpace&, std::int32_t, void*,
                             std::int32_t, void*, std::int32_t, void*) {}
    virtual void Operation61(const CHOVColorSpace&, const CHOVColorSpace&, std::uintptr_t,
                             std::uintptr_t, std::uintptr_t) {}
    /// Flags of the segment, and one about a paint.
    virtual bool Operation62() { return false; }
    virtual bool Operation63() { return false; }
    virtual bool Operation64(const CHOVPaint&) { return false; }
    virtual bool Operation65() { return false; }

    CHOVHandle pipelineContainer;
    std::uint64_t pipelineValue = 0;
    std::int32_t pipelineFirst = 0;
    std::int32_t pipelineSecond = 0;
};

/// The colour-conversion record of external segments: its size, then the 11 entries.
kq::ColorConvSegmentRecord MakeColorConvSegmentRecord() noexcept;

/// A new external colour-conversion segment answered by `client`, made by the pipeline from
/// (client, its pipeline container, value and arguments, the line-segment record, the
/// colour-conversion record), with one reference for the caller; ownership as for
/// `NewExternalKQLineSegment`.
xub::XUBContainer NewExternalKQColorConvSegment(CKQExternalColorConvSegmentImpl* client);
xub::XUBContainer
NewExternalKQColorConvSegment(ClientObjectOwner<CKQExternalColorConvSegmentImpl>& client);

} // namespace XUB_T_MT
