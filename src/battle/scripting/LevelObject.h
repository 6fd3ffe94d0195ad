#pragma once

#include <string>

#include "base/Json.h"
#include "base/Ref.h"
#include "base/Vector.h"

class SceneObject;

/// A prop that a level places in its scene.
class LevelObject {
 public:
  /// Where the models of props and regions are.
  static constexpr const char* kModelFolder = "Models/Object/";

  /// Creates the model.
  void Init();
  void Release();
  Ref<SceneObject> CurObj() const { return _curObj; }

  // These do not move a model that exists already.
  Vector3 GetPosition() const { return _position; }
  void SetPosition(Vector3 position) { _position = position; }
  float GetRotateY() const { return _rotateY; }
  void SetRotateY(float degrees) { _rotateY = degrees; }
  Vector3 GetScale() const { return _scale; }
  void SetScale(Vector3 scale) { _scale = scale; }

  bool ParseJSON(const Json& node);
  Json ToJSON() const;

 private:
  std::string _objectName;
  Vector3 _position = Vector3::One();
  float _rotateY = 0;
  Vector3 _scale = Vector3::One();
  Ref<SceneObject> _curObj;
};
