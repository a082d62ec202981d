#pragma once

// Further objects of the graphics manager: halftones and their lists, graphic groups' factory,
// stripe lists and stroke parameters, virtual-image tiles, and the wrappers that only hold an
// object with its instance table (images, OPI objects, paints, display lists).

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

class CHOVStripeEnumeratorImpl;

// --- halftones -------------------------------------------------------------------------------

class CHOVNewHalftone : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewHalftoneType1(double frequency, double angle,
                                              const CHOVHandle& spot, bool accurate,
                                              const CHOVHandle& transfer, std::uintptr_t value);
    static xub::XUBContainer NewHalftoneType5(std::uintptr_t halftones, std::uintptr_t count);
    static xub::XUBContainer NewHalftoneType6(std::uintptr_t threshold, std::uintptr_t value);
    static xub::XUBContainer NewHalftoneType10(std::uintptr_t threshold, std::uintptr_t value);
    static xub::XUBContainer NewHalftoneType16(std::uintptr_t threshold, std::uintptr_t value);
};

/// The halftone list factory, with a one-time initialisation: the first success remembers the table
/// for good (no revalidation afterwards, even when the count moves); a failure throws
/// `TMLException` and is tried again.
class CHOVNewHalftoneList {
public:
    static bool Init();
    /// A new halftone list.
    static xub::XUBContainer NewHalftoneList();
    static XUBProc* sTable;
};

/// A halftone, a halftone list.
class CHOVHalftone : public THOVWrapper<HOVHalftoneInterface> {
public:
    CHOVHalftone() noexcept = default;
    /// A reference of `raw` when it is not null, then the table.
    explicit CHOVHalftone(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};
class CHOVHalftoneList : public THOVWrapper<HOVHalftoneListInterface> {
public:
    CHOVHalftoneList() noexcept = default;
    explicit CHOVHalftoneList(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};

// --- graphic groups ----------------------------------------------------------------------------

class CHOVNewGraphicGroup : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    /// Six values between a zero first and a zero last argument.
    static xub::XUBContainer NewGroup(std::uintptr_t a, std::int32_t b, std::uintptr_t c,
                                      std::uintptr_t d, std::uintptr_t e, std::uintptr_t f);
    /// Three values (the 32-bit one third), then five zeros.
    static xub::XUBContainer NewGroup(std::uintptr_t a, std::uintptr_t b, std::int32_t c);
    /// One value, six zeros and the handle's container last.
    static xub::XUBContainer NewGroup(std::uintptr_t a, const CHOVHandle& handle);
    static xub::XUBContainer NewFillAndStrokeGroup(const CHOVHandle& fill,
                                                   const CHOVHandle& stroke);
};

// --- stripes and stroke parameters
// ----------------------------------------------------------------

class CHOVNewStripeList : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewEmptyStripeList(std::int32_t kind);
    static xub::XUBContainer NewSingleStripeList(double start, double end, const CHOVHandle& paint);
};

class CHOVStripeList : public THOVWrapper<HOVStripeListInterface> {
public:
    CHOVStripeList() noexcept = default;
    CHOVStripeList(xub::XUBContainer raw, bool adopt) : THOVWrapper(raw, adopt) {}
    /// New lists, adopted (empty when the factory is unavailable).
    explicit CHOVStripeList(std::int32_t kind)
        : THOVWrapper(CHOVNewStripeList::NewEmptyStripeList(kind), true) {}
    CHOVStripeList(double start, double end, const CHOVHandle& paint)
        : THOVWrapper(CHOVNewStripeList::NewSingleStripeList(start, end, paint), true) {}
};

class CHOVNewStrokeParameter : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewStrokeParameters(double width, std::int32_t cap, std::int32_t join,
                                                 double miter);
    static xub::XUBContainer NewStrokeStripesAndParameters(const CHOVHandle& stripes, double width,
                                                           std::int32_t cap, std::int32_t join,
                                                           double miter);
};

class CHOVStrokeParameter : public THOVWrapper<HOVStrokeParameterInterface> {
public:
    CHOVStrokeParameter() noexcept = default;
    CHOVStrokeParameter(xub::XUBContainer raw, bool adopt) : THOVWrapper(raw, adopt) {}
    /// New parameters, adopted (empty when the factory is unavailable).
    CHOVStrokeParameter(double width, std::int32_t cap, std::int32_t join, double miter)
        : THOVWrapper(CHOVNewStrokeParameter::NewStrokeParameters(width, cap, join, miter), true) {}
    CHOVStrokeParameter(const CHOVHandle& stripes, double width, std::int32_t cap,
                        std::int32_t join, double miter)
        : THOVWrapper(CHOVNewStrokeParameter::NewStrokeStripesAndParameters(stripes, width, cap,
                                                                            join, miter),
                      true) {}

    /// Enumerates the stripes into `client` through the wrapper's table (its `EnumerateStripes`
    /// with the stripe callback record); an error result is thrown, a wrapper built without
    /// the table throws "Missing Interface".
    void EnumerateStripes(CHOVStripeEnumeratorImpl* client) const;
};

// --- virtual images ------------------------------------------------------------------------------

class CHOVNewVirtualImage : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    /// The procedure's own result, unconverted; 0 when the interface is unavailable.
    static std::uintptr_t NewVirtualImageTile(const CHOVHandle& image, std::uintptr_t a,
                                              std::uintptr_t b);
};

// --- holders of an object and its table -------------------------------------------------------

class CHOVImage : public THOVWrapper<HOVImageInterface> {
public:
    CHOVImage() noexcept = default;
    explicit CHOVImage(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};
class CHOVOPI : public THOVWrapper<HOVOPIInterface> {
public:
    CHOVOPI() noexcept = default;
    explicit CHOVOPI(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};
class CHOVPaint : public THOVWrapper<HOVPaintInterface> {
public:
    CHOVPaint() noexcept = default;
    explicit CHOVPaint(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};
class CHOVFunction : public THOVWrapper<HOVFunctionInterface> {
public:
    CHOVFunction() noexcept = default;
    explicit CHOVFunction(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};
class CHOVDisplayList : public THOVWrapper<HOVDisplayListInterface> {
public:
    CHOVDisplayList() noexcept = default;
    explicit CHOVDisplayList(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
};

} // namespace XUB_T_MT
