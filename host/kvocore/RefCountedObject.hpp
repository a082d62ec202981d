#pragma once

#include <atomic>
#include <cstdint>

#include <boost/intrusive_ptr.hpp>

namespace kvocore::utility {

/// Base of every object the host shares by intrusive reference count: views, nodes, controls,
/// rulers, filters, drawing implementations. The count starts at 0; `boost::intrusive_ptr`
/// takes and releases references with atomic operations. When a release brings the count to 0
/// and the object is neither being destroyed already nor marked as not to be deleted, it is
/// marked as being destroyed and deleted.
class RefCountedObject {
public:
    RefCountedObject() = default;
    /// Copies share nothing: a copy starts with its own count of 0.
    RefCountedObject(const RefCountedObject&) noexcept {}
    RefCountedObject& operator=(const RefCountedObject&) noexcept { return *this; }
    virtual ~RefCountedObject() = default;

    /// Takes one reference.
    void AddRef() const noexcept { count_.fetch_add(1, std::memory_order_relaxed); }

    /// Drops one reference; deletes the object when that was the last one (see the class).
    void Release() const noexcept {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1 && !beingDestroyed_ &&
            !doNotDelete_) {
            Destroy();
        }
    }

    /// The number of references held now.
    std::int32_t GetRefCount() const noexcept { return count_.load(std::memory_order_relaxed); }

    /// Marks the object as owned elsewhere (a static or stack object): releases never delete it.
    void SetDoNotDelete(bool doNotDelete) noexcept { doNotDelete_ = doNotDelete; }
    bool IsDoNotDelete() const noexcept { return doNotDelete_; }

    /// True once the last release has started deleting the object.
    bool IsBeingDestroyed() const noexcept { return beingDestroyed_; }

private:
    /// Marks the object as being destroyed and runs its deleting destructor. Out of line: the
    /// object is often a base subobject of a class with several bases, and deleting through the
    /// virtual destructor must not be second-guessed by inlining.
    void Destroy() const noexcept;

    mutable std::atomic<std::int32_t> count_{0};
    mutable bool beingDestroyed_ = false;
    bool doNotDelete_ = false;
};

inline void intrusive_ptr_add_ref(const RefCountedObject* object) noexcept { object->AddRef(); }
inline void intrusive_ptr_release(const RefCountedObject* object) noexcept { object->Release(); }

} // namespace kvocore::utility
