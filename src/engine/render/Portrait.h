#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// How a figure sits for its portraits, on the root of its template. "Portraits/Face/NAME" and "Portraits/Illust/NAME"
/// are pictures of the template "Figures/NAME", painted when they are first drawn.
class Portrait : public Component {
  COMPONENT(Portrait, Component)

  struct JointTurn {
    std::string joint;
    Quaternion rotation;
  };

  /// Null for an address that is no portrait of an existing figure.
  static Ptr<Sprite> MakeSprite(std::string_view address);

  void Describe(Fields& f) override { FIELDS(f, pose, aim, faceCenter, faceRadius); }

  /// Turns relative to the joint's parent and, for pointing weapons, relative to the whole figure.
  std::vector<JointTurn> pose, aim;
  /// What the face picture shows, in the space of the joint "Head".
  Vector3 faceCenter{0, 0.28f, 0};
  float faceRadius = 0.47f;
};

/// Reads a joint's name followed by three angles.
bool ParseValue(std::string_view text, Portrait::JointTurn& value);
