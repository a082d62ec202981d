#include "EditorSession.hpp"

#include <stdexcept>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"

namespace oxcuifuzz {

kvoui::pintel::RecordingSupplier& EditorSession::Supplier() {
    static kvoui::pintel::RecordingSupplier supplier;
    return supplier;
}

EditorSession::EditorSession(const oxc::ComponentDescription& component)
    : window_(new kvoui::ui::UI_Node) {
    // The module's services hold nothing that an input could change (resources, images), so
    // they are set up once for the process rather than for every input.
    static const bool initialized = [] {
        oxcui::module::Initialize(&Supplier());
        return true;
    }();
    (void)initialized;
    filter_ = oxc::CreateStandInFilter(component);
    view_ = oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(filter_);
    // A throw here skips the destructor; filter_ and window_ are released by their own
    // destructors.
    if (!view_) {
        throw std::runtime_error("no view for " + component.shortName);
    }
    window_->UI_SetEventRecipient(true);
    window_->ChildPushBack(view_);
}

EditorSession::~EditorSession() {
    // The view is detached before its reference is dropped, and the filter it was created from
    // goes last.
    window_->ChildRemoveAll();
    view_.reset();
    filter_.reset();
}

void EditorSession::Poll(int ticks) {
    // Three ticks make three steps of 0.01 s; zero or a negative count makes none.
    for (int i = 0; i < ticks; ++i) {
        kvoui::ui::UI_NodeManager::Get()->AdvanceTime(0.01);
    }
}

void EditorSession::Draw() {
    auto surface = Supplier().CreateSurface(64, 64);
    kvoui::pintel::Pintel context(&Supplier(), surface.get());
    window_->UI_DrawTree(&context);
}

std::vector<const oxc::ComponentDescription*> EditorSession::RegisteredComponents() {
    std::vector<const oxc::ComponentDescription*> out;
    for (const oxc::ComponentDescription& component : oxc::GetComponentTable()) {
        if (oxcui::module::ComponentUIFactory::GetInstance().IsRegistered(component.id)) {
            out.push_back(&component);
        }
    }
    return out;
}

} // namespace oxcuifuzz
