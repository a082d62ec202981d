#include "graphics_binding/HOV/HOV_CCO_keys.hpp"

namespace XUB_T_MT {
namespace {

constexpr const char* kKeyTexts[HOV_CCO_keys::kCount] = {
    "HOVCCODefaultGrayProfile",
    "HOVCCODefaultLabProfile",
    "HOVCCODefaultRGBProfile",
    "HOVCCODefaultCMYKProfile",
    "HOVCCOPromoteDeviceGrayToSeparationBlack",
    "HOVCCOPromoteDeviceNUndefinedColorants",
    "HOVCCOPromoteDeviceNUndefinedProcess",
    "HOVCCOPromoteSpotOnlyToNChannel",
    "HOVCCOPromoteNoneToSynthesizedSpot",
    "HOVCCOUseNewellBlending",
    "HOVCCOProfilePolicy",
    "HOVCCODICProfilePolicy",
    "HOVCCODisableSameCsColorConv",
    "HOVCCOFastColorTransform",
    "HOVCCOOPPMixingRenderIntent",
    "HOVCCOOPPMixingBPC",
    "HOVCCOPreserveBlack",
    "HOVCCOInkList",
    "HOVCCOPreservePrimariesK",
    "HOVCCOPreservePrimariesCMYK",
    "HOVCCOMapGrayToK",
    "HOVCCOQuelpSpotPrintingSpecializations",
    "HOVCCOBlendingGrayProfile",
    "HOVCCOBlendingRGBProfile",
    "HOVCCOBlendingCMYKProfile",
    "HOVCCOXClrGrayProfile",
    "HOVCCOXClrRGBProfile",
    "HOVCCOXClrCMYKProfile",
};

// The order in which the keys are built.
constexpr std::size_t kInstallOrder[HOV_CCO_keys::kCount] = {
    4, 5, 6, 7, 8, 0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 17, 21, 22, 23, 24, 25, 26, 27};

} // namespace

HOV_CCO_keys::HOV_CCO_keys() noexcept : LazyTerminate() {
    Forget();
}

HOV_CCO_keys::~HOV_CCO_keys() {
    // At unload the binder may be gone: the entries' own destructors must find nothing to give
    // back.
    Forget();
}

const char* HOV_CCO_keys::KeyText(std::size_t index) noexcept {
    return index < kCount ? kKeyTexts[index] : nullptr;
}

bool HOV_CCO_keys::Initialize() {
    for (std::size_t index : kInstallOrder) {
        const AtomString temporary(kKeyTexts[index]);
        keys[index] = temporary;
    }
    return true;
}

void HOV_CCO_keys::Terminate() {
    const AtomString empty(static_cast<xub::XUBStringAtom>(nullptr), true);
    for (AtomString& key : keys) {
        key = empty;
    }
}

void HOV_CCO_keys::Reset() {
    Forget();
}

void HOV_CCO_keys::Forget() noexcept {
    for (AtomString& key : keys) {
        key.atom = nullptr;
        key.text = nullptr;
    }
}

} // namespace XUB_T_MT
