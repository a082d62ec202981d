#include "Module/Module.hpp"

#include <memory>

#include "Module/ModuleEntry.hpp"
#include "kvocore/Contract.hpp"
#include "kvoui/OS_ResourceManager.hpp"
#include "uit/ImageProvider.hpp"

namespace oxcui::module {

namespace {

// The source path and lines under which this unit's contracts are reported.
constexpr const char* kSourcePath = "Module/private/win/Module_WIN";
constexpr int kGetResourceManagerLine = 45;
constexpr int kCreateResourceManagerLine = 51;
constexpr int kDestroyResourceManagerLine = 58;

// The module globals: one set per process, used on the UI thread only, not guarded.
platform::HINSTANCE sDLLInstance = nullptr;
kvoui::utility::ResourceManager* sResourceManager = nullptr;
const kvoui::pintel::SupplierInterface* sDrawSupplier = nullptr;
uit::ImageProvider* sImageProvider = nullptr;

} // namespace

int DllMain(platform::HINSTANCE instance, unsigned long reason, void* /*reserved*/) {
    if (reason == platform::kProcessAttach) {
        sDLLInstance = instance;
    } else if (reason == platform::kProcessDetach) {
        sDLLInstance = nullptr;
    }
    return 1;
}

platform::HINSTANCE GetStoredModuleInstance() { return sDLLInstance; }

void Initialize(const kvoui::pintel::SupplierInterface* supplier) {
    sDrawSupplier = supplier;
    CreateModuleResourceManager();
    CreateModuleImageProvider();
}

void Terminate() {
    DestroyModuleImageProvider();
    DestroyModuleResourceManager();
    sDrawSupplier = nullptr;
}

void CreateModuleResourceManager() {
    kvocore::debug::CheckContract(sDLLInstance != nullptr, "sDLLInstance != 0", kSourcePath,
                                  kCreateResourceManagerLine);
    auto manager = std::make_unique<kvoui::utility::OS_ResourceManager>(sDLLInstance);
    if (sResourceManager != nullptr) {
        // A repeated Initialize: the services it replaces are destroyed rather than leaked, the
        // image provider first because it was built over the old manager.
        DestroyModuleImageProvider();
        delete sResourceManager;
    }
    sResourceManager = manager.release();
}

void DestroyModuleResourceManager() {
    kvocore::debug::CheckContract(sResourceManager != nullptr, "sResourceManager != 0",
                                  kSourcePath, kDestroyResourceManagerLine);
    delete sResourceManager;
    sResourceManager = nullptr;
}

void CreateModuleImageProvider() {
    const kvoui::pintel::SupplierInterface* supplier = GetModuleDrawSupplier();
    kvoui::utility::ResourceManager* manager = GetModuleResourceManager();
    auto provider = std::make_unique<uit::ImageProvider>(*manager, supplier);
    delete sImageProvider; // a provider left from an earlier Initialize
    sImageProvider = provider.release();
}

void DestroyModuleImageProvider() {
    delete sImageProvider;
    sImageProvider = nullptr;
}

kvoui::utility::ResourceManager* GetModuleResourceManager() {
    if (sResourceManager == nullptr) {
        kvocore::debug::ReportContractViolation("sResourceManager != 0", kSourcePath,
                                                kGetResourceManagerLine);
    }
    return sResourceManager;
}

const kvoui::pintel::SupplierInterface* GetModuleDrawSupplier() { return sDrawSupplier; }

uit::ImageProvider* GetModuleImageProvider() { return sImageProvider; }

platform::HINSTANCE GetModuleInstance() {
    return platform::GetModuleHandleFromAddress(reinterpret_cast<const void*>(&GetModuleInstance));
}

} // namespace oxcui::module
