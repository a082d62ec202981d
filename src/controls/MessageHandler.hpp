#pragma once

#include <type_traits>

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "kvoui/ui/MessageT.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace oxcui::controls {

namespace detail {

/// The base message class a handler of `Derived` messages is called with: picture-supply
/// messages come from const nodes, change messages from plain ones.
template <class Derived>
using BaseMessageOf =
    std::conditional_t<std::is_base_of_v<kvoui::ui::MessageT<const kvoui::ui::UI_Node>, Derived>,
                       kvoui::ui::MessageT<const kvoui::ui::UI_Node>,
                       kvoui::ui::MessageT<kvoui::ui::UI_Node>>;

template <class Derived>
using HandlerOf = boost::shared_ptr<boost::function<void(BaseMessageOf<Derived>*)>>;

template <class Derived>
HandlerOf<Derived> Wrap(boost::function<void(Derived*)> function) {
    using Base = BaseMessageOf<Derived>;
    kvoui::ui::MessageFunctionAdapter<Base, Derived> adapter(std::move(function));
    return boost::make_shared<boost::function<void(Base*)>>(adapter);
}

} // namespace detail

/// Builds the shared handler that a control keeps for its change, interactive-change or
/// picture-supply notification from a member function of a view taking a pointer to the
/// derived message. The view is bound by plain pointer: the handler must not outlive it (the
/// controls are nodes of the view's own tree and go with it). A message of another class than
/// the function takes raises the invalid type conversion error.
template <class View, class Derived>
detail::HandlerOf<Derived> MakeMessageHandler(void (View::*function)(Derived*), View* view) {
    return detail::Wrap<Derived>(boost::bind(function, view, boost::placeholders::_1));
}

template <class View, class Derived>
detail::HandlerOf<Derived> MakeMessageHandler(void (View::*function)(Derived*) const,
                                              const View* view) {
    return detail::Wrap<Derived>(boost::bind(function, view, boost::placeholders::_1));
}

/// As above, with one extra argument bound now and passed on every call (a channel, an index).
template <class View, class Derived, class Extra, class Argument>
detail::HandlerOf<Derived> MakeMessageHandler(void (View::*function)(Derived*, Extra), View* view,
                                              Argument extra) {
    return detail::Wrap<Derived>(
        boost::bind(function, view, boost::placeholders::_1, static_cast<Extra>(extra)));
}

template <class View, class Derived, class Extra, class Argument>
detail::HandlerOf<Derived> MakeMessageHandler(void (View::*function)(Derived*, Extra) const,
                                              const View* view, Argument extra) {
    return detail::Wrap<Derived>(
        boost::bind(function, view, boost::placeholders::_1, static_cast<Extra>(extra)));
}

} // namespace oxcui::controls
