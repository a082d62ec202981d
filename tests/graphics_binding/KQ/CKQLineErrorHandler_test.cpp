#include "graphics_binding/KQ/CKQLineErrorHandler.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"
#include "graphics_binding/HOV/client_containers_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace cc = engines::client_containers;
using XUB_T_MT::AtomString;
using XUB_T_MT::CKQLineErrorHandler;

/// A handler that records the messages it answers itself and leaves flagged ones to the
/// handler it holds.
class Handler : public CKQLineErrorHandler {
public:
    enum class Throw { None, Standard, Other };

    Handler(xub::XUBContainer other, int* destroyed)
        : CKQLineErrorHandler(other), destroyed_(destroyed) {}
    /// A handler that holds no other handler.
    explicit Handler(int* destroyed) : destroyed_(destroyed) {}
    ~Handler() override { ++*destroyed_; }

    xub::XUBError Error(const AtomString& message, bool flag) override {
        if (throws == Throw::Standard) {
            throw std::runtime_error("handler broke");
        }
        if (throws == Throw::Other) {
            throw 3;
        }
        if (flag) {
            return CKQLineErrorHandler::Error(message, flag);
        }
        seen.emplace_back(message.GetText());
        references = binder::AtomReferences(message.GetAtom());
        return nullptr;
    }

    std::vector<std::string> seen;
    int references = 0;
    Throw throws = Throw::None;

private:
    int* destroyed_;
};

class LineErrorHandler : public gfx_test::ClientContainers {};

TEST_F(LineErrorHandler, ClientFormReceivesTheMessagesAndForwardsTheRestToItsOwnHandler) {
    xub::XUBContainer engine = cc::NewEngineErrorHandler();
    int destroyed = 0;
    auto* client = new Handler(engine, &destroyed);
    {
        CKQLineErrorHandler served(client);
        EXPECT_EQ(served.Procedures(), XUB_T_MT::KQLineErrorHandlerInterface::GetProcTable());
        const AtomString message("ink out of gamut");
        const int before = binder::AtomReferences(message.GetAtom());
        EXPECT_EQ(served.Error(message, false), nullptr);
        EXPECT_EQ(client->seen, std::vector<std::string>{"ink out of gamut"});
        // The entry point held a reference of its own while the client ran, and gave it back.
        EXPECT_EQ(client->references, before + 1);
        EXPECT_EQ(binder::AtomReferences(message.GetAtom()), before);

        EXPECT_EQ(served.Error(AtomString("flagged"), true), nullptr);
        EXPECT_EQ(cc::EngineCalls(), std::vector<std::string>{"Error flagged 1"});
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(binder::ContainerReferences(engine), 1);
    XUB_T_MT::binder::ContainerRelease(engine);
}

TEST_F(LineErrorHandler, ExceptionOfTheClientIsReportedAndGoesNoFurther) {
    xub::XUBContainer engine = cc::NewEngineErrorHandler();
    int destroyed = 0;
    auto* client = new Handler(engine, &destroyed);
    CKQLineErrorHandler served(client);
    struct Case {
        Handler::Throw throws;
        const char* reported;
    };
    for (const Case& c : {Case{Handler::Throw::Standard, "handler broke"},
                          Case{Handler::Throw::Other, "unknown XUB error"}}) {
        binder::ClearReportedErrors();
        client->throws = c.throws;
        const int atoms = binder::LiveAtoms();
        EXPECT_NO_THROW(served.Error(AtomString("x"), false));
        EXPECT_EQ(binder::ReportedErrors(), std::vector<std::string>{c.reported});
        EXPECT_EQ(binder::LiveAtoms(), atoms);
    }
    XUB_T_MT::binder::ContainerRelease(engine);
}

TEST_F(LineErrorHandler, DestroyEntryPointToleratesNull) {
    auto destroy = reinterpret_cast<void (*)(void*)>(CKQLineErrorHandler::EntryPoints()[0]);
    destroy(nullptr);
    EXPECT_TRUE(binder::ReportedErrors().empty());
}

TEST_F(LineErrorHandler, ClientFormWithoutTheInterfaceLeavesTheClientToTheCaller) {
    cc::Uninstall();
    int destroyed = 0;
    auto* client = new Handler(&destroyed);
    EXPECT_THROW(CKQLineErrorHandler served(client), XUB_T_MT::CXUBError);
    EXPECT_EQ(destroyed, 0);
    delete client;
}

} // namespace
