/*
 * Declares the injection types without defining them, enough for references and pointers in
 * headers.
 */
#pragma once

namespace engine::di
{

class Container;
template <class T> class Binding;
template <class... Args> struct Deps;
class IInjectable;
// Base gets its default in Injectable.h; giving it here too would not compile.
template <class Self, class Base> class Injectable;
class IInitializable;
class ITickable;
class IDisposable;
class Installer;
class ComponentInstaller;
class AssetInstaller;
class Context;
class ProjectContext;
class SceneContext;

} // namespace engine::di
