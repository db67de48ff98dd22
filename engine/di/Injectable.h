#pragma once

#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"

namespace engine::di
{

// Makes Self::Inject(...) the injection method of Self. With a Base, Injectable derives from
// Base (whose own Inject runs first); without one, it is a mixin next to Self's other bases.
template <class Self, class Base = void> class Injectable : public Base
{
public:
    using Base::Base;
    // The mark by which the container sees that Self's own Inject is reached.
    using InjectableSelf = Self;

    void InjectDependencies(Container& container) override
    {
        Base::InjectDependencies(container);
        container.CallInject(static_cast<Self&>(*this), &Self::Inject);
    }
};

template <class Self> class Injectable<Self, void> : public IInjectable
{
public:
    using InjectableSelf = Self;
    void InjectDependencies(Container& container) override
    {
        container.CallInject(static_cast<Self&>(*this), &Self::Inject);
    }
};

} // namespace engine::di
