#include "ViewSession.hpp"

#include <chrono>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"

namespace oxcuihost {

ViewSession::ViewSession(const ResolvedComponent& component,
                         const kvoui::pintel::SupplierInterface& supplier,
                         const oxc::StandInFilterState& state)
    : component_(component), window_(new kvoui::ui::UI_Node) {
    // Tested before the module is initialised, so this throw leaves nothing to undo.
    if (component.registration == nullptr) {
        throw std::runtime_error(component.component->shortName + " has no editor view registered");
    }
    oxcui::module::Initialize(&supplier);
    try {
        filter_ = oxc::CreateStandInFilter(*component.component, state);
        auto start = std::chrono::steady_clock::now();
        view_ = oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(filter_);
        auto end = std::chrono::steady_clock::now();
        openMilliseconds_ = std::chrono::duration<double, std::milli>(end - start).count();
        if (!view_) {
            throw std::runtime_error("the factory gave no view for " +
                                     component.component->shortName);
        }
        window_->UI_SetEventRecipient(true);
        window_->ChildPushBack(view_);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the same teardown
        // is repeated here.
        view_.reset();
        filter_.reset();
        oxcui::module::Terminate();
        throw;
    }
}

ViewSession::~ViewSession() {
    // The window holds a reference to the view and must let go first; otherwise the view would
    // outlive the module's termination.
    window_->ChildRemoveAll();
    view_.reset();
    filter_.reset();
    oxcui::module::Terminate();
}

void ViewSession::Poll(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // Advanced in separate steps, not as one jump: 5 ticks are five advances of 0.01.
        kvoui::ui::UI_NodeManager::Get(true)->AdvanceTime(0.01);
    }
}

void ViewSession::GetPixelSize(int& width, int& height) const {
    auto rect = view_->UI_GetLocalRectF();
    auto pixels = [](float v) {
        // Rounds up, so 300.2 gives 301; 0.5, NaN and infinity give 1, and 20000 is cut to 16384
        // before the conversion to int.
        return std::isfinite(v) && v >= 1.0f ? static_cast<int>(std::ceil(std::min(v, 16384.0f)))
                                             : 1;
    };
    width = pixels(rect.width);
    height = pixels(rect.height);
}

void VisitTree(kvoui::ui::UI_Node& root,
               const std::function<void(kvoui::ui::UI_Node&, int depth)>& visit) {
    // A std::function, because the lambda has to call itself by name.
    std::function<void(kvoui::ui::UI_Node&, int)> walk = [&](kvoui::ui::UI_Node& node, int depth) {
        visit(node, depth);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            walk(*node.ChildAt(i), depth + 1);
        }
    };
    walk(root, 0);
}

std::string ClassNameOf(const kvoui::ui::UI_Node& node) {
    // For a polymorphic object typeid gives the class it really has, not the UI_Node of the
    // reference.
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free; if demangling fails, the raw
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

int CountControls(kvoui::ui::UI_Node& root) {
    int count = 0;
    VisitTree(root, [&count](kvoui::ui::UI_Node& node, int) {
        if (dynamic_cast<kvoui::controls::UI_ControlView*>(&node) != nullptr) {
            ++count;
        }
    });
    return count;
}

} // namespace oxcuihost
