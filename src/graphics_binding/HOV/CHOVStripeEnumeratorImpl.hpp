#pragma once

// Stroke-stripe enumeration: a client object of this library receives the stripes of a stroke
// through seven entry points that the graphics manager calls from a callback record.

#include <cstdint>

#include "graphics_binding/HOV/CHOVVirtualImageIterator.hpp"
#include "graphics_binding/XUB/TXUBContainerBase.hpp"

namespace XUB_T_MT {

/// Constant dictionaries, wrapped with the constant-dictionary table of their implementation.
struct ConstZELDictionaryContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};
using CConstZELDictionary = TXUBContainerBase<ConstZELDictionaryContainer>;

/// The client of a stripe enumeration; the meaning of its operations is the engine's. Each
/// returned proxy's container is handed to the engine.
class CHOVStripeEnumeratorImpl {
public:
    virtual ~CHOVStripeEnumeratorImpl();
    virtual bool Operation1(const CHOVVirtualImageImage& image) = 0;
    virtual bool Operation2(std::int32_t value) = 0;
    virtual CHOVVirtualImageObject Operation3() = 0;
    virtual CHOVVirtualImageObject Operation4(std::int32_t value) = 0;
    virtual CHOVVirtualImageObject Operation5(std::int32_t value,
                                              const CHOVVirtualImageObject& paint) = 0;
    virtual std::int32_t Operation6(const CConstZELDictionary& dictionary, std::int32_t a,
                                    std::int32_t b, CHOVVirtualImageObject& first,
                                    CHOVVirtualImageObject& second) = 0;
    virtual CHOVVirtualImageObject Operation7() = 0;
};

/// The callback record handed to the engine: 160 bytes, zero but for seven entry points at
/// byte offsets 32 to 80 (offset 24 + 8k for operation k).
struct StripeCallbackRecord {
    unsigned char bytes[160];
};
StripeCallbackRecord MakeStripeCallbackRecord() noexcept;

/// Enumerates the stripes of the stroke parameters `strokeParameters` into `client` (the
/// stroke-parameter interface's `EnumerateStripes`); an error result is thrown, a missing
/// interface throws "Missing Interface".
void EnumerateStripes(xub::XUBContainer strokeParameters, CHOVStripeEnumeratorImpl* client);

} // namespace XUB_T_MT
