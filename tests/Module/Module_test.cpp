#include "Module/Module.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Module/ModuleEntry.hpp"
#include "kvocore/Contract.hpp"
#include "kvocore/Error.hpp"
#include "kvoui/OS_ResourceManager.hpp"
#include "platform/EmbeddedResource.hpp"

extern const platform::EmbeddedResource oxcuiModuleResources[];
extern const std::size_t oxcuiModuleResourcesCount;

namespace {

using namespace oxcui::module;

// Stand-ins for the host's drawing suppliers: only their addresses matter to the module.
const auto* const kSupplier1 = reinterpret_cast<const kvoui::pintel::SupplierInterface*>(0x1000);
const auto* const kSupplier2 = reinterpret_cast<const kvoui::pintel::SupplierInterface*>(0x2000);

bool HasResourceManager() {
    try {
        return GetModuleResourceManager() != nullptr;
    } catch (const kvocore::config::HostError&) {
        return false;
    }
}

/// Puts the module back into its loaded state around each test (attached with the real
/// instance, not initialised) and records the contract lines that fire.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        previousHook_ = kvocore::debug::SetContractDialogHook(
            [this](const kvocore::debug::ContractFailure& failure) {
                EXPECT_EQ(failure.file, "Module/private/win/Module_WIN");
                lines_.push_back(failure.line);
                conditions_.push_back(failure.condition);
                return false;
            });
    }
    void TearDown() override {
        kvocore::debug::SetContractDialogHook(std::move(previousHook_));
        Reset();
    }
    static void Reset() {
        DllMain(GetModuleInstance(), platform::kProcessAttach, nullptr);
        Initialize(nullptr);
        Terminate();
    }

    std::vector<int> lines_;
    std::vector<std::string> conditions_;
    kvocore::debug::ContractDialogHook previousHook_;
};

enum class Step { Attach, Detach, ThreadAttach, ThreadDetach, Init1, Init2, Term, GetManager };

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> contractLines; // in the order they fire
    const kvoui::pintel::SupplierInterface* supplier;
    bool manager;
    bool imageProvider;
    bool instanceStored;
};

TEST_F(ModuleTest, CallSequencesGiveTheStatedStateAndContracts) {
    using S = Step;
    const SequenceCase cases[] = {
        {"initialize", {S::Init1}, {}, kSupplier1, true, true, true},
        {"initialize, terminate", {S::Init1, S::Term}, {}, nullptr, false, false, true},
        {"terminate twice", {S::Init1, S::Term, S::Term}, {58}, nullptr, false, false, true},
        {"terminate without initialize", {S::Term}, {58}, nullptr, false, false, true},
        {"initialize twice", {S::Init1, S::Init2}, {}, kSupplier2, true, true, true},
        {"initialize, terminate, initialize", {S::Init1, S::Term, S::Init2}, {}, kSupplier2, true,
         true, true},
        {"manager before initialize", {S::GetManager}, {45}, nullptr, false, false, true},
        {"manager after terminate", {S::Init1, S::Term, S::GetManager}, {45}, nullptr, false,
         false, true},
        // Without an instance the supplier is kept but nothing is created; a Terminate then
        // fails its contract before it can forget the supplier.
        {"initialize detached", {S::Detach, S::Init1}, {51}, kSupplier1, false, false, false},
        {"initialize detached, terminate", {S::Detach, S::Init1, S::Term}, {51, 58}, kSupplier1,
         false, false, false},
        {"thread attach and detach change nothing", {S::ThreadAttach, S::ThreadDetach}, {},
         nullptr, false, false, true},
        {"reattach then initialize", {S::Detach, S::Attach, S::Init2}, {}, kSupplier2, true, true,
         true},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        lines_.clear();
        for (Step step : c.steps) {
            auto raises = [](auto&& call) {
                try {
                    call();
                } catch (const kvocore::config::HostError& e) {
                    EXPECT_STREQ(e.what(), kvocore::config::kInputContractViolationKey);
                }
            };
            switch (step) {
            case S::Attach:
                EXPECT_EQ(DllMain(GetModuleInstance(), platform::kProcessAttach, nullptr), 1);
                break;
            case S::Detach:
                EXPECT_EQ(DllMain(GetModuleInstance(), platform::kProcessDetach, nullptr), 1);
                break;
            case S::ThreadAttach:
                EXPECT_EQ(DllMain(nullptr, platform::kThreadAttach, nullptr), 1);
                break;
            case S::ThreadDetach:
                EXPECT_EQ(DllMain(nullptr, platform::kThreadDetach, nullptr), 1);
                break;
            case S::Init1:
                raises([] { Initialize(kSupplier1); });
                break;
            case S::Init2:
                raises([] { Initialize(kSupplier2); });
                break;
            case S::Term:
                raises([] { Terminate(); });
                break;
            case S::GetManager:
                raises([] { GetModuleResourceManager(); });
                break;
            }
        }
        EXPECT_EQ(lines_, c.contractLines);
        EXPECT_EQ(GetModuleDrawSupplier(), c.supplier);
        EXPECT_EQ(HasResourceManager(), c.manager);
        EXPECT_EQ(GetModuleImageProvider() != nullptr, c.imageProvider);
        EXPECT_EQ(GetStoredModuleInstance() != nullptr, c.instanceStored);
    }
}

TEST_F(ModuleTest, ContractConditionsAreTheStatedTexts) {
    EXPECT_THROW(Terminate(), kvocore::config::HostError);
    EXPECT_THROW(GetModuleResourceManager(), kvocore::config::HostError);
    DllMain(GetModuleInstance(), platform::kProcessDetach, nullptr);
    EXPECT_THROW(Initialize(nullptr), kvocore::config::HostError);
    EXPECT_EQ(conditions_, (std::vector<std::string>{"sResourceManager != 0", "sResourceManager != 0",
                                                     "sDLLInstance != 0"}));
    EXPECT_EQ(lines_, (std::vector<int>{58, 45, 51}));
}

TEST_F(ModuleTest, ServicesAreFreshAfterReinitialisation) {
    Initialize(kSupplier1);
    auto* manager = dynamic_cast<kvoui::utility::OS_ResourceManager*>(GetModuleResourceManager());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetInstance(), GetModuleInstance());
    Initialize(kSupplier2); // the first services are destroyed, not leaked
    EXPECT_EQ(GetModuleDrawSupplier(), kSupplier2);
    EXPECT_NE(GetModuleImageProvider(), nullptr);
    Terminate();
    EXPECT_EQ(GetModuleImageProvider(), nullptr);
}

TEST_F(ModuleTest, ModuleInstanceComesFromTheLibraryNotTheEntryPoint) {
    const platform::HINSTANCE instance = GetModuleInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(GetStoredModuleInstance(), instance); // the load hook attached it
    DllMain(instance, platform::kProcessDetach, nullptr);
    EXPECT_EQ(GetStoredModuleInstance(), nullptr);
    EXPECT_EQ(GetModuleInstance(), instance);
}

TEST_F(ModuleTest, EmbeddedResourcesAreRegisteredUnderTheModuleHandle) {
    Initialize(nullptr);
    kvoui::utility::ResourceManager* manager = GetModuleResourceManager();
    ASSERT_GT(oxcuiModuleResourcesCount, 0u);
    for (std::size_t i = 0; i < oxcuiModuleResourcesCount; ++i) {
        const platform::EmbeddedResource& r = oxcuiModuleResources[i];
        std::string lowerName(r.name);
        for (char& ch : lowerName) {
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        kvocore::utility::BinaryData data;
        EXPECT_TRUE(manager->GetResource(kvocore::utility::UTF8to16(lowerName),
                                         kvocore::utility::UTF8to16(r.type), data))
            << r.name;
        EXPECT_EQ(data.size(), r.size) << r.name;
    }
    kvocore::utility::BinaryData data;
    EXPECT_FALSE(manager->GetResource(u"NoSuchResource", u"XML", data));
    EXPECT_FALSE(manager->GetResource(oxcuiModuleResourcesCount > 0
                                          ? kvocore::utility::UTF8to16(oxcuiModuleResources[0].name)
                                          : UTF16String(),
                                      u"NOTATYPE", data));
}

} // namespace
