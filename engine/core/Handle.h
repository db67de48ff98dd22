#pragma once

#include <memory>
#include <typeinfo>

namespace engine
{

namespace detail
{
// Throws the misuse message of Handle<type>: it names the type, whether the handle was empty or
// its object destroyed, and what the caller does instead.
[[noreturn]] void ThrowHandleMisuse(const std::type_info& type, bool destroyed);
} // namespace detail

// A weak reference to a game object or component. It reads empty (nullptr, false) once the
// object it names has been destroyed, which is how code asks whether something "still exists".
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object)
    {
        if (object != nullptr)
        {
            _life = object->LifeToken();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    [[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _object; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const
    {
        T* object = Get();
        if (object == nullptr)
        {
            detail::ThrowHandleMisuse(typeid(T), _object != nullptr);
        }
        return object;
    }
    T& operator*() const { return *operator->(); }

    // Two handles are equal when they name the same live object, or are both empty.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset()
    {
        _object = nullptr;
        _life.reset();
    }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace engine
