/*
 * Lets headers name the reactive types without including their definitions.
 */
#pragma once

namespace engine
{

template <class T> class ReactiveProperty;
template <class... Args> class ObserverList;
class Subscription;
class ClickStream;

} // namespace engine
