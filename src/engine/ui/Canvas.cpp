#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(Canvas)

namespace {

const TemplateElement kElement("Canvas", {"RectTransform", "Canvas"});
const FrameSystem kLayout(FramePhase::Layout, Canvas::UpdateAll);

std::vector<Ref<Canvas>> enabledCanvases;

/// The world matrix that `child` would keep, worked out from its parent's without keeping it. A matrix that only
/// drawing reads stays unkept, so a branch that moves in every frame, such as a bar over a running actor, has nothing
/// below it to mark stale again.
Matrix4 ChildToWorld(const SceneObject& parent, const Matrix4& parentToWorld, const SceneObject& child) {
  if (child.Parent().Get() != &parent) return child.LocalToWorld();
  return parentToWorld * Matrix4::Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
}

void DrawTree(const RectTransform& rect, const Matrix4& toWorld, Painter painter) {
  painter.MoveTo(toWorld);
  for (const Ref<UIComponent> part : rect.Parts()) part->PrepareDrawing(painter);
  if (painter.tint.a > 0) {
    for (const Ref<UIComponent> part : rect.Parts()) {
      const size_t firstIndex = painter.List().Indices().size();
      part->Draw(painter);
      if (Canvas::partDrawn) Canvas::partDrawn(*part, painter.List(), firstIndex);
    }
    for (const Ref<RectTransform> child : rect.Children()) {
      const Canvas* nested = child->OwnCanvas().Get();
      if (nested && (!nested->IsEnabled() || nested->OverridesSorting())) continue;
      DrawTree(*child, ChildToWorld(*rect.Object(), toWorld, *child->Object()), painter);
    }
  }
  for (const Ref<UIComponent> part : rect.Parts()) part->FinishDrawing(painter);
}

}  // namespace

void Canvas::DrawAll(DrawList& list) {
  for (const Ref<Canvas> canvas : Sorted()) {
    Painter painter(list);
    painter.tint.a = CanvasGroup::CombinedAlpha(canvas->Object()->Parent());
    const RectTransform& root = *canvas->Transform();
    DrawTree(root, root.Object()->LocalToWorld(), painter);
  }
}

void Canvas::UpdateAll() {
  for (size_t index = 0; index < enabledCanvases.size(); ++index) {
    RectTransform& rect = *enabledCanvases[index]->Transform();
    if (rect.FillsScreen()) rect.Place();
    rect.UpdateLayout();
  }
}

const std::vector<Ref<Canvas>>& Canvas::Sorted() {
  static std::vector<Ref<Canvas>> sorted;
  sorted.clear();
  for (const Ref<Canvas> canvas : enabledCanvases) {
    if (!canvas->IsDrawnOnItsOwn()) continue;
    sorted.insert(std::ranges::upper_bound(sorted, canvas->_order, {}, [](auto other) { return other->_order; }),
                  canvas);
  }
  return sorted;
}

bool Canvas::IsDrawnOnItsOwn() const { return _ownOrder || Transform()->RootCanvas() == this; }

void Canvas::SetReferenceResolution(Vector2 resolution) {
  _reference = resolution;
  Transform()->Place();
}

float Canvas::ScaleFactor() const { return std::min(Screen::Width() / _reference.x, Screen::Height() / _reference.y); }

void Canvas::Describe(Fields& f) { FIELDS(f, _order, _ownOrder, _reference); }

void Canvas::OnWake() {
  Transform()->_canvas = this;
  Transform()->Place();
}

void Canvas::OnEnable() {
  Base::OnEnable();
  enabledCanvases.emplace_back(this);
}

void Canvas::OnDisable() {
  Base::OnDisable();
  std::erase(enabledCanvases, Ref(this));
}
