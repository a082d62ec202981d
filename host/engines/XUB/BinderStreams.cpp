// The stand-in binder's streams, data sinks, filters and progress objects: memory streams made
// by the binder, and containers that serve a client object through the callbacks it gave.

#include <algorithm>
#include <cstring>

#include "engines/XUB/BinderState.hpp"

// Implements streams and filters as containers, and progress objects as separately counted
// records. A call on a stream or filter first turns the handle into its ContainerState; memory
// streams then work on the bytes and position held there, while client streams and filters pass
// the call to a stored callback along with the client pointer. Filters form a chain through next,
// each holding a reference on its target. Errors are returned as new error objects, and null means
// success. StreamInterfaceEntries fills in the stream method tables before it returns the
// procedures to register.
struct xub::XUBProgressObject {
    int references = 1;
    void* client = nullptr;
    xub::XUBProgressUpdateCallback update = nullptr;
    xub::XUBDestroyCallback destroy = nullptr;
};

namespace engines::binder {
namespace detail {
namespace {

// Each signature is used twice, as the key under which DefineStreamImplementationsLocked stores
// the methods and as the text given to MakeContainerLocked. Sharing the constant keeps the two
// equal.
constexpr const char* kMemoryStream = "XUBPositionableMemoryStream";
constexpr const char* kClientSimple = "XUBClientSimpleStream";
constexpr const char* kClientRewindable = "XUBClientRewindableStream";
constexpr const char* kClientPositionable = "XUBClientPositionableStream";

// StateOf gives null for a handle that is not a live container, which is what lets every stream
// method below answer a stale handle with an error.
ContainerState* Live(xub::XUBStream s) {
    return StateOf(s);
}

// Makes a fresh error on each call, and its one reference passes to the caller of the stream
// method.
xub::XUBError InvalidStream() {
    return NewError("invalid stream", "XUB");
}

// --- memory stream ----------------------------------------------------------------------------

xub::XUBError MemRead(xub::XUBStream s, void* buffer, std::uint64_t size, std::uint64_t* count) {
    ContainerState* st = Live(s);
    if (st == nullptr) {
        return InvalidStream();
    }
    // Clamping the position to the size keeps this unsigned subtraction from wrapping round. With
    // 10 bytes and the position at 7, left is 3, so a request for 8 bytes reads 3 and moves the
    // position to 10.
    const std::uint64_t left =
        st->bytes.size() - std::min<std::uint64_t>(st->position, st->bytes.size());
    const std::uint64_t n = std::min(left, size);
    // An empty vector may have a null data pointer, so nothing is copied when there is nothing to
    // read. Reading at the end is not an error: the caller sees a count of 0 and a null result.
    if (n != 0) {
        std::memcpy(buffer, st->bytes.data() + st->position, n);
    }
    st->position += n;
    if (count != nullptr) {
        *count = n;
    }
    return nullptr;
}

// Writes over existing bytes from the current position and grows the stream only for the part that
// runs past the end. With 10 bytes and the position at 7, writing 5 resizes to 12, replaces the
// last 3 bytes, adds 2 and leaves the position at 12.
xub::XUBError MemWrite(xub::XUBStream s, const void* buffer, std::uint64_t size) {
    ContainerState* st = Live(s);
    if (st == nullptr) {
        return InvalidStream();
    }
    // The resize has to come before the copy, and the data pointer is fetched after it because
    // growing the vector may move its storage.
    if (st->bytes.size() < st->position + size) {
        st->bytes.resize(st->position + size);
    }
    if (size != 0) {
        std::memcpy(st->bytes.data() + st->position, buffer, size);
    }
    st->position += size;
    return nullptr;
}

// Declared ahead because MemCreate calls it before its definition.
xub::XUBStream NewMemoryStream(const std::vector<std::uint8_t>& bytes);

// Serves both the rewindable and the positionable create methods. The new stream gets its own copy
// of the bytes and starts at position 0 wherever this one stands, so later writes to either do not
// show in the other. A null result pointer is reported with the same error as a dead stream.
xub::XUBError MemCreate(xub::XUBStream s, xub::XUBStream* result) {
    ContainerState* st = Live(s);
    if (st == nullptr || result == nullptr) {
        return InvalidStream();
    }
    *result = NewMemoryStream(st->bytes);
    return nullptr;
}

// Only the position moves; the contents stay, so a following write replaces bytes from the start
// without shortening the stream.
xub::XUBError MemRewind(xub::XUBStream s) {
    ContainerState* st = Live(s);
    if (st == nullptr) {
        return InvalidStream();
    }
    st->position = 0;
    return nullptr;
}

// The value is a plain byte offset, which MemSeek accepts later because the stream's contents
// never shrink.
xub::XUBError MemMark(xub::XUBStream s, std::uint64_t* position) {
    ContainerState* st = Live(s);
    if (st == nullptr) {
        return InvalidStream();
    }
    if (position != nullptr) {
        *position = st->position;
    }
    return nullptr;
}

// The end itself is a valid target: with 10 bytes, 10 is accepted and the next write appends,
// while 11 is refused and the position stays where it was.
xub::XUBError MemSeek(xub::XUBStream s, std::uint64_t position) {
    ContainerState* st = Live(s);
    if (st == nullptr) {
        return InvalidStream();
    }
    if (position > st->bytes.size()) {
        return NewError("seek past the end", "XUB");
    }
    st->position = position;
    return nullptr;
}

// The stream serves no client object, so it is made with a null client and no destroy callback.
// The lock is taken here because MakeContainerLocked expects it to be held; the container's one
// reference goes to the caller.
xub::XUBStream NewMemoryStream(const std::vector<std::uint8_t>& bytes) {
    Lock lock(S().mutex);
    xub::XUBContainer c = MakeContainerLocked(kMemoryStream, nullptr, nullptr);
    c->state->bytes = bytes;
    return c;
}

// The new stream is empty, so it must be written and then rewound or sought back before a read
// returns anything.
xub::XUBError NewPositionableMemoryStreamProc(xub::XUBStream* result) {
    if (result == nullptr) {
        return InvalidStream();
    }
    *result = NewMemoryStream({});
    return nullptr;
}

// --- client streams ---------------------------------------------------------------------------

xub::XUBError ClientRead(xub::XUBStream s, void* buffer, std::uint64_t size, std::uint64_t* count) {
    ContainerState* st = Live(s);
    // The callback receives the client pointer, not the stream handle, and its error is returned
    // unchanged. A missing callback gives the same error as a dead stream, and this pattern holds
    // for all the client stream methods below.
    return st != nullptr && st->read != nullptr ? st->read(st->client, buffer, size, count)
                                                : InvalidStream();
}

xub::XUBError ClientWrite(xub::XUBStream s, const void* buffer, std::uint64_t size) {
    ContainerState* st = Live(s);
    return st != nullptr && st->write != nullptr ? st->write(st->client, buffer, size)
                                                 : InvalidStream();
}

// The client's callback fills in result itself; no container is made here, and the pointer is
// passed on unchecked by this function.
xub::XUBError ClientCreateRewindable(xub::XUBStream s, xub::XUBStream* result) {
    ContainerState* st = Live(s);
    return st != nullptr && st->createRewindable != nullptr
               ? st->createRewindable(st->client, result)
               : InvalidStream();
}

xub::XUBError ClientRewind(xub::XUBStream s) {
    ContainerState* st = Live(s);
    return st != nullptr && st->rewind != nullptr ? st->rewind(st->client) : InvalidStream();
}

// Uses its own callback, kept apart from createRewindable, so a client can return different kinds
// of stream from the two methods.
xub::XUBError ClientCreatePositionable(xub::XUBStream s, xub::XUBStream* result) {
    ContainerState* st = Live(s);
    return st != nullptr && st->createPositionable != nullptr
               ? st->createPositionable(st->client, result)
               : InvalidStream();
}

// The meaning of the position is the client's affair: the value is neither stored nor checked
// here, and ClientSeek hands it back in the same way.
xub::XUBError ClientMark(xub::XUBStream s, std::uint64_t* position) {
    ContainerState* st = Live(s);
    return st != nullptr && st->mark != nullptr ? st->mark(st->client, position) : InvalidStream();
}

xub::XUBError ClientSeek(xub::XUBStream s, std::uint64_t position) {
    ContainerState* st = Live(s);
    return st != nullptr && st->seek != nullptr ? st->seek(st->client, position) : InvalidStream();
}

// Writes through result at once, so each caller must have ruled out a null pointer first. The
// returned state belongs to the new container and is there for the caller to fill with callbacks.
ContainerState* NewClientContainer(xub::XUBStream* result, const char* signature, void* client,
                                   xub::XUBDestroyCallback destroy) {
    Lock lock(S().mutex);
    *result = MakeContainerLocked(signature, client, destroy);
    return (*result)->state;
}

// Leaves the rewind, create, mark and seek callbacks null, which matches the method table for this
// kind: it lists only Read and Write.
xub::XUBError NewClientSimpleStreamProc(xub::XUBStream* result, void* client,
                                        xub::XUBStreamReadCallback read,
                                        xub::XUBStreamWriteCallback write,
                                        xub::XUBDestroyCallback destroy) {
    if (result == nullptr) {
        return InvalidStream();
    }
    ContainerState* st = NewClientContainer(result, kClientSimple, client, destroy);
    st->read = read;
    st->write = write;
    return nullptr;
}

// The one create callback goes into createRewindable; createPositionable stays null, as this kind
// has no method that would use it.
xub::XUBError NewClientRewindableStreamProc(xub::XUBStream* result, void* client,
                                            xub::XUBStreamReadCallback read,
                                            xub::XUBStreamWriteCallback write,
                                            xub::XUBStreamCreateCallback create,
                                            xub::XUBStreamRewindCallback rewind,
                                            xub::XUBDestroyCallback destroy) {
    if (result == nullptr) {
        return InvalidStream();
    }
    ContainerState* st = NewClientContainer(result, kClientRewindable, client, destroy);
    st->read = read;
    st->write = write;
    st->createRewindable = create;
    st->rewind = rewind;
    return nullptr;
}

// The two create callbacks have the same type, so swapping them would compile without complaint;
// createRewindable comes before rewind and createPositionable before mark.
xub::XUBError NewClientPositionableStreamProc(
    xub::XUBStream* result, void* client, xub::XUBStreamReadCallback read,
    xub::XUBStreamWriteCallback write, xub::XUBStreamCreateCallback createRewindable,
    xub::XUBStreamRewindCallback rewind, xub::XUBStreamCreateCallback createPositionable,
    xub::XUBStreamMarkCallback mark, xub::XUBStreamSeekCallback seek,
    xub::XUBDestroyCallback destroy) {
    if (result == nullptr) {
        return InvalidStream();
    }
    ContainerState* st = NewClientContainer(result, kClientPositionable, client, destroy);
    st->read = read;
    st->write = write;
    st->createRewindable = createRewindable;
    st->rewind = rewind;
    st->createPositionable = createPositionable;
    st->mark = mark;
    st->seek = seek;
    return nullptr;
}

// --- filters ----------------------------------------------------------------------------------

constexpr const char* kNullSink = "XUBNullDataSink";
// DefineStreamImplementationsLocked builds no method table for the sink and filter signatures;
// these containers are driven through the XUBFilterInterface procedures instead.
constexpr const char* kClientSink = "XUBClientDataSink";
constexpr const char* kClientFilter = "XUBClientFilter";
constexpr const char* kJPEGFilter = "XUBJPEGFilter";

// Gives back the reference that NewFilterContainer took on the target, and destroys the target if
// that was the last one. The live check comes first so that the state of a container already gone
// is not read.
void ReleaseNext(ContainerState& st) {
    if (st.next != nullptr) {
        Lock lock(S().mutex);
        if (IsLiveContainerLocked(st.next) && --st.next->state->references <= 0) {
            DestroyContainerLocked(st.next);
        }
    }
}

// Common constructor for sinks and filters. Both checks come before anything is made, so on
// failure result and state are left untouched and no reference has been taken.
xub::XUBError NewFilterContainer(xub::XUBFilter* result, const char* signature, xub::XUBFilter next,
                                 void* client, xub::XUBDestroyCallback destroy,
                                 ContainerState** state) {
    if (result == nullptr) {
        return NewError("invalid filter", "XUB");
    }
    // Held from the live check to the increment, so another thread cannot release the target's
    // last reference in between.
    Lock lock(S().mutex);
    if (next != nullptr && !IsLiveContainerLocked(next)) {
        return NewError("invalid filter", "XUB");
    }
    *result = MakeContainerLocked(signature, client, destroy);
    ContainerState* st = (*result)->state;
    if (next != nullptr) {
        // The filter takes its own reference and the caller keeps the one it had. A target with a
        // count of 1 goes to 2, and when the caller releases it the filter still holds it at 1.
        ++next->state->references;
        st->next = next;
        st->onDestroy = ReleaseNext;
    }
    *state = st;
    return nullptr;
}

// With neither a write callback nor a target, FilterWriteProc accepts the bytes and drops them.
// The state pointer is needed only because NewFilterContainer writes through it.
xub::XUBError NewNullDataSinkProc(xub::XUBFilter* result) {
    ContainerState* st = nullptr;
    return NewFilterContainer(result, kNullSink, nullptr, nullptr, nullptr, &st);
}

// A sink ends a chain, so it is made without a target and FilterIsFilterProc answers 0 for it.
xub::XUBError NewClientDataSinkProc(xub::XUBFilter* result, void* client,
                                    xub::XUBFilterWriteCallback write,
                                    xub::XUBDestroyCallback destroy) {
    ContainerState* st = nullptr;
    // The state pointer is still null when this fails, so the callback may be stored only after
    // the check.
    if (xub::XUBError e = NewFilterContainer(result, kClientSink, nullptr, client, destroy, &st)) {
        return e;
    }
    st->filterWrite = write;
    return nullptr;
}

// A null target is accepted, and the result is then a filter without a next link. When write is
// given, FilterWriteProc does not forward to the target itself, so passing data along is up to
// that callback.
xub::XUBError NewClientFilterProc(xub::XUBFilter* result, xub::XUBFilter next, void* client,
                                  xub::XUBFilterWriteCallback write,
                                  xub::XUBFilterNotifyCallback second,
                                  xub::XUBFilterQueryCallback third,
                                  xub::XUBDestroyCallback destroy) {
    ContainerState* st = nullptr;
    if (xub::XUBError e = NewFilterContainer(result, kClientFilter, next, client, destroy, &st)) {
        return e;
    }
    st->filterWrite = write;
    st->second = second;
    st->third = third;
    return nullptr;
}

// The last two callbacks follow destroy in the parameter list, unlike the first three. No image
// coding takes place here: the bytes written reach the client's write callback as they are.
xub::XUBError NewFilterJPEGProc(xub::XUBFilter* result, xub::XUBFilter next, void* client,
                                xub::XUBFilterWriteCallback write,
                                xub::XUBFilterNotifyCallback second,
                                xub::XUBFilterQueryCallback third, xub::XUBDestroyCallback destroy,
                                xub::XUBFilterNotifyCallback fourth,
                                xub::XUBFilterNotifyCallback fifth) {
    ContainerState* st = nullptr;
    if (xub::XUBError e = NewFilterContainer(result, kJPEGFilter, next, client, destroy, &st)) {
        return e;
    }
    st->filterWrite = write;
    st->second = second;
    st->third = third;
    st->fourth = fourth;
    st->fifth = fifth;
    return nullptr;
}

// A container marked as rejected is refused even while it is live, and its count is left alone.
// The lock is already held, hence the Locked form of the error maker.
xub::XUBError FilterAddRefProc(xub::XUBFilter f) {
    Lock lock(S().mutex);
    if (!IsLiveContainerLocked(f) || f->state->rejected) {
        return NewErrorLocked("invalid filter", "XUB", 0, 0, 0);
    }
    ++f->state->references;
    return nullptr;
}

// Unlike FilterAddRefProc this ignores the rejected mark, so references already held on such a
// container can still be given back.
void FilterReleaseProc(xub::XUBFilter f) {
    Lock lock(S().mutex);
    if (IsLiveContainerLocked(f) && --f->state->references <= 0) {
        DestroyContainerLocked(f);
    }
}

// Walks down the chain until a link has a write callback, and that link alone gets the data. If
// the chain ends without one, the bytes are dropped and null reports success; a client filter with
// no write callback in front of a null sink behaves this way.
xub::XUBError FilterWriteProc(xub::XUBFilter f, const void* buffer, std::uint64_t size) {
    ContainerState* st = StateOf(f);
    if (st == nullptr) {
        return NewError("invalid filter", "XUB");
    }
    if (st->filterWrite != nullptr) {
        return st->filterWrite(st->client, buffer, size);
    }
    return st->next != nullptr ? FilterWriteProc(st->next, buffer, size) : nullptr;
}

// What counts is having a target, not the kind of container, so a client filter made with a null
// target also answers 0.
xub::XUBBool FilterIsFilterProc(xub::XUBFilter f) {
    ContainerState* st = StateOf(f);
    return st != nullptr && st->next != nullptr ? 1 : 0;
}

// Notifies only this link: the target is not closed and no reference is released, so
// FilterReleaseProc is still needed. Without a callback, closing simply succeeds.
xub::XUBError FilterCloseProc(xub::XUBFilter f) {
    ContainerState* st = StateOf(f);
    if (st == nullptr) {
        return NewError("invalid filter", "XUB");
    }
    if (st->second != nullptr) {
        st->second(st->client);
    }
    return nullptr;
}

// Adds no reference, so the result is only good for as long as the filter, or someone else, keeps
// the target alive. Null means either no target or a dead filter.
xub::XUBFilter FilterPeekTargetProc(xub::XUBFilter f) {
    ContainerState* st = StateOf(f);
    return st != nullptr ? st->next : nullptr;
}

// --- progress ---------------------------------------------------------------------------------

xub::XUBProgress NewProgress(void* client, xub::XUBProgressUpdateCallback update,
                             xub::XUBDestroyCallback destroy) {
    Lock lock(S().mutex);
    auto* p = new xub::XUBProgressObject();
    p->client = client;
    p->update = update;
    p->destroy = destroy;
    // Membership of this set is what marks a progress object as live for AddRef, Release and
    // ProgressReferences.
    S().progress.insert(p);
    return p;
}

// Having no update callback, it makes ProgressUpdateProc answer 1 each time.
xub::XUBProgress NewNullProgressProc() {
    return NewProgress(nullptr, nullptr, nullptr);
}

xub::XUBProgress NewClientProgressProc(void* client, xub::XUBProgressUpdateCallback update,
                                       xub::XUBDestroyCallback destroy) {
    return NewProgress(client, update, destroy);
}

// The pointer is looked up in the set before it is followed, so a handle already released is
// compared but not read.
void ProgressAddRefProc(xub::XUBProgress p) {
    Lock lock(S().mutex);
    if (p != nullptr && S().progress.count(p) != 0) {
        ++p->references;
    }
}

void ProgressReleaseProc(xub::XUBProgress p) {
    Lock lock(S().mutex);
    // The order of the tests matters: the count is lowered only after the pointer is known to be
    // in the set, as a deleted object must not be touched.
    if (p == nullptr || S().progress.count(p) == 0 || --p->references > 0) {
        return;
    }
    // Taken out of the set before the callback runs, so a callback that releases the same handle
    // again finds it gone instead of deleting it twice. The delete comes last because the callback
    // and client pointer are read from the object.
    S().progress.erase(p);
    if (p->destroy != nullptr) {
        p->destroy(p->client);
    }
    delete p;
}

// A missing object answers 0 and a missing callback 1; otherwise the client's own answer is
// returned.
xub::XUBBool ProgressUpdateProc(xub::XUBProgress p) {
    if (p == nullptr) {
        return 0;
    }
    return p->update != nullptr ? p->update(p->client) : 1;
}

// Takes no lock for the implementation map, which its name leaves to the caller. It can run more
// than once: an existing entry keeps its object and its atom, and only the methods are replaced.
void DefineStreamImplementationsLocked() {
    auto define = [](const char* signature, std::vector<MethodEntry> methods) {
        // Indexing creates an empty pointer for a new signature, which the next test turns into a
        // real entry with its atom.
        auto& impl = S().implementations[signature];
        if (!impl) {
            impl = std::make_shared<Implementation>();
            impl->atom = NewAtom(signature);
        }
        impl->methods = std::move(methods);
    };
    // An entry holds the method name, the name of its procedure type and the address, from which P
    // has removed the real type. The type name therefore has to match the function's signature by
    // hand.
    const MethodEntry memRead{"Read", "XUBSimpleStreamReadProc", P(&MemRead)};
    const MethodEntry memWrite{"Write", "XUBSimpleStreamWriteProc", P(&MemWrite)};
    define(kMemoryStream,
           {memRead,
            memWrite,
            {"CreateIndependentlyRewindableStream",
             "XUBRewindableStreamCreateIndependentlyRewindableStreamProc", P(&MemCreate)},
            {"Rewind", "XUBRewindableStreamRewindProc", P(&MemRewind)},
            {"CreateIndependentlyPositionableStream",
             "XUBPositionableStreamCreateIndependentlyPositionableStreamProc", P(&MemCreate)},
            {"Mark", "XUBPositionableStreamMarkProc", P(&MemMark)},
            {"Seek", "XUBPositionableStreamSeekProc", P(&MemSeek)}});
    // The client kinds build on each other: simple has two methods, rewindable adds two and
    // positionable three more, for seven in all. The shared entries work for all of them because
    // each looks up its callback in the container's state.
    const MethodEntry read{"Read", "XUBSimpleStreamReadProc", P(&ClientRead)};
    const MethodEntry write{"Write", "XUBSimpleStreamWriteProc", P(&ClientWrite)};
    const MethodEntry createRewindable{"CreateIndependentlyRewindableStream",
                                       "XUBRewindableStreamCreateIndependentlyRewindableStreamProc",
                                       P(&ClientCreateRewindable)};
    const MethodEntry rewind{"Rewind", "XUBRewindableStreamRewindProc", P(&ClientRewind)};
    define(kClientSimple, {read, write});
    define(kClientRewindable, {read, write, createRewindable, rewind});
    define(kClientPositionable, {read,
                                 write,
                                 createRewindable,
                                 rewind,
                                 {"CreateIndependentlyPositionableStream",
                                  "XUBPositionableStreamCreateIndependentlyPositionableStreamProc",
                                  P(&ClientCreatePositionable)},
                                 {"Mark", "XUBPositionableStreamMarkProc", P(&ClientMark)},
                                 {"Seek", "XUBPositionableStreamSeekProc", P(&ClientSeek)}});
}

} // namespace

// Has a side effect besides returning the list: the stream method tables are set up first. It
// takes no lock around that step, so the caller has to hold it.
InterfaceList StreamInterfaceEntries() {
    DefineStreamImplementationsLocked();
    // Used for the procedures without an implementation here, so that their names are still
    // registered and a lookup can find them.
    const xub::XUBProc none = P(&UnsupportedProc);
    return {
        {"XUBStreamFactoryInterface",
         {{"NewPositionableMemoryStream", "XUBNewPositionableMemoryStreamProc",
           P(&NewPositionableMemoryStreamProc)},
          {"NewPositionableBufferStream", "XUBNewPositionableBufferStreamProc", none},
          {"NewPositionableFileStream", "XUBNewPositionableFileStreamProc", none},
          {"NewClientSimpleStream", "XUBNewClientSimpleStreamProc", P(&NewClientSimpleStreamProc)},
          {"NewClientRewindableStream", "XUBNewClientRewindableStreamProc",
           P(&NewClientRewindableStreamProc)},
          {"NewClientPositionableStream", "XUBNewClientPositionableStreamProc",
           P(&NewClientPositionableStreamProc)}}},
        {"XUBFilterInterface",
         {{"NewNullDataSink", "XUBFilterNewNullDataSinkV2Proc", P(&NewNullDataSinkProc)},
          {"NewClientDataSink", "XUBFilterNewClientDataSinkV2Proc", P(&NewClientDataSinkProc)},
          {"NewIdentityFilter", "XUBFilterNewIdentityFilterV2Proc", none},
          {"NewClientFilter", "XUBFilterNewClientFilterV2Proc", P(&NewClientFilterProc)},
          {"NewFilterJPEG", "XUBFilterNewFilterJPEGV2Proc", P(&NewFilterJPEGProc)},
          {"AddRef", "XUBFilterAddRefV2Proc", P(&FilterAddRefProc)},
          {"Release", "XUBFilterReleaseProc", P(&FilterReleaseProc)},
          {"Write", "XUBFilterWriteV2Proc", P(&FilterWriteProc)},
          {"IsFilter", "XUBFilterIsFilterProc", P(&FilterIsFilterProc)},
          {"Close", "XUBFilterCloseProc", P(&FilterCloseProc)},
          {"GetPostScriptFilter", "XUBFilterGetPostScriptFilterProc", none},
          {"SetDataSink", "XUBFilterSetDataSinkV2Proc", none},
          {"PeekTarget", "XUBFilterPeekTargetProc", P(&FilterPeekTargetProc)},
          {"SetImageParameters", "XUBFilterJPEGSetImageParametersProc", none},
          {"SetCompressionParameters", "XUBFilterJPEGSetCompressionParametersProc", none},
          {"GetChainState", "XUBFilterGetChainStateV2Proc", none},
          {"ResetChainState", "XUBFilterResetChainStateProc", none}}},
        {"XUBProgressInterface",
         {{"NewNullProgress", "XUBProgressNewNullProgressProc", P(&NewNullProgressProc)},
          {"NewClientProgress", "XUBProgressNewClientProgressProc", P(&NewClientProgressProc)},
          {"AddRef", "XUBProgressAddRefProc", P(&ProgressAddRefProc)},
          {"Release", "XUBProgressReleaseProc", P(&ProgressReleaseProc)},
          {"Update", "XUBProgressUpdateProc", P(&ProgressUpdateProc)}}}};
}

} // namespace detail

int LiveProgress() {
    detail::Lock lock(detail::S().mutex);
    return static_cast<int>(detail::S().progress.size());
}

// The set is checked before the object is read, so a progress object that has already been deleted
// gives 0, just as null does.
int ProgressReferences(xub::XUBProgress progress) {
    detail::Lock lock(detail::S().mutex);
    return progress != nullptr && detail::S().progress.count(progress) != 0 ? progress->references
                                                                            : 0;
}

// Null does not prove that the filter is dead, since a null data sink is live and has no client
// object.
void* FilterClient(xub::XUBFilter filter) {
    detail::ContainerState* st = detail::StateOf(filter);
    return st != nullptr ? st->client : nullptr;
}

} // namespace engines::binder
