#include "tools/drive/UiProbe.h"

#include "base/NotYetBuilt.h"

namespace UiProbe {

std::optional<std::string> OwnText(Ref<SceneObject> object) {
  NOT_YET_BUILT();
  return {};
}
std::vector<std::string> ShownTexts(Ref<SceneObject> object) {
  NOT_YET_BUILT();
  return {};
}
Vector2 Center(Ref<SceneObject> object) {
  NOT_YET_BUILT();
  return {};
}
float PixelsPerUnit() {
  NOT_YET_BUILT();
  return 1;
}
std::string Obstacle(Ref<SceneObject> object) {
  NOT_YET_BUILT();
  return "cannot be hit";
}
std::vector<Ref<SceneObject>> ReachableControls() {
  NOT_YET_BUILT();
  return {};
}

}  // namespace UiProbe
