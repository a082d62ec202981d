#pragma once

#include <boost/intrusive_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace kvoaudiofilterhostui {

/// The host's base of every effect editor: a sub-view that holds its effect instance for the
/// life of the view. The host opens and closes the editor with its window, moves keyboard focus
/// through it with the tab key, and listens to its content-size-changed signal to resize the
/// window when the editor's content grows or shrinks.
class AudioFilterEditorViewBase : public kvoui::ui::UI_SubView {
public:
    /// Fired without arguments; listeners read the editor's new frame from it.
    using ContentSizeChangedSignal = boost::signals2::signal<void()>;

    /// Keeps one reference to `filter` (which may be null) until destruction.
    explicit AudioFilterEditorViewBase(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~AudioFilterEditorViewBase() override;

    /// The host opened the editor's window; the editor is shown.
    virtual void OpenEditor();
    /// The host is closing the editor's window; focus is dropped.
    virtual void CloseEditor();
    /// Moves keyboard focus to the next (`forward`) or previous node of the editor that wants
    /// keyboard focus and is shown and enabled. Returns false when focus would leave the editor
    /// (past the last or before the first such node); focus is then cleared.
    virtual bool DispatchKeyboardFocus(bool forward);
    /// True when the editor holds at least one node that wants keyboard focus.
    virtual bool WantsToDispatchKeyboardFocus() const;
    /// Gives focus back to the node that held it (after the window was re-activated); false when
    /// no node of the editor holds it any more.
    virtual bool DispatchCurrentFocus();

    /// The effect instance, with a new reference.
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> GetAudioFilter() const { return filter_; }

    /// The node that has keyboard focus in this editor, or null.
    kvoui::ui::UI_Node* GetFocusNode() const;
    /// True when `node` holds the editor's keyboard focus.
    bool HasKeyboardFocus(const kvoui::ui::UI_Node* node) const {
        return node != nullptr && GetFocusNode() == node;
    }
    /// Takes the keyboard focus from `node` when it holds it (no node holds it then); true when
    /// it did.
    bool LoseKeyboardFocus(const kvoui::ui::UI_Node* node) {
        if (!HasKeyboardFocus(node)) {
            return false;
        }
        focus_.reset();
        return true;
    }
    bool IsEditorOpen() const { return open_; }

    /// Fired when the editor's content size changed (the editor's frame is already the new one).
    ContentSizeChangedSignal& GetContentSizeChangedSignal() { return contentSizeChanged_; }
    void FireContentSizeChanged() { contentSizeChanged_(); }

private:
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter_;
    boost::intrusive_ptr<kvoui::ui::UI_Node> focus_; // a descendant, or null
    bool open_ = false;
    ContentSizeChangedSignal contentSizeChanged_;
};

} // namespace kvoaudiofilterhostui
