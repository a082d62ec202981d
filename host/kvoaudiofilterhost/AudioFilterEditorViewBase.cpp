#include "kvoaudiofilterhost/AudioFilterEditorViewBase.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace kvoaudiofilterhostui {

namespace {

using kvoui::ui::UI_Node;

// The nodes of the subtree below `node` that can take keyboard focus, in tree order.
void CollectFocusable(UI_Node* node, std::vector<UI_Node*>& out) {
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        UI_Node* child = node->ChildAt(i);
        if (!child->UI_IsVisible() || child->UI_IsDisabled()) {
            continue;
        }
        if (child->WantsKeyboardFocus()) {
            out.push_back(child);
        }
        CollectFocusable(child, out);
    }
}

} // namespace

AudioFilterEditorViewBase::AudioFilterEditorViewBase(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : filter_(std::move(filter)) {}

AudioFilterEditorViewBase::~AudioFilterEditorViewBase() {
    contentSizeChanged_.disconnect_all_slots();
    focus_.reset();
}

void AudioFilterEditorViewBase::OpenEditor() {
    open_ = true;
    UI_Show(true);
}

void AudioFilterEditorViewBase::CloseEditor() {
    open_ = false;
    focus_.reset();
}

UI_Node* AudioFilterEditorViewBase::GetFocusNode() const {
    // A focus node that left the editor no longer counts.
    return focus_ && focus_.get() != this && focus_->UI_IsDescendantOf(this) ? focus_.get()
                                                                            : nullptr;
}

bool AudioFilterEditorViewBase::DispatchKeyboardFocus(bool forward) {
    std::vector<UI_Node*> nodes;
    CollectFocusable(this, nodes);
    if (nodes.empty()) {
        focus_.reset();
        return false;
    }
    const auto current = std::find(nodes.begin(), nodes.end(), GetFocusNode());
    std::ptrdiff_t index;
    if (current == nodes.end()) {
        index = forward ? 0 : static_cast<std::ptrdiff_t>(nodes.size()) - 1;
    } else {
        index = (current - nodes.begin()) + (forward ? 1 : -1);
    }
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(nodes.size())) {
        focus_.reset();
        return false;
    }
    focus_ = nodes[static_cast<std::size_t>(index)];
    return true;
}

bool AudioFilterEditorViewBase::WantsToDispatchKeyboardFocus() const {
    std::vector<UI_Node*> nodes;
    CollectFocusable(const_cast<AudioFilterEditorViewBase*>(this), nodes);
    return !nodes.empty();
}

bool AudioFilterEditorViewBase::DispatchCurrentFocus() {
    if (GetFocusNode() == nullptr) {
        focus_.reset();
        return false;
    }
    return true;
}

} // namespace kvoaudiofilterhostui
