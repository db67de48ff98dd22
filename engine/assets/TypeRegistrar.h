#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/json/JsonRecord.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace engine::assets
{

// One authored field: its name and how to read it into an object of the registered type
// (the void* is that type's pointer).
struct FieldEntry
{
    std::string Name;
    std::function<void(void* object, const nlohmann::json& value, ReadContext& context)> Read;
};

// One public method without arguments that authored data may bind a button or slider to.
struct MethodEntry
{
    std::string Name;
    std::function<void(void* object)> Call;
};

// Collects the authored fields of a type T. A type states them once, in a static member
// function (which may name private members):
//
//   static void RegisterType(engine::assets::TypeRegistrar<Button>& type)
//   {
//       type.Base<Selectable>()                        // the base's fields and methods first
//           .Field("Interactable", &Button::_interactable)
//           .Property("Value", &Slider::SetValue)       // read, then passed to a setter
//           .Method("PlayClickSound", &Panel::PlayClickSound);
//   }
//
// The same registrar serves components (ComponentRegistry::Register<T>) and plain records
// nested in fields (a struct with RegisterType is read from a JSON object).
template <class T> class TypeRegistrar
{
public:
    template <class F> TypeRegistrar& Field(std::string name, F T::*member)
    {
        _fields.push_back(
            {std::move(name), [member](void* object, const nlohmann::json& value, ReadContext& context) {
                 ReadValue(value, static_cast<T*>(object)->*member, context);
             }});
        return *this;
    }

    // A field whose value must also pass check, which fails through the context (naming the
    // file and the field's path) when the value read cannot work, for example MustBePositive.
    template <class F>
    TypeRegistrar& Field(std::string name, F T::*member, void (*check)(const F& value, ReadContext& context))
    {
        _fields.push_back({std::move(name),
                           [member, check](void* object, const nlohmann::json& value, ReadContext& context) {
                               F& field = static_cast<T*>(object)->*member;
                               ReadValue(value, field, context);
                               check(field, context);
                           }});
        return *this;
    }

    template <class F> TypeRegistrar& Property(std::string name, void (T::*setter)(F))
    {
        using Value = std::remove_cvref_t<F>;
        _fields.push_back(
            {std::move(name), [setter](void* object, const nlohmann::json& value, ReadContext& context) {
                 Value read{};
                 ReadValue(value, read, context);
                 (static_cast<T*>(object)->*setter)(std::move(read));
             }});
        return *this;
    }

    TypeRegistrar& Method(std::string name, void (T::*method)())
    {
        _methods.push_back(
            {std::move(name), [method](void* object) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }

    // Takes over the fields and methods that base B registers in its own RegisterType.
    template <class B> TypeRegistrar& Base()
    {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs B to be a base class of the registered type");
        TypeRegistrar<B> base;
        B::RegisterType(base);
        for (auto& field : base.Fields())
        {
            _fields.push_back({field.Name, [read = field.Read](void* object, const nlohmann::json& value,
                                                               ReadContext& context) {
                                   read(static_cast<B*>(static_cast<T*>(object)), value, context);
                               }});
        }
        for (auto& method : base.Methods())
        {
            _methods.push_back({method.Name, [call = method.Call](void* object) {
                                    call(static_cast<B*>(static_cast<T*>(object)));
                                }});
        }
        return *this;
    }

    [[nodiscard]] const std::vector<FieldEntry>& Fields() const { return _fields; }
    [[nodiscard]] const std::vector<MethodEntry>& Methods() const { return _methods; }

private:
    std::vector<FieldEntry> _fields;
    std::vector<MethodEntry> _methods;
};

template <class T>
concept RegisteredType = requires(TypeRegistrar<T>& registrar)
{
    T::RegisterType(registrar);
};

// Reads the members of a JSON object into the fields; a member that names no field fails,
// listing the known ones. Members in skip (such as "type") are left to the caller.
void ReadFields(const std::vector<FieldEntry>& fields, void* object, const nlohmann::json& value,
                ReadContext& context, const std::vector<std::string>& skip = {});

// Plain records with a RegisterType (a grid cell, a list entry) are read from JSON objects.
template <class R>
requires(RegisteredType<R> && !std::derived_from<R, Component>) struct FieldCodec<R>
{
    static void Read(const nlohmann::json& value, R& out, ReadContext& context)
    {
        static const TypeRegistrar<R> registrar = [] {
            TypeRegistrar<R> r;
            R::RegisterType(r);
            return r;
        }();
        ReadFields(registrar.Fields(), &out, value, context);
    }
};

// A record that states its members once with JsonMembers() (see engine/json/JsonRecord.h) is
// read from authored files through that same statement: each stated member becomes a field of
// its name, read by the codec of its kind. So a record that is both authored and saved (the
// location's producers) has one list of members for both readers. Authored rules hold: a
// member the record does not state fails, naming the known ones.
template <class R>
requires(IsJsonRecord<R> && !RegisteredType<R>) struct FieldCodec<R>
{
    static void Read(const nlohmann::json& value, R& out, ReadContext& context)
    {
        static const TypeRegistrar<R> registrar = [] {
            TypeRegistrar<R> r;
            std::apply([&r](const auto&... member) { (r.Field(member.Name, member.Pointer), ...); },
                       JsonAccess::Members<R>());
            return r;
        }();
        ReadFields(registrar.Fields(), &out, value, context);
    }
};

} // namespace engine::assets
