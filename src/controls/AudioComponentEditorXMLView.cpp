/*
 * Loads a view's control tree from a named archive and keeps it as the view's child. Init does the
 * work after construction, when the derived class's CreateCustomNode and ConnectControls can
 * answer; later size changes pass through UpdateSize to the tree.
 */
#include "controls/AudioComponentEditorXMLView.hpp"

#include <boost/bind/bind.hpp>

#include "Module/Module.hpp"
#include "Module/StringHelpers.hpp"

namespace oxcui::controls {

AudioComponentEditorXMLView::AudioComponentEditorXMLView(
    const std::string& resourceName, boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorViewBase(std::move(filter)), resourceName_(resourceName) {}

AudioComponentEditorXMLView::~AudioComponentEditorXMLView() {
    contentView_.reset();
}

void AudioComponentEditorXMLView::Init() {
    // Through the member pointer the call is virtual: the derived view's override answers.
    kvoui::ui::CustomNodeCallback callback =
        boost::bind(&AudioComponentEditorXMLView::CreateCustomNode, this, boost::placeholders::_1);
    UTF16String name;
    AsciiToUTF16String(name, resourceName_.c_str());
    const kvoui::pintel::SupplierInterface* supplier = module::GetModuleDrawSupplier();
    kvoui::utility::ResourceManager* resources = GetResourceManager();

    boost::intrusive_ptr<kvoui::ui::UI_Node> root = kvoui::ui::UI_NodeBuilder::LoadViewFromXML(
        *resources, supplier, name, namedNodes_, callback);
    // A null root and a root of another type both end as an empty contentView_, which the test
    // below handles.
    contentView_ = boost::intrusive_ptr<kvoui::ui::UI_SubView>(
        dynamic_cast<kvoui::ui::UI_SubView*>(root.get()));
    root.reset();
    if (!contentView_) {
        return;
    }
    UI_SetLocalRectF(contentView_->UI_GetLocalRectF());
    ChildPushBack(contentView_);
    // Must follow the load, which fills the namedNodes_ that GetControl searches. It precedes
    // showing the tree, so an exception from the wiring leaves UI_Show uncalled.
    ConnectControls();
    contentView_->UI_Show(true);
}

bool AudioComponentEditorXMLView::CanScrollContent() const {
    return true;
}

kvoui::utility::ResourceManager* AudioComponentEditorXMLView::GetResourceManager() const {
    return module::GetModuleResourceManager();
}

boost::intrusive_ptr<kvoui::ui::UI_Node>
AudioComponentEditorXMLView::CreateCustomNode(const UTF16String& /*name*/) const {
    return {};
}

void AudioComponentEditorXMLView::ConnectControls() {}

void AudioComponentEditorXMLView::UpdateSize(const kvocore::geom::RectT<float>& rect) {
    // The view can be resized before Init or after a load that gave no sub-view; there is then
    // nothing to resize.
    if (contentView_) {
        contentView_->UI_SetLocalRectF(rect);
    }
}

void AudioComponentEditorXMLView::UI_SizeChanged(const kvocore::geom::RectT<float>& rect) {
    kvoui::ui::UI_SubView::UI_SizeChanged(rect);
    UpdateSize(rect);
}

} // namespace oxcui::controls
