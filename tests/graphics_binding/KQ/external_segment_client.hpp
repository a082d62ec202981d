#pragma once

// A client object of external segments for the tests: every operation writes one line to
// `gClientLog` ("slot: arguments", a handle given as the references its container has during the
// call) or, while `gClientThrows` says so, throws instead. Its returned handles are the ones the
// test puts in its fields. Destroyed clients are counted in `gClientsDestroyed`.

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/KQ/CKQExternalColorConvSegmentImpl.hpp"

namespace gfx_test {

enum class Throws { Nothing, StdException, Integer };

inline std::vector<std::string> gClientLog;
inline Throws gClientThrows = Throws::Nothing;
inline int gClientsDestroyed = 0;

/// References of a handle's container, as the client logs it.
template <class Handle>
int RefsOf(const Handle& handle) {
    return engines::binder::ContainerReferences(handle.get());
}

inline void Write(std::ostringstream& out, bool value) {
    out << ' ' << (value ? 'T' : 'F');
}
inline void Write(std::ostringstream& out, float value) {
    out << ' ' << value;
}
template <class T>
void Write(std::ostringstream& out, T* value) {
    out << ' ' << (value == nullptr ? "null" : "pointer");
}
template <class T>
void Write(std::ostringstream& out, T value) {
    out << ' ' << static_cast<std::int64_t>(value);
}

/// The line a client writes for operation `slot` with `args`.
template <class... A>
std::string ClientLine(int slot, A... args) {
    std::ostringstream out;
    out << slot << ':';
    (Write(out, args), ...);
    return out.str();
}

class TestClient : public XUB_T_MT::CKQExternalColorConvSegmentImpl {
public:
    using CKQExternalColorConvSegmentImpl::CKQExternalColorConvSegmentImpl;
    explicit TestClient(const XUB_T_MT::CKQLineSegment& base)
        : CKQExternalColorConvSegmentImpl(base, {}, 0, 0, 0) {}
    ~TestClient() override { ++gClientsDestroyed; }

    template <class... A>
    static void Log(int slot, A... args) {
        switch (gClientThrows) {
        case Throws::StdException:
            throw std::runtime_error("client failed");
        case Throws::Integer:
            throw 3;
        case Throws::Nothing:
            break;
        }
        gClientLog.push_back(ClientLine(slot, args...));
    }

    using U = std::uintptr_t;
    using Segment = XUB_T_MT::CKQLineSegment;
    using Paint = XUB_T_MT::CHOVPaint;
    using ColorSpace = XUB_T_MT::CHOVColorSpace;

    /// Gives `clone` away: the client keeps no handle of it.
    Segment Clone() override {
        Log(1);
        Segment given = clone;
        clone = Segment();
        return given;
    }
    void SetNextSegment(const Segment& next) override { Log(2, RefsOf(next)); }
    bool OverridesMethod(std::int32_t method) override {
        Log(3, method);
        return true;
    }
    Segment GetNextSegmentForMethod(std::int32_t method) override {
        Log(4, method);
        return next;
    }
    void Initialize(const Segment& segment, const XUB_T_MT::CKQLineSegmentList& list,
                    const XUB_T_MT::CKQLineMgr& manager, const XUB_T_MT::CHOVPort& port) override {
        Log(5, RefsOf(segment), RefsOf(list), RefsOf(manager), RefsOf(port));
    }

#define TEST_CLIENT_WORDS(slot)                                                                    \
    void Operation##slot(U a, U b) override {                                                      \
        Log(slot, a, b);                                                                           \
    }
    TEST_CLIENT_WORDS(6)
    TEST_CLIENT_WORDS(7)
    TEST_CLIENT_WORDS(8)
    TEST_CLIENT_WORDS(9)
    void Operation10(U a, U b, U c, float x, float y, float z) override {
        Log(10, a, b, c, x, y, z);
    }
    void Operation11(U a, U b, U c, float x) override {
        Log(11, a, b, c, x);
    }
    TEST_CLIENT_WORDS(12)
    void Operation13(U a, U b, U c, float x) override {
        Log(13, a, b, c, x);
    }
    TEST_CLIENT_WORDS(14)
    TEST_CLIENT_WORDS(15)
    TEST_CLIENT_WORDS(16)
    void Operation17(U a, U b, bool f, bool g) override {
        Log(17, a, b, f, g);
    }
    TEST_CLIENT_WORDS(18)
    void Operation19(U a, bool f) override {
        Log(19, a, f);
    }
    void Operation20(const Paint& paint, bool f, std::uint64_t v) override {
        Log(20, RefsOf(paint), f, v);
    }
    TEST_CLIENT_WORDS(21)
    void Operation22(bool f, U a) override {
        Log(22, f, a);
    }
    TEST_CLIENT_WORDS(23)
    TEST_CLIENT_WORDS(24)
    TEST_CLIENT_WORDS(25)
    TEST_CLIENT_WORDS(26)
    TEST_CLIENT_WORDS(27)
    TEST_CLIENT_WORDS(28)
    TEST_CLIENT_WORDS(29)
    TEST_CLIENT_WORDS(30)
    TEST_CLIENT_WORDS(31)
    TEST_CLIENT_WORDS(32)
    TEST_CLIENT_WORDS(33)
    TEST_CLIENT_WORDS(34)
    TEST_CLIENT_WORDS(35)
    TEST_CLIENT_WORDS(36)
    void Operation37(bool f, U a) override {
        Log(37, f, a);
    }
    void Operation38(const Paint& paint, bool f, std::uint64_t v) override {
        Log(38, RefsOf(paint), f, v);
    }
    TEST_CLIENT_WORDS(39)
    TEST_CLIENT_WORDS(40)
    TEST_CLIENT_WORDS(41)
    TEST_CLIENT_WORDS(42)
    TEST_CLIENT_WORDS(43)
    TEST_CLIENT_WORDS(44)
    TEST_CLIENT_WORDS(45)
    TEST_CLIENT_WORDS(46)
    TEST_CLIENT_WORDS(47)
    TEST_CLIENT_WORDS(48)
    TEST_CLIENT_WORDS(49)
    TEST_CLIENT_WORDS(50)
    TEST_CLIENT_WORDS(51)
    void Operation52(const XUB_T_MT::CConstZELDictionary& dictionary) override {
        Log(52, engines::binder::ContainerReferences(dictionary.Container()));
    }
    XUB_T_MT::CHOVHandle Operation53() override {
        Log(53);
        return borrowed;
    }
    void Operation54(bool f, U a) override {
        Log(54, f, a);
    }
    TEST_CLIENT_WORDS(55)
#undef TEST_CLIENT_WORDS

    Paint Operation56(const Paint& paint, bool v, bool f, void* data) override {
        Log(56, RefsOf(paint), v, f, data);
        return paintResult;
    }
    Paint Operation57(const Paint& paint, bool f, bool* answer) override {
        Log(57, RefsOf(paint), f, answer);
        if (answer != nullptr) {
            *answer = true;
        }
        return paintResult;
    }
    ColorSpace Operation58(const ColorSpace& space, bool f, bool* answer) override {
        Log(58, RefsOf(space), f, answer);
        if (answer != nullptr) {
            *answer = true;
        }
        return colorSpaceResult;
    }
    bool Operation59(const ColorSpace& space) override {
        Log(59, RefsOf(space));
        return true;
    }
    void Operation60(const ColorSpace& from, const ColorSpace& to, std::int32_t a, void* p,
                     std::int32_t b, void* q, std::int32_t c, void* r) override {
        Log(60, RefsOf(from), RefsOf(to), a, p, b, q, c, r);
    }
    void Operation61(const ColorSpace& from, const ColorSpace& to, U a, U b, U c) override {
        Log(61, RefsOf(from), RefsOf(to), a, b, c);
    }
    bool Operation62() override {
        Log(62);
        return true;
    }
    bool Operation63() override {
        Log(63);
        return false;
    }
    bool Operation64(const Paint& paint) override {
        Log(64, RefsOf(paint));
        return true;
    }
    bool Operation65() override {
        Log(65);
        return true;
    }

    /// What the operations that give back a handle give back.
    Segment clone;
    Segment next;
    XUB_T_MT::CHOVHandle borrowed;
    Paint paintResult;
    ColorSpace colorSpaceResult;
};

} // namespace gfx_test
