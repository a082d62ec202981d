#pragma once

#include <cstddef>
#include <map>
#include <string>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "kvoui/ResourceManager.hpp"
#include "kvoui/UI_NodeArchive.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace kvoui::ui {

/// The named nodes of a loaded tree: node id to node. The pointers are not counted; the tree
/// keeps the nodes alive.
using NamedNodeMap = std::map<UTF8String, UI_Node*>;

/// Makes the node of a custom archive node from its class name ("className"); an empty pointer
/// lets the builder make a plain sub-view in its place.
using CustomNodeCallback = boost::function<boost::intrusive_ptr<UI_Node>(const UTF16String&)>;

/// Builds node trees from UI node archives: XML property maps of type "XML" whose nodes name
/// the host class to create ("adapter"), carry one section of properties per class of that
/// class's chain, and hold their children in the numeric order of their "child-N" keys.
///
/// Every node is entered under its id into the named-node map; when several nodes share an id
/// the first one built (depth first, parents before children) keeps the entry. Texts given as a
/// localisation key in parentheses are resolved through the host's localiser. Any fault of the
/// archive (malformed XML, unknown adapter, section or property, a value of the wrong type, a
/// missing resource) raises an `ArchiveError` naming the archive; the map is then left as it
/// was and nothing of the partial tree survives.
class UI_NodeBuilder {
public:
    /// Reads the archive `name` (type "XML") through `resources` and builds its tree. The
    /// supplier, when given, becomes the root's drawing supplier. `customNodes` is called for
    /// every node with a class name. Returns the root. The document read is kept for the
    /// process: loading the same bytes under the same name again builds from it.
    static boost::intrusive_ptr<UI_Node> LoadViewFromXML(utility::ResourceManager& resources,
                                                         const pintel::SupplierInterface* supplier,
                                                         const UTF16String& name,
                                                         NamedNodeMap& namedNodes,
                                                         CustomNodeCallback customNodes);

    /// Builds the tree of an archive held in memory; `archiveName` names it in errors.
    static boost::intrusive_ptr<UI_Node> BuildFromArchive(const std::string& archiveName,
                                                          const void* data, std::size_t size,
                                                          const pintel::SupplierInterface* supplier,
                                                          NamedNodeMap& namedNodes,
                                                          const CustomNodeCallback& customNodes);

    /// True when the builder knows the adapter class (fully qualified, "kvoui::ui::UI_SubView").
    static bool IsKnownAdapter(const std::string& adapter);
};

} // namespace kvoui::ui
