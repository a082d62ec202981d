#include "ViewSession.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"

namespace oxcuihost {

ViewSession::ViewSession(const ResolvedComponent& component,
                         const kvoui::pintel::SupplierInterface& supplier)
    : component_(component), window_(new kvoui::ui::UI_Node) {
    if (component.registration == nullptr) {
        throw std::runtime_error(component.component->shortName + " has no editor view registered");
    }
    oxcui::module::Initialize(&supplier);
    try {
        filter_ = oxc::CreateStandInFilter(*component.component);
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
        view_.reset();
        filter_.reset();
        oxcui::module::Terminate();
        throw;
    }
}

ViewSession::~ViewSession() {
    window_->ChildRemoveAll();
    view_.reset();
    filter_.reset();
    oxcui::module::Terminate();
}

void ViewSession::Poll(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        kvoui::ui::UI_NodeManager::Get(true)->AdvanceTime(0.01);
    }
}

void ViewSession::GetPixelSize(int& width, int& height) const {
    auto rect = view_->UI_GetLocalRectF();
    auto pixels = [](float v) {
        return std::isfinite(v) && v >= 1.0f ? static_cast<int>(std::ceil(std::min(v, 16384.0f)))
                                             : 1;
    };
    width = pixels(rect.width);
    height = pixels(rect.height);
}

namespace {

std::vector<DriveResolver>& Resolvers() {
    static std::vector<DriveResolver> resolvers;
    return resolvers;
}

} // namespace

void RegisterDriveResolver(DriveResolver resolver) {
    if (resolver) {
        Resolvers().push_back(std::move(resolver));
    }
}

DriveAction ResolveDriveTarget(oxcui::controls::AudioComponentEditorViewBase& view,
                               const std::string& name, std::string& error) {
    for (const DriveResolver& resolver : Resolvers()) {
        if (DriveAction action = resolver(view, name)) {
            return action;
        }
    }
    kvoui::ui::UI_Node* node = view.UI_FindNodeByName(name);
    boost::intrusive_ptr<kvoui::controls::UI_ControlView> control(
        dynamic_cast<kvoui::controls::UI_ControlView*>(node));
    if (!control) {
        error =
            node == nullptr ? "no control \"" + name + "\"" : "\"" + name + "\" is not a control";
        return {};
    }
    return [control](const std::string& value, std::string& why) {
        return control->UI_UserInput(value, why);
    };
}

void VisitTree(kvoui::ui::UI_Node& root,
               const std::function<void(kvoui::ui::UI_Node&, int depth)>& visit) {
    std::function<void(kvoui::ui::UI_Node&, int)> walk = [&](kvoui::ui::UI_Node& node, int depth) {
        visit(node, depth);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            walk(*node.ChildAt(i), depth + 1);
        }
    };
    walk(root, 0);
}

std::string ClassNameOf(const kvoui::ui::UI_Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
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

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "null";
}

std::string JsonNumber(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "null";
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string JsonShownValue(const kvoui::controls::ShownValue& value) {
    switch (value.kind) {
    case kvoui::controls::ShownValue::Kind::kNumber:
        return JsonNumber(value.number);
    case kvoui::controls::ShownValue::Kind::kText:
        return JsonString(value.text);
    case kvoui::controls::ShownValue::Kind::kNone:
        break;
    }
    return "null";
}

} // namespace oxcuihost
