/*
 * Names the core types so that headers can refer to them without their definitions.
 */
#pragma once

namespace engine
{

class Object;
class GameObject;
class Component;
class Transform;
class Scene;
class SceneManager;
class Runtime;
class Routine;
template <class T> class Handle;
struct Vector2;
struct Vector3;
struct Quaternion;

} // namespace engine
