#pragma once

#include <string>

namespace kvoui::ui {

/// The root of the node classes: what every node has before it is placed in a tree, its name.
/// The name is the "id" a node archive gives it; several nodes may share one.
class UI_NodeBase {
public:
    virtual ~UI_NodeBase() = default;

    void UI_SetNodeName(const std::string& name) { name_ = name; }
    const std::string& UI_GetNodeName() const { return name_; }

private:
    std::string name_;
};

} // namespace kvoui::ui
