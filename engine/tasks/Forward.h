/*
 * Declares the task layer's types for headers that only name them.
 */
#pragma once

namespace engine
{

template <class T> class Task;
class TaskPromiseBase;
class TaskScheduler;
class Wait;
class CancellationSource;
class CancellationToken;
class MainThreadQueue;

} // namespace engine
