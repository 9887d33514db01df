/*
 * Wraps a callable behind two function pointers, one that calls it and one that moves or destroys
 * it, with the object itself, or a pointer to a boxed one, in an aligned byte buffer. Construction
 * chooses inline or boxed storage at compile time and installs the matching pair; later calls,
 * moves and resets go through those pointers without knowing the stored type. The two pointers are
 * set and cleared together, so a null invoker means empty, and the buffer then holds no live
 * object.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace eh {

// A move-only callable with its own small buffer. Tween callbacks, getters and setters live in
// pooled slots; a lambda capturing a few pointers (or a std::function) fits in the buffer, so
// creating and finishing tweens does not touch the heap. Larger callables are boxed on the heap.
template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Excluding InlineFunction itself keeps a copy from a non-const lvalue on the deleted copy
    // constructor, instead of wrapping one InlineFunction inside another.
    template <
        class F, class D = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {
        Emplace<D>(std::forward<F>(f));
    }

    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return invoke_ != nullptr; }

    // Must not be called while empty, as the invoker is then null; test the bool first. Storage
    // drops constness, so a mutable lambda can change its own state even through a const wrapper.
    R operator()(Args... args) const { return invoke_(Storage(), std::forward<Args>(args)...); }

    void Reset() {
        if (manage_) manage_(Operation::Destroy, Storage(), nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

    // Whether a callable of type F is stored without a heap allocation.
    template <class F>
    static constexpr bool StoresInline() {
        // The nothrow condition is what lets the move operations be noexcept. A type whose move
        // may throw is boxed, and moving a box only copies its pointer.
        return sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<F>;
    }

private:
    enum class Operation { MoveTo, Destroy };
    using Invoker = R (*)(void*, Args&&...);
    using Manager = void (*)(Operation, void*, void*);

    template <class D, class F>
    void Emplace(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!f) return;  // an empty callable stays empty
        }
        if constexpr (StoresInline<D>()) {
            ::new (Storage()) D(std::forward<F>(f));
            invoke_ = [](void* s, Args&&... args) -> R {
                return (*static_cast<D*>(s))(std::forward<Args>(args)...);
            };
            manage_ = [](Operation op, void* s, void* target) {
                D* self = static_cast<D*>(s);
                // A move also ends the source object: control falls through to the destructor,
                // which is why MoveFrom can clear the source's pointers without destroying
                // anything.
                if (op == Operation::MoveTo) ::new (target) D(std::move(*self));
                self->~D();
            };
        } else {
            ::new (Storage()) D*(new D(std::forward<F>(f)));
            invoke_ = [](void* s, Args&&... args) -> R {
                return (**static_cast<D**>(s))(std::forward<Args>(args)...);
            };
            manage_ = [](Operation op, void* s, void* target) {
                D** self = static_cast<D**>(s);
                // The box changes owner along with its pointer, so only Destroy deletes it.
                if (op == Operation::MoveTo) {
                    ::new (target) D*(*self);
                } else {
                    delete *self;
                }
            };
        }
    }

    void MoveFrom(InlineFunction& other) noexcept {
        // Expects this object to be empty, since whatever the buffer held would be overwritten
        // without being destroyed; move assignment calls Reset first for that reason.
        if (!other.invoke_) return;
        other.manage_(Operation::MoveTo, other.Storage(), Storage());
        invoke_ = other.invoke_;
        manage_ = other.manage_;
        other.invoke_ = nullptr;
        other.manage_ = nullptr;
    }

    void* Storage() const { return const_cast<std::byte*>(buffer_); }

    alignas(std::max_align_t) std::byte buffer_[Capacity];
    Invoker invoke_ = nullptr;
    Manager manage_ = nullptr;
};

}  // namespace eh
