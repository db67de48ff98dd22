#pragma once

// Declarations of the classes of engine/ui/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace engine::ui
{

class Animator;
class Button;
class Canvas;
class CanvasScaler;
class Image;
class Text;
struct AudioClip;
struct PointerEventData;

} // namespace engine::ui
