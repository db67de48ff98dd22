/*
 * Declares the framework's types by name, so that headers can use pointers and references to them
 * without including their definitions.
 */
#pragma once

namespace engine::ecs
{

class IComponent;
struct ContextInfo;
class Matcher;
class Entity;
class Context;
template <class TEntity> class ContextOf;
class Group;
class Collector;
class ISystem;
class IInitializeSystem;
class IExecuteSystem;
class ICleanupSystem;
class IReactiveSystem;
template <class TEntity> class ReactiveSystem;
class SystemGroup;
class IContexts;
class EcsError;

} // namespace engine::ecs
