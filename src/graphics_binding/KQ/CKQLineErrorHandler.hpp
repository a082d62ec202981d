#pragma once

// Error handlers of the colour pipeline's lines: the proxy through which the library reports to
// one, and the client form in which a handler object of this library (normally of a subclass
// that overrides `Error`) serves the pipeline as one.

#include "graphics_binding/XUB/AtomString.hpp"
#include "graphics_binding/XUB/TXUBContainerBase.hpp"

namespace XUB_T_MT {

/// The container kind: its table is the "KQLineErrorHandlerInterface" table itself.
struct KQLineErrorHandler {
    static const XUBProc* FindTable(xub::XUBContainer container);
};

class CKQLineErrorHandler : public TXUBContainerBase<KQLineErrorHandler> {
public:
    /// Client form: the pipeline's `NewKQLineErrorHandler` makes a handler around `client`
    /// (which it owns from then on and destroys through the destroy entry point) and the new
    /// container is adopted. Without the interface nothing is made and the adoption of the
    /// null container throws "invalid container"; `client` then stays with the caller.
    explicit CKQLineErrorHandler(CKQLineErrorHandler* client);
    /// Wraps a handler container that reaches the library.
    explicit CKQLineErrorHandler(xub::XUBContainer container);
    CKQLineErrorHandler(const CKQLineErrorHandler&) = default;
    virtual ~CKQLineErrorHandler();

    /// Reports `message` to the held handler: the interface's `Error` with the message atom,
    /// the flag as one byte and 0. A client object that does not override this forwards to the
    /// handler it holds itself.
    virtual xub::XUBError Error(const AtomString& message, bool flag);

    /// The entry points in the order `NewKQLineErrorHandler` takes them: destroy, `Error`.
    static const xub::XUBProc* EntryPoints() noexcept;

protected:
    /// An empty handler, for client objects that answer `Error` themselves.
    CKQLineErrorHandler() noexcept = default;
};

} // namespace XUB_T_MT
