#pragma once

#include "net/IServerOperation.h"
#include "net/calls/RewardReplies.h"

/// Base of the requests that name the reward boxes to open.
struct ServerRequest_RandomBox : ServerRequest_UpdateProfile {
  using Base = ServerRequest_UpdateProfile;
  explicit ServerRequest_RandomBox(const Ptr<ServerData_UserFull>& snapshot) : Base(snapshot) {}
  NullableList<std::string> rboxid;
  PACKET_FIELDS(rboxid)
};
