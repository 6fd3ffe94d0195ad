/*
 * Keeps a prop's model name and placement, reads and writes them as JSON, and builds the model
 * from them on Init. Only Init applies the placement to the model, so ParseJSON has to come first.
 */
#include "battle/scripting/LevelObject.h"

#include "framework/core/data/JSONUtils.h"
#include "framework/core/util/ObjectUtils.h"

using namespace Qv::JSONUtils;

void LevelObject::Init() {
  _curObj = Qv::Utils::Instantiate(kModelFolder + _objectName, true);
  if (!_curObj) return;
  _curObj->SetName(_objectName);
  _curObj->SetPosition(_position);
  _curObj->SetEulerAngles({0, _rotateY, 0});
  _curObj->SetLocalScale(_scale);
}

// The reference is emptied before the destroy call, so CurObj is null at once and Init can build a
// new model later.
void LevelObject::Release() { Qv::Utils::SafeDestroy(std::exchange(_curObj, nullptr)); }

bool LevelObject::ParseJSON(const Json& node) {
  if (node.IsNull()) return false;
  GetValue(node, "A", _objectName);
  GetValue(node, "P", _position);
  GetValue(node, "R", _rotateY);
  GetValue(node, "S", _scale, Vector3::One());
  return true;
}

Json LevelObject::ToJSON() const {
  Json node = Json::Object();
  AddValue(node, "A", _objectName);
  AddValue(node, "P", _position);
  AddValue(node, "R", _rotateY);
  AddValue(node, "S", _scale);
  return node;
}
