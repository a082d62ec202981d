/*
 * Unpacks engine calls that give several results at once. Each getter collects the raw results in
 * locals preset to null or zero, and writes to the caller's handles and records after the checked
 * call has returned. The locals are borrowed pointers; wrapping them in handles is what gives the
 * caller references of its own.
 */
#include "graphics_binding/HOV/HOVResults.hpp"

namespace XUB_T_MT {
namespace {

using C = xub::XUBContainer;
using E = xub::XUBError;
using W = std::uint32_t;

/// A lent stream, or a new memory stream in place of a missing one.
CXUBPositionableStream StreamOf(C stream) {
    // Called for both record getters, so a null stream from the engine never reaches a record as
    // null.
    return stream != nullptr ? CXUBPositionableStream(stream) : CXUBPositionableStream();
}

} // namespace

void Assign(CXUBStreamRecord& target, const CXUBStreamRecord& source) {
    target.values[0] = source.values[0];
    target.values[1] = source.values[1];
    target.stream = source.stream;
}

void Assign(CXUBStreamRecord4& target, const CXUBStreamRecord4& source) {
    for (int i = 0; i < 4; ++i) {
        target.values[i] = source.values[i];
    }
    target.stream = source.stream;
}

bool GetTwoFunctions(C object, const XUBProc* table, CHOVFunction& first, CHOVFunction& second) {
    C a = nullptr;
    C b = nullptr;
    std::int32_t flag = 0;
    // The flag crosses as a 32-bit integer and is compared with zero, so 2 counts as true just as
    // 1 does.
    CallChecked<E (*)(C, C*, C*, std::int32_t*)>(table, result_procs::kTwoFunctions, object, &a, &b,
                                                 &flag);
    first = CHOVFunction(a);
    second = CHOVFunction(b);
    return flag != 0;
}

void GetHalftones(C object, const XUBProc* table, CHOVHalftone& halftone, CHOVHalftoneList& list) {
    C h = nullptr;
    C l = nullptr;
    CallChecked<E (*)(C, C*, C*)>(table, result_procs::kHalftones, object, &h, &l);
    halftone = CHOVHalftone(h);
    list = CHOVHalftoneList(l);
}

void GetStream(C object, const XUBProc* table, std::size_t slot, CXUBStreamRecord& record,
               CHOVFunction& function) {
    C stream = nullptr;
    W values[2] = {0, 0};
    C f = nullptr;
    // One signature serves both slots, 4 and 5; any other slot would be called with the wrong
    // argument list.
    CallChecked<E (*)(C, C*, W*, W*, C*)>(table, slot, object, &stream, &values[0], &values[1], &f);
    record.values[0] = values[0];
    record.values[1] = values[1];
    record.stream = StreamOf(stream);
    function = CHOVFunction(f);
}

void GetStream4(C object, const XUBProc* table, CXUBStreamRecord4& record, CHOVFunction& function) {
    C stream = nullptr;
    W values[4] = {0, 0, 0, 0};
    C f = nullptr;
    CallChecked<E (*)(C, C*, W*, W*, W*, W*, C*)>(table, result_procs::kStream4, object, &stream,
                                                  &values[0], &values[1], &values[2], &values[3],
                                                  &f);
    for (int i = 0; i < 4; ++i) {
        record.values[i] = values[i];
    }
    record.stream = StreamOf(stream);
    function = CHOVFunction(f);
}

} // namespace XUB_T_MT
