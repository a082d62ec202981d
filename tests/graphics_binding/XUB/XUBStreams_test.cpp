/*
 * Checks the two directions of the stream, filter, progress and cache wrappers: client objects
 * that the binder calls through callbacks, and holders through which C++ code uses binder objects.
 * A factory takes over the client it is given, and the client is deleted with its binder object;
 * the client classes here count their destructor calls in one shared counter to prove it. Holders
 * keep a reference for their lifetime, so the tests compare the binder's counts inside and after a
 * scope. Client exceptions must come out as binder errors, fallback values or CXUBError.
 */
#include "graphics_binding/XUB/XUBStreams.hpp"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace gb = XUB_T_MT;

// Counts destroyed clients of the three kinds defined below. StreamsTest::SetUp sets it to zero,
// so a test reads only its own deletions.
int gDestroyed = 0;

/// A client stream over a string; it can be told to throw from `Read` and `Mark`.
class StringStream : public gb::CXUBStreamClient {
public:
    explicit StringStream(std::string text) : text_(std::move(text)) {}
    ~StringStream() override { ++gDestroyed; }
    std::uint64_t Read(void* buffer, std::uint64_t size) override {
        if (throwBadAlloc) {
            throw std::bad_alloc();
        }
        // Cuts the request to what is left, so a read at the end returns 0. The subtraction can't
        // wrap, because Seek refuses positions past the text and reads stop at its end.
        const std::uint64_t n = std::min<std::uint64_t>(size, text_.size() - position_);
        std::memcpy(buffer, text_.data() + position_, n);
        position_ += n;
        return n;
    }
    void Write(const void* buffer, std::uint64_t size) override {
        // Appends at the end whatever the current position is, and doesn't move the position.
        text_.append(static_cast<const char*>(buffer), size);
    }
    void Rewind() override { position_ = 0; }
    void Seek(std::uint64_t position) override {
        // The position just behind the last character is allowed; a read from there gives 0 bytes.
        if (position > text_.size()) {
            throw std::out_of_range("seek past the end");
        }
        position_ = position;
    }
    std::uint64_t Mark() override {
        if (throwInt) {
            // Not a std::exception, so the callback has no text to pass on and must fall back to
            // the catch-all error.
            throw 7;
        }
        return position_;
    }
    bool throwBadAlloc = false;
    bool throwInt = false;

private:
    std::string text_;
    std::uint64_t position_ = 0;
};

// Adds a container balance to the started binder: a test that leaves a container alive, or
// releases one too many, fails in TearDown.
class StreamsTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        // The base comes first, as it starts the binder whose containers are counted below.
        StartedBinder::SetUp();
        gDestroyed = 0;
        containers_ = binder::LiveContainers();
    }
    void TearDown() override {
        // Compared before the base class releases the binder.
        EXPECT_EQ(binder::LiveContainers(), containers_);
        StartedBinder::TearDown();
    }
    int containers_ = 0;
};

TEST_F(StreamsTest, CallbacksTurnClientExceptionsIntoErrors) {
    StringStream client("abc");
    char buffer[4];
    // A value the callbacks must overwrite: on failure they set the output to 0 and don't leave it
    // as it was.
    std::uint64_t count = 99;

    client.throwBadAlloc = true;
    const int oomRefs = binder::ErrorReferences(binder::PeekCoreError(1));
    xub::XUBError e = gb::stream_callbacks::Read(&client, buffer, 4, &count);
    EXPECT_EQ(e, binder::PeekCoreError(1));
    EXPECT_EQ(binder::ErrorReferences(e), oomRefs + 1);
    EXPECT_EQ(count, 0u);
    // The callback handed out a reference of its own to the shared memory error, so the receiver
    // gives it back.
    gb::binder::ErrorRelease(e);

    client.throwInt = true;
    std::uint64_t position = 99;
    e = gb::stream_callbacks::Mark(&client, &position);
    EXPECT_EQ(e, binder::PeekCoreError(0));
    EXPECT_EQ(position, 0u);
    gb::binder::ErrorRelease(e);

    // Position 10 lies past the three characters of "abc", so the client throws. The holder built
    // from the error below takes over its reference, and no release is needed.
    e = gb::stream_callbacks::Seek(&client, 10);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(gb::CXUBError(e).what(), "seek past the end");
    EXPECT_EQ(gb::stream_callbacks::Seek(&client, 1), nullptr);
}

TEST_F(StreamsTest, ClientStreamServesTheBinderAndIsDestroyedWithItsContainer) {
    // The new container owns the client from here on; the test must not delete it.
    xub::XUBStream stream = gb::NewClientPositionableStream(new StringStream("hello world"));
    ASSERT_NE(stream, nullptr);
    {
        const gb::CXUBPositionableStream holder(stream);
        gb::binder::ContainerRelease(stream); // the holder keeps its own reference
        // One byte more than is read, zeroed, so the five characters stay terminated for the
        // string comparison.
        char buffer[6] = {};
        EXPECT_EQ(holder.Read(buffer, 5), 5u);
        EXPECT_STREQ(buffer, "hello");
        EXPECT_EQ(holder.Mark(), 5u);
        holder.Seek(6);
        EXPECT_EQ(holder.Read(buffer, 5), 5u);
        EXPECT_STREQ(buffer, "world");
        holder.Rewind();
        EXPECT_EQ(holder.Read(buffer, 1), 1u);
        try {
            // The client's out_of_range crosses the binder as an error and is thrown again on this
            // side as CXUBError with the same text.
            holder.Seek(100);
            ADD_FAILURE() << "no error thrown";
        } catch (const gb::CXUBError& e) {
            EXPECT_STREQ(e.what(), "seek past the end");
        }
        EXPECT_EQ(gDestroyed, 0);
    }
    // The holder had the last reference, so leaving its scope destroyed the container and, with
    // it, the client, exactly once.
    EXPECT_EQ(gDestroyed, 1);
}

TEST_F(StreamsTest, SimpleStreamHasNoRewindableLevel) {
    xub::XUBStream stream = gb::NewClientSimpleStream(new StringStream("x"));
    ASSERT_NE(stream, nullptr);
    // This holder ends with the statement and returns its reference, so it doesn't disturb the
    // count checked below.
    EXPECT_NO_THROW(gb::CXUBSimpleStream holder(stream));
    try {
        gb::CXUBRewindableStream holder(stream);
        ADD_FAILURE() << "no error thrown";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "invalid container");
    }
    EXPECT_EQ(binder::ContainerReferences(stream), 1); // the failed holder gave its reference back
    gb::binder::ContainerRelease(stream);
    EXPECT_EQ(gDestroyed, 1);
}

TEST_F(StreamsTest, MissingFactoryDeletesTheClientOnce) {
    // With this mode off, a missing factory procedure gives a null result here instead of an
    // exception.
    gb::XUBClient().missingProcedureMode = false;
    binder::RemoveProcedure("XUBStreamFactoryInterface", "NewClientSimpleStream");
    binder::UnregisterInterface("StreamsTestOther");
    EXPECT_EQ(gb::NewClientSimpleStream(new StringStream("x")), nullptr);
    // The caller has given the client away even when no stream is made, so the factory deletes it.
    // A caller that deleted it too would free it twice.
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_EQ(gb::CXUBPositionableStream::NewPositionableMemoryStream(), nullptr);
    // A constructor can't return null, so the holder reports by exception that it got no stream.
    EXPECT_THROW(gb::CXUBPositionableStream holder, gb::CXUBError);
    // Neither SetUp nor TearDown touches this flag, so the test turns it on again itself for those
    // that follow.
    gb::XUBClient().missingProcedureMode = true;
}

TEST_F(StreamsTest, PositionableMemoryStreamHolderOwnsOneReference) {
    {
        const gb::CXUBPositionableStream memory;
        // Making the stream and holding it must leave one reference, not one for the creation and
        // another for the holder.
        EXPECT_EQ(binder::ContainerReferences(memory.get()), 1);
        memory.Write("0123456789", 10);
        memory.Seek(4);
        char buffer[4] = {};
        EXPECT_EQ(memory.Read(buffer, 3), 3u);
        EXPECT_STREQ(buffer, "456");
        const gb::CXUBPositionableStream copy(memory);
        EXPECT_EQ(copy.positionable, memory.positionable);
        // The new stream shares the contents but has its own position: `memory` stands at 7 after
        // reading "456", yet the read below starts at 0 and gives "012".
        xub::XUBStream independent = memory.CreateIndependentlyRewindableStream();
        const gb::CXUBRewindableStream other(independent);
        // `other` added its own reference, so the one from the creation is given back here.
        gb::binder::ContainerRelease(independent);
        EXPECT_EQ(other.Read(buffer, 3), 3u);
        EXPECT_STREQ(buffer, "012");
    }
}

/// A filter client that records its calls and throws from the third operation when told.
class RecordingFilter : public gb::CXUBFilterClient {
public:
    ~RecordingFilter() override { ++gDestroyed; }
    void Write(const void* buffer, std::uint64_t size) override {
        written.append(static_cast<const char*>(buffer), size);
    }
    void SecondOperation() override { throw std::runtime_error("ignored"); }
    std::uintptr_t ThirdOperation() override {
        if (fail) {
            throw 1;
        }
        return 42;
    }
    std::string written;
    bool fail = false;
};

TEST_F(StreamsTest, FiltersAndDataSinks) {
    // The raw pointers are kept to look into the clients later. The filters own them, so they are
    // valid only until the filters are destroyed.
    auto* sinkClient = new RecordingFilter();
    xub::XUBFilter sink = gb::NewClientDataSink(sinkClient);
    ASSERT_NE(sink, nullptr);
    auto* filterClient = new RecordingFilter();
    xub::XUBFilter filter = gb::NewClientFilter(sink, filterClient);
    ASSERT_NE(filter, nullptr);
    {
        const gb::CXUBFilter holder(filter);
        EXPECT_EQ(binder::ContainerReferences(filter), 2);
        const gb::CXUBFilter target = holder.Target();
        // The target of the outer filter is the sink it was made with, and the sink leads back to
        // its own client.
        EXPECT_EQ(target.filter, sink);
        EXPECT_EQ(binder::FilterClient(target.filter), sinkClient);
    }
    EXPECT_EQ(gb::filter_callbacks::Third(filterClient), 42u);
    filterClient->fail = true;
    // This callback returns a plain number and can't hand back an error, so an exception becomes
    // 0.
    EXPECT_EQ(gb::filter_callbacks::Third(filterClient), 0u);
    gb::filter_callbacks::Second(filterClient); // swallowed
    EXPECT_EQ(gb::filter_callbacks::Write(sinkClient, "ab", 2), nullptr);
    EXPECT_EQ(sinkClient->written, "ab");
    // Released after the last look at the clients, as destroying the filters deletes both.
    gb::binder::ContainerRelease(sink);
    gb::binder::ContainerRelease(filter);
    EXPECT_EQ(gDestroyed, 2);
}

class CountingProgress : public gb::CXUBProgressClient {
public:
    ~CountingProgress() override { ++gDestroyed; }
    bool Update() override {
        // The first two updates succeed; the third and later ones throw.
        if (++updates > 2) {
            throw std::runtime_error("stop");
        }
        return true;
    }
    int updates = 0;
};

TEST_F(StreamsTest, ProgressObjects) {
    auto* client = new CountingProgress();
    xub::XUBProgress progress = gb::NewClientProgress(client);
    ASSERT_NE(progress, nullptr);
    {
        // With true the holder takes over the reference from NewClientProgress, so its end
        // destroys the object. With false, as in the last test, it adds one of its own.
        const gb::CXUBProgress holder(progress, true);
        EXPECT_TRUE(holder.Update());
        EXPECT_TRUE(holder.Update());
        EXPECT_FALSE(holder.Update()); // the client's exception became false
        EXPECT_EQ(binder::LiveProgress(), 1);
    }
    EXPECT_EQ(binder::LiveProgress(), 0);
    EXPECT_EQ(gDestroyed, 1);
    try {
        // A null object is refused at construction, so a holder that exists has something to call.
        gb::CXUBProgress none(nullptr, false);
        ADD_FAILURE() << "no error thrown";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "couldn't construct CXUBProgress");
    }
}

TEST_F(StreamsTest, CacheIDs) {
    const int live = binder::LiveCacheIDs();
    xub::XUBCacheID id = gb::NewCacheID();
    {
        // The holder adds a reference to the caller's, and the last argument marks the id as not
        // to be purged while held.
        const gb::CXUBCacheID held(id, 5, true);
        EXPECT_EQ(binder::CacheIDReferences(id), 2);
        EXPECT_TRUE(binder::IsNoPurge(id));
    }
    EXPECT_EQ(binder::CacheIDReferences(id), 1);
    // The test's own reference goes back through the table entry, cast to the type of the release
    // procedure; the fixture fails a test that calls one through a wrong type.
    reinterpret_cast<xub::XUBCacheReleaseProc>(
        gb::XUBCacheInterface::Table()[gb::cache_procs::Release])(id);
    EXPECT_EQ(binder::LiveCacheIDs(), live);

    // Makes the binder refuse the next allocation, so NewCacheID has to throw.
    binder::FailNextAllocations(1);
    try {
        gb::NewCacheID();
        ADD_FAILURE() << "no error thrown";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "couldn't create cacheID");
    }
    // Static, because a lambda that becomes a plain function pointer can't capture a local
    // variable.
    static int purges = 0;
    static void (*const purge)() = [] { ++purges; };
    gb::AddClientPurge(purge);
    EXPECT_EQ(binder::ClientPurgeCount(), 1);
    binder::PurgeAll();
    EXPECT_EQ(purges, 1);
    // Removal is given the same pointer that was added.
    gb::RemoveClientPurge(purge);
    EXPECT_EQ(binder::ClientPurgeCount(), 0);
}

} // namespace

namespace {

// Between a terminate and the next start the binder still takes calls: holders destroyed then
// give their references back. Once the binder is released, they leave them to it.
TEST_F(StreamsTest, HoldersGiveTheirReferencesBackAfterATerminate) {
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "after release" : "after terminate");
        xub::XUBFilter sink = gb::NewClientDataSink(new RecordingFilter());
        xub::XUBProgress progress = gb::NewClientProgress(new CountingProgress());
        xub::XUBCacheID id = gb::NewCacheID();
        {
            const gb::CXUBFilter filter(sink);
            const gb::CXUBProgress held(progress, false);
            const gb::CXUBCacheID cache(id, 0);
            EXPECT_EQ(binder::ContainerReferences(sink), 2);
            EXPECT_EQ(binder::ProgressReferences(progress), 2);
            EXPECT_EQ(binder::CacheIDReferences(id), 2);
            // The change happens inside the scope, so the holders' destructors run after it; that
            // moment is what is tested.
            if (released) {
                gb::XUBRelease();
            } else {
                gb::XUBClientTerminate();
            }
        }
        // After a terminate the holder's reference is back and the test's is left, 1. After a
        // release the holder makes no call and the count stays at 2.
        EXPECT_EQ(binder::ContainerReferences(sink), released ? 2 : 1);
        EXPECT_EQ(binder::ProgressReferences(progress), released ? 2 : 1);
        EXPECT_EQ(binder::CacheIDReferences(id), released ? 2 : 1);
        // Started again, the test gives back the references it holds.
        if (released) {
            // A full release needs a new acquire, while a terminate needs only a start with the
            // lookup procedure the fixture saved. Either way the client runs again for the release
            // in TearDown.
            ASSERT_NE(gb::XUBAcquire(0, 0, nullptr), nullptr);
        } else {
            ASSERT_TRUE(gb::XUBClientStart(lookup_));
        }
        gb::XUBCacheInterface::Check();
        // Gives back what is left: two rounds after a release, for the test's reference and the
        // holder's, and one after a terminate. Otherwise the container balance in TearDown would
        // be off.
        for (int i = released ? 2 : 1; i > 0; --i) {
            gb::binder::ContainerRelease(sink);
            gb::ProcAs<xub::XUBProgressReleaseProc>(gb::XUBProgressInterface::Get(),
                                                    gb::progress_procs::Release)(progress);
            gb::ProcAs<xub::XUBCacheReleaseProc>(gb::XUBCacheInterface::Table(),
                                                 gb::cache_procs::Release)(id);
        }
        EXPECT_EQ(binder::LiveProgress(), 0);
    }
}

} // namespace
