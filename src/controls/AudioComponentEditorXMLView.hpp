#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvocore/Error.hpp"
#include "kvoui/ResourceManager.hpp"
#include "kvoui/UI_NodeBuilder.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace oxcui::controls {

/// The base of the coded views: their control tree comes from one of the library's UI node
/// archives, named by the resource name the derived view passes in. `Init` has the host's node
/// builder load the archive (custom nodes are made by `CreateCustomNode`), shows the tree as the
/// view's only child at the archive's size and calls `ConnectControls`, where the derived view
/// looks its controls up by name (`GetControl`) and wires them to the effect's parameters.
class OXCUI_EXPORT AudioComponentEditorXMLView : public AudioComponentEditorViewBase {
public:
    /// Keeps the resource name; loads nothing (see `Init`).
    AudioComponentEditorXMLView(const std::string& resourceName,
                                boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    /// Releases the content view; the named-node map is dropped without touching the nodes.
    ~AudioComponentEditorXMLView() override;

    /// Loads the tree, adds it as the only child, gives the view its rectangle, calls
    /// `ConnectControls` and shows the tree. A root that is not a sub-view leaves the view empty
    /// without an error; errors of the builder and of `ConnectControls` pass out.
    void Init() override;
    /// True: an XML view's content may scroll.
    bool CanScrollContent() const override;

    /// The archive's name, as given to the constructor.
    const std::string& GetResourceName() const { return resourceName_; }
    /// Every named node of the loaded tree (for the host program and tests); empty before `Init`.
    const kvoui::ui::NamedNodeMap& GetNamedNodes() const { return namedNodes_; }

protected:
    /// The module's resource manager; raises the contract error when the module is not
    /// initialised.
    virtual kvoui::utility::ResourceManager* GetResourceManager() const;
    /// Makes the custom node whose archive class name is `name`; none here.
    virtual boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const;
    /// Looks the controls up and wires them; nothing here.
    virtual void ConnectControls();
    /// Gives the content view the rectangle `rect` (when there is one).
    virtual void UpdateSize(const kvocore::geom::RectT<float>& rect);

    void UI_SizeChanged(const kvocore::geom::RectT<float>& rect) override;

    /// A new reference to the root of the loaded tree; empty before a successful `Init`.
    boost::intrusive_ptr<kvoui::ui::UI_SubView> GetContentView() const { return contentView_; }

    /// Finds the control named `name` in the loaded tree as a `T`. On success `out` holds it
    /// (its previous control released); when the name is absent (names are exact, letter case
    /// included) or the node is not a `T`, raises the invalid type conversion error and leaves
    /// `out` unchanged.
    template <class T>
    void GetControl(const std::string& name, boost::intrusive_ptr<T>& out) const {
        const UTF8String key(name.c_str()); // up to the first NUL
        auto it = namedNodes_.lower_bound(key);
        boost::intrusive_ptr<kvoui::ui::UI_Node> node;
        if (it != namedNodes_.end() && it->first == key) {
            node = it->second;
        }
        T* typed = node ? dynamic_cast<T*>(node.get()) : nullptr;
        if (typed == nullptr) {
            kvocore::config::ThrowInvalidTypeConversion();
        }
        boost::intrusive_ptr<T> result(typed);
        node.reset();
        out.swap(result);
    }

private:
    std::string resourceName_;
    kvoui::ui::NamedNodeMap namedNodes_;
    boost::intrusive_ptr<kvoui::ui::UI_SubView> contentView_;
};

} // namespace oxcui::controls
