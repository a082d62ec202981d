// Typed engine procedures: a call through the procedure's own type runs it, any other type is
// refused and reported; outputs are cleared; made objects carry the caller's reference and lent
// ones go with their owner.

#include "engines/TypedProcedure.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"

ENGINE_TYPED_FILE

namespace {

namespace binder = engines::binder;
using C = xub::XUBContainer;
using E = xub::XUBError;

constinit const engines::ObjectKind kThing{"TypedTestThing"};

const engines::TypedProcedure kMakes =
    ENGINE_TYPED("TypedTest", "Make", E (*)(C*, std::int32_t, double), engines::Creates<kThing>);
const engines::TypedProcedure kLends =
    ENGINE_TYPED("TypedTest", "Lend", E (*)(C, C*), engines::Lends<kThing>);
const engines::TypedProcedure kAnswers =
    ENGINE_TYPED("TypedTest", "IsThing", std::int32_t (*)(C), engines::Answers<kThing>);
const engines::TypedProcedure kOutputs = ENGINE_TYPED(
    "TypedTest", "Outputs", E (*)(C, std::int32_t*, float*, const std::int32_t*), engines::Neutral);

template <class Sig>
Sig As(const engines::TypedProcedure& p) {
    xub::AnnounceCallType(typeid(Sig));
    return reinterpret_cast<Sig>(p.address);
}

class TypedProcedureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engines::XUBOrdinal11(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 1),
                  nullptr);
        for (const auto* p : {&kMakes, &kLends, &kAnswers, &kOutputs}) {
            engines::detail::NameProcedure(p->address, std::string("TypedTest.") + p->method);
        }
        engines::DefineObjectKind(kThing, {});
        engines::ClearEngineCallLog();
        engines::ClearSignatureMismatches();
        live_ = binder::LiveContainers();
    }
    void TearDown() override {
        EXPECT_EQ(binder::LiveContainers(), live_);
        engines::ClearSignatureMismatches();
        engines::XUBOrdinal4();
    }
    int live_ = 0;
};

TEST_F(TypedProcedureTest, OwnTypeRunsAndRecordsItsInputs) {
    C made = nullptr;
    EXPECT_EQ(As<E (*)(C*, std::int32_t, double)>(kMakes)(&made, -3, 2.5), nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(binder::ContainerReferences(made), 1);
    EXPECT_STREQ(binder::SignatureOf(made), "TypedTestThing");
    const auto call = engines::LastEngineCall("TypedTest.Make");
    EXPECT_EQ(call.words, std::vector<std::uint64_t>{static_cast<std::uint64_t>(-3)});
    EXPECT_EQ(call.reals, std::vector<double>{2.5});
    EXPECT_TRUE(engines::SignatureMismatches().empty());
    binder::ReleaseContainer(made);
}

// A call through another type, or without an announced type, does not run.
TEST_F(TypedProcedureTest, OtherTypesAreRefusedAndReported) {
    C made = nullptr;
    As<E (*)(C*, std::int32_t, float)>(kMakes)(&made, 1, 1.0f);
    EXPECT_EQ(made, nullptr);
    reinterpret_cast<E (*)(C*, std::int32_t, double)>(kMakes.address)(&made, 1, 1.0);
    EXPECT_EQ(made, nullptr);
    const auto mismatches = engines::SignatureMismatches();
    ASSERT_EQ(mismatches.size(), 2u);
    EXPECT_NE(mismatches[0].find("TypedTest.Make called as"), std::string::npos);
    EXPECT_NE(mismatches[1].find("called without a type"), std::string::npos);
    EXPECT_TRUE(engines::EngineCallLog().empty());
}

TEST_F(TypedProcedureTest, OutputsAreClearedAndTypeTestsAnswerForTheirKind) {
    std::int32_t flag = 7;
    float level = 1.5f;
    const std::int32_t input = 9;
    As<E (*)(C, std::int32_t*, float*, const std::int32_t*)>(kOutputs)(nullptr, &flag, &level,
                                                                       &input);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(input, 9);

    C thing = engines::NewObject(kThing);
    C other = binder::NewContainer("TypedTestOther");
    EXPECT_EQ(As<std::int32_t (*)(C)>(kAnswers)(thing), 1);
    EXPECT_EQ(As<std::int32_t (*)(C)>(kAnswers)(other), 0);
    binder::ReleaseContainer(other);
    binder::ReleaseContainer(thing);
}

// A lent object is the owner's: the same one on every call, no reference for the caller, and
// gone with the owner.
TEST_F(TypedProcedureTest, LentObjectsBelongToTheirOwner) {
    C owner = engines::NewObject(kThing);
    C first = nullptr;
    C second = nullptr;
    As<E (*)(C, C*)>(kLends)(owner, &first);
    As<E (*)(C, C*)>(kLends)(owner, &second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(binder::ContainerReferences(first), 1);
    binder::ReleaseContainer(owner);
    EXPECT_EQ(binder::ContainerReferences(first), -1);

    C none = reinterpret_cast<C>(1);
    As<E (*)(C, C*)>(kLends)(nullptr, &none);
    EXPECT_EQ(none, nullptr);
}

} // namespace
