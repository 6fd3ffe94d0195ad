#pragma once

// The toolkit's classes, for headers that only store references to them. Source files include engine/ui/UI.h.

class Button;
class Canvas;
class CanvasGroup;
class DiamondGraph;
class Dropdown;
class Graphic;
class GridLayout;
class Hole;
class HoleLayer;
class Image;
class InputField;
class LayoutGroup;
class LinearLayout;
class RawImage;
class RectTransform;
class RecyclingScrollView;
class ScrollBar;
class ScrollView;
class Selectable;
class Slider;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
struct PointerEvent;
