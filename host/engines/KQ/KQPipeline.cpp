// The stand-in colour pipeline's "NewKQLineSegmentInterface" and the live segments it makes:
// basic segments that answer for themselves and external segments that call back into their
// client through the records they keep.

#include "engines/KQ/KQPipeline.hpp"

#include <atomic>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engines/EnginesCatalogue.hpp"
#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/XUB/Binder.hpp"
#include "engines/XUB/BinderState.hpp"

ENGINE_TYPED_FILE

namespace engines::kq_pipeline {

constinit const ObjectKind kBasicLineSegment{"KQBasicLineSegment"};
constinit const ObjectKind kBasicColorConvSegment{"KQBasicColorConvSegment"};
constinit const ObjectKind kExternalLineSegment{"KQExternalLineSegment"};
constinit const ObjectKind kExternalColorConvSegment{"KQExternalColorConvSegment"};

namespace {

using C = xub::XUBContainer;
using CP = xub::XUBContainer*;
using E = xub::XUBError;
using IP = std::int32_t*;
using U = std::uintptr_t;

std::atomic<int> gMade{0};
std::atomic<int> gDestroyed{0};

/// A procedure of the pipeline's own, `Body`, published like a typed default: a call through
/// another type than its own is refused and reported, a call is recorded with its inputs and
/// its outputs are cleared before `Body` answers.
template <auto Body>
struct Own;
template <class R, class... A, R (*Body)(A...)>
struct Own<Body> {
    static R Call(A... args) {
        const auto self = reinterpret_cast<xub::XUBProc>(&Call);
        if (!detail::CheckCallType(self, typeid(R(*)(A...)))) {
            return R();
        }
        std::vector<std::uint64_t> words;
        std::vector<double> reals;
        (detail::Note(words, reals, args), ...);
        detail::LogCall(self, std::move(words), std::move(reals));
        (detail::Clear(args), ...);
        return Body(args...);
    }
};

template <auto Body>
TypedProcedure OwnProcedure(const char* interfaceName, const char* method) {
    return {interfaceName, method, reinterpret_cast<xub::XUBProc>(&Own<Body>::Call),
            &typeid(decltype(Body))};
}

// --- external segments -------------------------------------------------------------------------

bool IsExternal(C segment) {
    return detail::IsOfKind(segment, kExternalLineSegment) ||
           detail::IsOfKind(segment, kExternalColorConvSegment);
}

/// The binder's destroy callback of an external segment: the client object goes through the
/// destroy entry of the record that owns it, then the segment's own references.
void DestroyExternal(void* data) {
    auto* s = static_cast<ExternalSegment*>(data);
    if (s->colorConv) {
        reinterpret_cast<::kq::ColorConvEntry<0>>(s->colorConvRecord.entries[0])(s->client);
    } else {
        reinterpret_cast<::kq::LineEntry<0>>(s->line.entries[0])(s->client);
    }
    ++gDestroyed;
    binder::ReleaseContainer(s->base);
    binder::ReleaseContainer(s->container);
    delete s;
}

/// A new external segment over `s` (which it owns from now on), with one reference for the
/// caller; the containers it was given are held while it lives.
C MakeExternal(ExternalSegment* s, const ObjectKind& kind) {
    binder::AddRefContainer(s->base);
    binder::AddRefContainer(s->container);
    ++gMade;
    binder::detail::Lock lock(binder::detail::S().mutex);
    return binder::detail::MakeContainerLocked(kind.signature, s, &DestroyExternal);
}

C NewExternalLine(void* client, C base, const ::kq::LineSegmentRecord* record) {
    if (client == nullptr || record == nullptr || record->size != ::kq::kLineSegmentRecordSize) {
        return nullptr;
    }
    auto* s = new ExternalSegment();
    s->client = client;
    s->base = base;
    s->line = *record;
    return MakeExternal(s, kExternalLineSegment);
}

C NewExternalColorConv(void* client, C container, std::uint64_t value, std::int32_t first,
                       std::int32_t second, const ::kq::LineSegmentRecord* line,
                       const ::kq::ColorConvSegmentRecord* colorConv) {
    if (client == nullptr || line == nullptr || colorConv == nullptr ||
        line->size != ::kq::kLineSegmentRecordSize ||
        colorConv->size != ::kq::kColorConvSegmentRecordSize) {
        return nullptr;
    }
    auto* s = new ExternalSegment();
    s->client = client;
    s->container = container;
    s->value = value;
    s->first = first;
    s->second = second;
    s->colorConv = true;
    s->line = *line;
    s->colorConvRecord = *colorConv;
    return MakeExternal(s, kExternalColorConvSegment);
}

// An external segment's overprint setting and servers are its client's entries 6 to 8.
E ExternalOverPrint(C segment, IP overprint) {
    if (IsExternal(segment)) {
        CallLineEntry<6>(segment, overprint);
    }
    return nullptr;
}
E ExternalColorServer(C segment, CP server) {
    if (IsExternal(segment)) {
        CallLineEntry<7>(segment, server);
    }
    return nullptr;
}
E ExternalAlphaServer(C segment, CP server) {
    if (IsExternal(segment)) {
        CallLineEntry<8>(segment, server);
    }
    return nullptr;
}

// --- what every segment answers itself --------------------------------------------------------

void Lend(C segment, CP out, const char* key, const ObjectKind& kind) {
    if (out != nullptr) {
        *out = LentObject(segment, key, kind);
    }
}

E BasicOverPrint(C, IP overprint) {
    *overprint = 1;
    return nullptr;
}
E BasicColorServer(C segment, CP server) {
    Lend(segment, server, "colour server", detail::kHOVObject);
    return nullptr;
}
E BasicAlphaServer(C segment, CP server) {
    Lend(segment, server, "alpha server", detail::kHOVObject);
    return nullptr;
}

E ConvertComposite(C segment, C source, U, CP displayList, CP paint, CP colorSpace, CP function,
                   CP graphic) {
    Lend(segment, displayList, "composite display list", detail::kHOVObject);
    Lend(segment, paint, "composite paint", detail::kHOVObject);
    Lend(segment, colorSpace, "composite colour space", detail::kHOVObject);
    Lend(segment, function, "composite function", detail::kHOVObject);
    if (detail::IsOfKind(source, detail::kHOVGraphicGroup)) {
        Lend(segment, graphic, "composite group", detail::kHOVGraphicGroup);
    } else {
        Lend(segment, graphic, "composite graphic", detail::kHOVObject);
    }
    return nullptr;
}

E ConvertEPSPaint(C segment, C, U, CP port, CP paint, CP colorSpace, CP function) {
    Lend(segment, port, "EPS port", detail::kHOVPortObject);
    Lend(segment, paint, "EPS paint", detail::kHOVObject);
    Lend(segment, colorSpace, "EPS colour space", detail::kHOVObject);
    Lend(segment, function, "EPS function", detail::kHOVObject);
    return nullptr;
}

// --- class procedures -------------------------------------------------------------------------

const TypedProcedure kClassProcedures[] = {
    OwnProcedure<&BasicOverPrint>("KQBasicLineSegment", "GetOverPrint"),
    OwnProcedure<&BasicColorServer>("KQBasicLineSegment", "GetColorServer"),
    OwnProcedure<&BasicAlphaServer>("KQBasicLineSegment", "GetAlphaServer"),
    OwnProcedure<&ExternalOverPrint>("KQExternalLineSegment", "GetOverPrint"),
    OwnProcedure<&ExternalColorServer>("KQExternalLineSegment", "GetColorServer"),
    OwnProcedure<&ExternalAlphaServer>("KQExternalLineSegment", "GetAlphaServer"),
    OwnProcedure<&ConvertComposite>("KQColorConvSegment", "ConvertComposite"),
    OwnProcedure<&ConvertEPSPaint>("KQColorConvSegment", "ConvertEPSPaint"),
    ENGINE_TYPED("KQSegment", "unused class method", ConventionSignature, Neutral),
};

/// The class procedure `method` of the typed ones whose class is `owner`, else the neutral one.
xub::XUBProc ClassProcedure(const char* owner, const char* method) {
    for (const TypedProcedure& t : kClassProcedures) {
        if (std::strcmp(t.interfaceName, owner) == 0 && std::strcmp(t.method, method) == 0) {
            return t.address;
        }
    }
    return std::end(kClassProcedures)[-1].address;
}

/// The methods of a container class, answered by the typed procedures of `owners` (the first
/// that has one) and neutrally otherwise.
std::vector<ObjectMethod> Methods(const detail::ClassMethod* methods, std::size_t count,
                                  std::initializer_list<const char*> owners) {
    std::vector<ObjectMethod> result;
    for (std::size_t i = 0; i < count; ++i) {
        xub::XUBProc address = std::end(kClassProcedures)[-1].address;
        for (const char* owner : owners) {
            const xub::XUBProc own = ClassProcedure(owner, methods[i].method);
            if (own != address) {
                address = own;
                break;
            }
        }
        result.push_back({methods[i].method, methods[i].procedure, address});
    }
    return result;
}

template <class... L>
std::vector<ObjectMethod> Join(L... lists) {
    std::vector<ObjectMethod> result;
    (result.insert(result.end(), lists.begin(), lists.end()), ...);
    return result;
}

} // namespace

const ExternalSegment* FindExternal(xub::XUBContainer segment) {
    if (!IsExternal(segment)) {
        return nullptr;
    }
    binder::detail::ContainerState* state = binder::detail::StateOf(segment);
    return state != nullptr ? static_cast<const ExternalSegment*>(state->client) : nullptr;
}

int ExternalSegmentsMade() {
    return gMade;
}

int ClientObjectsDestroyed() {
    return gDestroyed;
}

} // namespace engines::kq_pipeline

namespace engines::detail {

namespace pipeline = kq_pipeline;

const TypedProcedure kKQTyped[] = {
    pipeline::OwnProcedure<&pipeline::NewExternalLine>("NewKQLineSegmentInterface",
                                                       "NewExternalKQLineSegment"),
    pipeline::OwnProcedure<&pipeline::NewExternalColorConv>("NewKQLineSegmentInterface",
                                                            "NewExternalKQColorConvSegment"),
    ENGINE_TYPED("NewKQLineSegmentInterface", "NewBasicKQLineSegment",
                 ::kq::NewBasicKQLineSegmentProc, Creates<pipeline::kBasicLineSegment>),
    ENGINE_TYPED("NewKQLineSegmentInterface", "NewBasicKQColorConvSegment",
                 ::kq::NewBasicKQColorConvSegmentProc, Creates<pipeline::kBasicColorConvSegment>),
};
const std::size_t kKQTypedCount = sizeof(kKQTyped) / sizeof(kKQTyped[0]);

void DefineKQObjectKinds() {
    for (const TypedProcedure& t : pipeline::kClassProcedures) {
        NameProcedure(t.address, std::string(t.interfaceName) + "." + t.method);
    }
    const auto port = pipeline::Methods(kHOVPortClass, kHOVPortClassCount, {});
    const auto colorConv = pipeline::Methods(kKQColorConvSegmentClass,
                                             kKQColorConvSegmentClassCount, {"KQColorConvSegment"});
    const auto basic =
        pipeline::Join(port, pipeline::Methods(kKQLineSegmentClass, kKQLineSegmentClassCount,
                                               {"KQBasicLineSegment"}));
    const auto external =
        pipeline::Join(port, pipeline::Methods(kKQLineSegmentClass, kKQLineSegmentClassCount,
                                               {"KQExternalLineSegment"}));
    DefineObjectKind(pipeline::kBasicLineSegment, basic);
    DefineObjectKind(pipeline::kBasicColorConvSegment, pipeline::Join(basic, colorConv));
    DefineObjectKind(pipeline::kExternalLineSegment, external);
    DefineObjectKind(pipeline::kExternalColorConvSegment, pipeline::Join(external, colorConv));
}

} // namespace engines::detail
