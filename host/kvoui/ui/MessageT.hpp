#pragma once

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "kvocore/Error.hpp"

namespace kvoui::ui {

class UI_Node;

/// The base of the messages that controls send to the handlers registered with them: change,
/// interactive change and picture supply. `Sender` is the node class as the handler sees it
/// (`UI_Node` or `const UI_Node`).
template <class Sender>
class MessageT {
public:
    explicit MessageT(Sender* sender) : sender_(sender) {}
    virtual ~MessageT() = default;

    /// The node that sent the message.
    Sender* GetSender() const { return sender_; }

private:
    Sender* sender_;
};

/// A handler of change and interactive-change messages, as controls keep it.
using MessageHandler = boost::shared_ptr<boost::function<void(MessageT<UI_Node>*)>>;
/// A handler of picture-supply messages.
using ConstMessageHandler = boost::shared_ptr<boost::function<void(MessageT<const UI_Node>*)>>;

/// The callable stored in a handler: holds a function of the derived message and is called with
/// the base message. A null message, or one of another class than `Derived`, raises the invalid
/// type conversion error before the function runs.
template <class Base, class Derived, class Function = boost::function1<void, Derived*>>
class MessageFunctionAdapter {
public:
    explicit MessageFunctionAdapter(Function function) : function_(std::move(function)) {}

    void operator()(Base* message) const {
        Derived* derived = dynamic_cast<Derived*>(message);
        if (derived == nullptr) {
            kvocore::config::ThrowInvalidTypeConversion();
        }
        function_(derived); // an empty function raises boost::bad_function_call
    }

private:
    Function function_;
};

} // namespace kvoui::ui
