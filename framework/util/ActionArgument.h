#pragma once
// Arguments of named actions. A table of named actions keeps, for each argument, the type the
// action was registered with (its type_info); the code that runs the action knows only what it
// passes. As() bridges the two: it boxes the passed argument as the registered type when it is
// that type, or when it is a callable (a lambda, a function, a functor with one call operator)
// that makes a std::function of that type, with its parameters as declared and its result kept
// or dropped. Anything else converts to nothing, and the table refuses the run.
//
//   std::any a = ActionArgument::As(*registered, [] { ... });   // registered: std::function<void()>
//   if (!a.has_value()) throw ...;                              // a run of the wrong shape
//   registeredCall(a);                                          // std::any_cast<P>(a) inside
//
// Arguments are boxed in std::any, so they must be copyable (every std::function is).
#include <any>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ActionArgument {

namespace detail {

// The std::function a callable deduces to (std::function's own deduction guides), when it has
// one call shape; generic lambdas and overloaded functors have none.
template <class T>
concept HasCallShape = requires(T& t) { std::function{t}; };

template <class Fn>
struct Discarding;
template <class R, class... A>
struct Discarding<std::function<R(A...)>> {
    using type = std::function<void(A...)>;
};

}  // namespace detail

// `argument` boxed as the type `registered` names; empty when it converts to none.
template <class T>
std::any As(const std::type_info& registered, T&& argument) {
    using Plain = std::decay_t<T>;
    if (registered == typeid(Plain)) return std::any(Plain(std::forward<T>(argument)));
    if constexpr (detail::HasCallShape<Plain>) {
        using Fn = decltype(std::function{std::declval<Plain&>()});
        using Void = typename detail::Discarding<Fn>::type;
        if (registered == typeid(Fn)) return std::any(Fn(std::forward<T>(argument)));
        if (registered == typeid(Void)) return std::any(Void(std::forward<T>(argument)));
    }
    return {};
}

}  // namespace ActionArgument
