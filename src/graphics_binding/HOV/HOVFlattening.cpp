#include "graphics_binding/HOV/HOVFlattening.hpp"

namespace XUB_T_MT {

namespace {
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using B = xub::XUBBool;
using Settings = HOVFlatSettingsInterface;
using Manager = HOVFlatteningPortManagerInterface;
using Port = HOVFlatteningPortInterface;

/// The settings an object lends through its "GetSettings" procedure.
CHOVFlatSettings LentSettings(const XUBProc* table, std::size_t slot, C object) {
    C out = nullptr;
    CallChecked<E (*)(C, C*)>(table, slot, object, &out);
    return CHOVFlatSettings(out);
}

template <class T>
T SettingsOut(const CHOVFlatSettings& s, const char* method) {
    T value{};
    CallChecked<E (*)(C, T*)>(s.procs, SlotOf(Settings::Pairs(), method), s.get(), &value);
    return value;
}

template <class T>
void SettingsIn(const CHOVFlatSettings& s, const char* method, T value) {
    CallChecked<E (*)(C, T)>(s.procs, SlotOf(Settings::Pairs(), method), s.get(), value);
}
} // namespace

// --- settings --------------------------------------------------------------------------------

CHOVFlatSettings::CHOVFlatSettings(C raw) : THOVWrapper(raw, Settings::GetProcTableOrThrow()) {}

CHOVFlatSettings::CHOVFlatSettings(std::int32_t a, double b, double c, float d, float e, float f,
                                   std::int32_t g)
    : THOVWrapper(nullptr, true, NoTable{}) {
    procs = Settings::GetProcTableOrThrow();
    C out = nullptr;
    CallChecked<E (*)(std::int32_t, double, double, float, float, float, std::int32_t, C*)>(
        procs, XUB_T_MT_SLOT(Settings, "NewSettings"), a, b, c, d, e, f, g, &out);
    reset(out);
}

void CHOVFlatSettings::SetUseComplexRegions(bool first, bool second) const {
    CallChecked<E (*)(C, B, B)>(procs, XUB_T_MT_SLOT(Settings, "SetUseComplexRegions"), get(),
                                ToXUBBool(first), ToXUBBool(second));
}
void CHOVFlatSettings::SetFlatteningLevel(std::uint16_t level) const {
    SettingsIn(*this, "SetFlatteningLevel", level);
}
void CHOVFlatSettings::SetTextOptions(U options) const {
    SettingsIn(*this, "SetTextOptions", options);
}
void CHOVFlatSettings::SetPlanarMapOptions(U options) const {
    SettingsIn(*this, "SetPlanarMapOptions", options);
}
void CHOVFlatSettings::SetMaxImageSize(U size) const {
    SettingsIn(*this, "SetMaxImageSize", size);
}
void CHOVFlatSettings::SetAdaptiveThreshold(float threshold) const {
    SettingsIn(*this, "SetAdaptiveThreshold", threshold);
}
void CHOVFlatSettings::SetMinimumStrokePath(float width) const {
    SettingsIn(*this, "SetMinimumStrokePath", width);
}

bool CHOVFlatSettings::GetUseComplexRegions(bool* first, bool* second) const {
    B a = 0;
    B b = 0;
    CallChecked<E (*)(C, B*, B*)>(procs, XUB_T_MT_SLOT(Settings, "GetUseComplexRegions"), get(), &a,
                                  &b);
    *first = a != 0;
    *second = b != 0;
    return *second;
}
std::uint16_t CHOVFlatSettings::GetFlatteningLevel() const {
    return SettingsOut<std::uint16_t>(*this, "GetFlatteningLevel");
}
U CHOVFlatSettings::GetTextOptions() const {
    return SettingsOut<U>(*this, "GetTextOptions");
}
U CHOVFlatSettings::GetPlanarMapOptions() const {
    return SettingsOut<U>(*this, "GetPlanarMapOptions");
}
U CHOVFlatSettings::GetMaxImageSize() const {
    return SettingsOut<U>(*this, "GetMaxImageSize");
}
void CHOVFlatSettings::GetFlattenerEventsHandler(U (&v)[8]) const {
    CallChecked<E (*)(C, U*, U*, U*, U*, U*, U*, U*, U*)>(
        procs, XUB_T_MT_SLOT(Settings, "GetFlattenerEventsHandler"), get(), &v[0], &v[1], &v[2],
        &v[3], &v[4], &v[5], &v[6], &v[7]);
}
float CHOVFlatSettings::GetAdaptiveThreshold() const {
    return SettingsOut<float>(*this, "GetAdaptiveThreshold");
}
float CHOVFlatSettings::GetMinimumStrokePath() const {
    return SettingsOut<float>(*this, "GetMinimumStrokePath");
}

// --- port ------------------------------------------------------------------------------------

C CHOVFlatteningPort::NewFlatPort(const CHOVHandle& target, const CHOVHandle& manager, U value) {
    XUBProc* table = Port::GetProcTable();
    if (table == nullptr) {
        return nullptr;
    }
    C out = nullptr;
    CallChecked<E (*)(C, C, U, C*)>(table, XUB_T_MT_SLOT(Port, "NewFlatPort"), target.get(),
                                    manager.get(), value, &out);
    return out;
}

void CHOVFlatteningPort::ShowPageB(const CHOVHandle& first, const CHOVHandle& second) const {
    CallChecked<E (*)(C, C, C)>(procs, XUB_T_MT_SLOT(Port, "ShowPageB"), get(), first.get(),
                                second.get());
}

CHOVFlatSettings CHOVFlatteningPort::GetSettings() const {
    return LentSettings(procs, XUB_T_MT_SLOT(Port, "GetSettings"), get());
}

// --- manager ---------------------------------------------------------------------------------

CHOVFlatteningPortManager::CHOVFlatteningPortManager(C raw)
    : THOVWrapper(raw, Manager::GetProcTableOrThrow()) {}

CHOVFlatteningPortManager::CHOVFlatteningPortManager(const CHOVHandle& a, const CHOVHandle& b,
                                                     U value, std::int32_t count, float x, float y)
    : THOVWrapper(nullptr, true, NoTable{}) {
    procs = Manager::GetProcTableOrThrow();
    C out = nullptr;
    CallChecked<E (*)(C, C, U, std::int32_t, float, float, C*)>(
        procs, XUB_T_MT_SLOT(Manager, "NewManager"), a.get(), b.get(), value, count, x, y, &out);
    reset(out);
}

bool CHOVFlatteningPortManager::NextTile() const {
    B more = 0;
    CallChecked<E (*)(C, B*)>(procs, XUB_T_MT_SLOT(Manager, "NextTile"), get(), &more);
    return more != 0;
}

void* CHOVFlatteningPortManager::GetCurrentTile(void* record) const {
    CallChecked<E (*)(C, void*)>(procs, XUB_T_MT_SLOT(Manager, "GetCurrentTile"), get(), record);
    return record;
}

std::int32_t CHOVFlatteningPortManager::GetNumberOfTiles() const {
    std::int32_t n = 0;
    CallChecked<E (*)(C, std::int32_t*)>(procs, XUB_T_MT_SLOT(Manager, "GetNumberOfTiles"), get(),
                                         &n);
    return n;
}

CHOVFlatSettings CHOVFlatteningPortManager::GetSettings() const {
    return LentSettings(procs, XUB_T_MT_SLOT(Manager, "GetSettings"), get());
}

} // namespace XUB_T_MT
