// An allocator whose value-initialisation leaves trivial elements unset, so
// that vector::resize of a block that is overwritten whole at once does not
// write it twice. Construction with a value still stores the value.
#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class TUninitializedAllocator : public std::allocator<T> {
public:
    using std::allocator<T>::allocator;
    template <class U>
    struct rebind {
        using other = TUninitializedAllocator<U>;
    };

    template <class U>
    void construct(U* Place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(Place)) U;
    }
    template <class U, class... Args>
    void construct(U* Place, Args&&... Values) {
        ::new (static_cast<void*>(Place)) U(std::forward<Args>(Values)...);
    }
};
