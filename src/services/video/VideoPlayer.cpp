/*
 * Waits for the movie's length and raises onEnd, or raises onError without that wait when the
 * Video service is out of order.
 */
#include "services/video/VideoPlayer.h"

#include "services/standin/StandIn.h"

DEFINE_COMPONENT(VideoPlayer)

Routine VideoPlayer::Play() {
  const bool playable = StandIn::Works(StandIn::Service::Video);
  co_await RealSeconds(playable ? _seconds : 0);
  playable ? onEnd() : onError();
}
