#pragma once

// Macros that write the five typed accessors of one component on an entity class, from one row
// of a component table: (index, generated name, read name, component class, (fields...)). A
// table of rows thus gives every accessor of every component without copying them by hand:
//   read:     TComponent& readName() const
//   has:      bool hasName() const
//   add:      void AddName(newField1, newField2, ...)
//   replace:  void ReplaceName(newField1, newField2, ...)
//   remove:   void RemoveName()
// Add and replace take a component object from the world's pool for the index, set every field
// from the arguments (so nothing survives from the object's earlier use) and hand it to the
// entity. A row has one to four fields.

#define ECS_ACCESSORS_EXPAND(...) __VA_ARGS__
#define ECS_ACCESSORS_CAT(a, b) ECS_ACCESSORS_CAT_(a, b)
#define ECS_ACCESSORS_CAT_(a, b) a##b
#define ECS_ACCESSORS_COUNT(...) ECS_ACCESSORS_COUNT_(__VA_ARGS__, 4, 3, 2, 1, 0)
#define ECS_ACCESSORS_COUNT_(_1, _2, _3, _4, N, ...) N

#define ECS_ACCESSORS_PARAMETER(Class, field) decltype(Class::field) new##field
#define ECS_ACCESSORS_PARAMETERS_1(C, a) ECS_ACCESSORS_PARAMETER(C, a)
#define ECS_ACCESSORS_PARAMETERS_2(C, a, b) ECS_ACCESSORS_PARAMETER(C, a), ECS_ACCESSORS_PARAMETER(C, b)
#define ECS_ACCESSORS_PARAMETERS_3(C, a, b, c)                                                               \
    ECS_ACCESSORS_PARAMETERS_2(C, a, b), ECS_ACCESSORS_PARAMETER(C, c)
#define ECS_ACCESSORS_PARAMETERS_4(C, a, b, c, d)                                                            \
    ECS_ACCESSORS_PARAMETERS_3(C, a, b, c), ECS_ACCESSORS_PARAMETER(C, d)
#define ECS_ACCESSORS_PARAMETERS_(C, ...)                                                                    \
    ECS_ACCESSORS_CAT(ECS_ACCESSORS_PARAMETERS_, ECS_ACCESSORS_COUNT(__VA_ARGS__))(C, __VA_ARGS__)
#define ECS_ACCESSORS_PARAMETERS(C, fields) ECS_ACCESSORS_PARAMETERS_(C, ECS_ACCESSORS_EXPAND fields)

#define ECS_ACCESSORS_ASSIGN(target, field) target->field = std::move(new##field);
#define ECS_ACCESSORS_ASSIGN_1(t, a) ECS_ACCESSORS_ASSIGN(t, a)
#define ECS_ACCESSORS_ASSIGN_2(t, a, b) ECS_ACCESSORS_ASSIGN(t, a) ECS_ACCESSORS_ASSIGN(t, b)
#define ECS_ACCESSORS_ASSIGN_3(t, a, b, c) ECS_ACCESSORS_ASSIGN_2(t, a, b) ECS_ACCESSORS_ASSIGN(t, c)
#define ECS_ACCESSORS_ASSIGN_4(t, a, b, c, d) ECS_ACCESSORS_ASSIGN_3(t, a, b, c) ECS_ACCESSORS_ASSIGN(t, d)
#define ECS_ACCESSORS_ASSIGNMENTS_(t, ...)                                                                   \
    ECS_ACCESSORS_CAT(ECS_ACCESSORS_ASSIGN_, ECS_ACCESSORS_COUNT(__VA_ARGS__))(t, __VA_ARGS__)
#define ECS_ACCESSORS_ASSIGNMENTS(t, fields) ECS_ACCESSORS_ASSIGNMENTS_(t, ECS_ACCESSORS_EXPAND fields)

#define ECS_ENTITY_ACCESSORS(Index, Name, readName, Class, fields)                                           \
    [[nodiscard]] Class& readName() const { return GetComponent<Class>(Index); }                             \
    [[nodiscard]] bool has##Name() const { return HasComponent(Index); }                                     \
    void Add##Name(ECS_ACCESSORS_PARAMETERS(Class, fields))                                                  \
    {                                                                                                        \
        auto component = CreateComponent<Class>(Index);                                                      \
        ECS_ACCESSORS_ASSIGNMENTS(component, fields)                                                         \
        AddComponent(Index, std::move(component));                                                           \
    }                                                                                                        \
    void Replace##Name(ECS_ACCESSORS_PARAMETERS(Class, fields))                                              \
    {                                                                                                        \
        auto component = CreateComponent<Class>(Index);                                                      \
        ECS_ACCESSORS_ASSIGNMENTS(component, fields)                                                         \
        ReplaceComponent(Index, std::move(component));                                                       \
    }                                                                                                        \
    void Remove##Name() { RemoveComponent(Index); }
