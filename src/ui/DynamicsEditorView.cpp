/*
 * Connects three buttons of a script-built layout to the curve editor in the same layout. The
 * constructor creates the layout, looks the controls up by name and gives the buttons handlers
 * bound to this view; controls that are absent or of another type stay null and are skipped. A
 * button's change message reaches its handler, which changes the curve and, if the editor reports
 * success, has the editor send its own notification.
 */
#include "ui/DynamicsEditorView.hpp"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "Module/Module.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/ui/MessageT.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxcui::ui {

namespace {

using kvoui::controls::UI_ControlChangedMessage;

/// The control of `holder` declared with `identifier`, when it is a `T`; null otherwise.
template <class T>
boost::intrusive_ptr<T> FetchControl(const kvobraskflen::UI_FlenViewHolder& holder,
                                     const UTF16String& identifier) {
    // The new pointer takes its reference within the same expression, while the result of
    // GetControl still exists. A failed cast gives null, so a control of the wrong type is treated
    // like a missing one.
    return boost::intrusive_ptr<T>(dynamic_cast<T*>(holder.GetControl(identifier).get()));
}

/// A change handler that hands the control's message to `member` of `view`.
kvoui::ui::MessageHandler
ChangeHandler(DynamicsEditorView* view,
              void (DynamicsEditorView::*member)(UI_ControlChangedMessage*)) {
    using Adapter = kvoui::ui::MessageFunctionAdapter<kvoui::ui::MessageT<kvoui::ui::UI_Node>,
                                                      UI_ControlChangedMessage>;
    // The view is bound as a plain pointer, so a handler does not keep it alive and must not be
    // called after the view is gone.
    return boost::make_shared<boost::function<void(kvoui::ui::MessageT<kvoui::ui::UI_Node>*)>>(
        Adapter(boost::bind(member, view, boost::placeholders::_1)));
}

} // namespace

DynamicsEditorView::DynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : BraskFlenAudioComponentEditorView(std::move(filter), module::GetModuleDrawSupplier(),
                                        u"DynamicsUI", module::GetModuleInstance()) {
    CreateLayout();
    // The lookup has to follow CreateLayout, since it searches the controls that the layout
    // declares. With no holder all four pointers stay null and no handler is connected.
    const kvobraskflen::UI_FlenViewHolder* holder = GetViewHolder();
    if (holder == nullptr) {
        return;
    }
    curveEditor = FetchControl<uit::controls::UI_CurveEditor>(*holder, u"CurveEditor");
    addPointButton = FetchControl<kvoui::controls::UI_Button>(*holder, u"AddPointButton");
    deletePointButton = FetchControl<kvoui::controls::UI_Button>(*holder, u"DeletePointButton");
    invertButton = FetchControl<kvoui::controls::UI_Button>(*holder, u"InvertButton");
    // The buttons hold their handlers for their own life, which ends with the layout, before
    // the view is gone (the layout is released in the base view's destructor).
    if (addPointButton) {
        addPointButton->NotifyWhenChanged(
            ChangeHandler(this, &DynamicsEditorView::OnAddPointButtonChanged));
    }
    if (deletePointButton) {
        deletePointButton->NotifyWhenChanged(
            ChangeHandler(this, &DynamicsEditorView::OnDeletePointButtonChanged));
    }
    if (invertButton) {
        invertButton->NotifyWhenChanged(
            ChangeHandler(this, &DynamicsEditorView::OnInvertButtonChanged));
    }
}

DynamicsEditorView::~DynamicsEditorView() {
    invertButton.reset();
    deletePointButton.reset();
    addPointButton.reset();
    curveEditor.reset();
}

void DynamicsEditorView::OnAddPointButtonChanged(UI_ControlChangedMessage* /*message*/) {
    // The test runs left to right: without an editor nothing is called, and when no point was
    // added no notification goes out. The other two handlers follow the same pattern.
    if (curveEditor && curveEditor->AddNewPoint()) {
        curveEditor->NotifyChanged();
    }
}

void DynamicsEditorView::OnDeletePointButtonChanged(UI_ControlChangedMessage* /*message*/) {
    if (curveEditor && curveEditor->DeleteSelectedPoints()) {
        curveEditor->NotifyChanged();
    }
}

void DynamicsEditorView::OnInvertButtonChanged(UI_ControlChangedMessage* /*message*/) {
    if (curveEditor && curveEditor->Invert()) {
        curveEditor->NotifyChanged();
    }
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateDynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return boost::intrusive_ptr<controls::AudioComponentEditorViewBase>(
        new DynamicsEditorView(std::move(filter)));
}

} // namespace oxcui::ui
