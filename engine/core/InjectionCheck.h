#pragma once

#include <type_traits>

namespace engine
{

namespace detail
{
template <class M> struct MemberClass
{
    using Type = void;
};
template <class R, class C, class... Args> struct MemberClass<R (C::*)(Args...)>
{
    using Type = C;
};
} // namespace detail

// A class that declares an Inject method of its own (not one inherited from a base).
template <class T>
concept DeclaresOwnInject = requires
{
    &T::Inject;
}
&&std::is_same_v<typename detail::MemberClass<decltype(&T::Inject)>::Type, T>;

// A class that names itself in engine::di::Injectable<Self, Base>, which marks it with its own
// type; a class that only inherits an Injectable base carries the base's mark.
template <class T>
concept NamesItsOwnInjectable = requires
{
    typename T::InjectableSelf;
}
&&std::is_same_v<typename T::InjectableSelf, T>;

// Refuses, at compile time, a class whose own Inject would never be called: the container finds
// Inject methods only through Injectable<Self, Base>, so a derived class that adds an Inject and
// forgets to name itself there would silently get only its base's. Checked where a class's
// static type is known: its registration as a component, its bindings and its injection.
template <class T> constexpr void CheckInjectionDeclared()
{
    static_assert(
        !DeclaresOwnInject<T> || NamesItsOwnInjectable<T>,
        "this class declares its own Inject method but does not derive from "
        "engine::di::Injectable<Self, Base> with itself as Self, so its Inject would never be called; "
        "derive it from engine::di::Injectable<ThisClass, ItsBase>");
}

} // namespace engine
