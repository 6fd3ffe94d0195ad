#pragma once

#include "services/rooms/NetworkView.h"

/// Streams its object's position, rotation and scale. A following copy glides to each update.
class NetworkTransformView : public Component, public RoomObservable {
  COMPONENT(NetworkTransformView, Component)

  void OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) override;
  void OnFrame() override;

 private:
  Vector3 _position;
  Quaternion _rotation;
  /// Seconds in which the last update is to be reached.
  float _glideLeft = 0;
};

/// Streams the parameters of its object's animator. Triggers last less than a frame, so they travel as remote calls.
class NetworkAnimatorView : public Component, public RoomObservable {
  COMPONENT(NetworkAnimatorView, Component)

  void OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) override;
};

/// Streams the velocities of its object's rigid body.
class NetworkRigidBodyView : public Component, public RoomObservable {
  COMPONENT(NetworkRigidBodyView, Component)

  void OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) override;
};
