#pragma once

#include <boost/intrusive_ptr.hpp>

namespace kvoui::utility {

/// A handle that shares one reference-counted implementation of the interface `I`. Copies share
/// the implementation; the destructor releases it. An empty handle holds nothing, and code that
/// draws with a handle tests it first.
template <typename I>
class SharedPImpl {
public:
    SharedPImpl() = default;
    explicit SharedPImpl(const boost::intrusive_ptr<I>& impl) : impl_(impl) {}
    SharedPImpl(const SharedPImpl&) = default;
    SharedPImpl& operator=(const SharedPImpl&) = default;
    virtual ~SharedPImpl() = default;

    /// Holds `impl` instead: the new reference is taken before the old one is released, and
    /// nothing happens when `impl` is the implementation already held.
    void Reset(I* impl) {
        if (impl == impl_.get()) {
            return;
        }
        boost::intrusive_ptr<I> next(impl);
        impl_.swap(next);
    }
    void Reset(const boost::intrusive_ptr<I>& impl) { Reset(impl.get()); }

    I* Get() const { return impl_.get(); }
    I* operator->() const { return impl_.get(); }
    I& operator*() const { return *impl_; }
    bool IsEmpty() const { return !impl_; }
    explicit operator bool() const { return static_cast<bool>(impl_); }

protected:
    boost::intrusive_ptr<I> impl_;
};

} // namespace kvoui::utility
