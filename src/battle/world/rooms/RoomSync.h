#pragma once

#include <cstdint>
#include <vector>

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "services/rooms/RoomClient.h"

class GameActor_PC;

/// What the source files of `PhotonObjectManager` share.
namespace RoomSync {

using enum Qv::eMessageType;

inline constexpr int kUnknown = -1;

template <class... Args>
void Note(Qv::eMessageType level, std::string_view format, const Args&... args) {
  Qv::QvDebug::PrintLog(level, Format(format, args...));
}

template <class... Args>
void Report(Qv::eMessageType level, std::string_view format, const Args&... args) {
  Qv::QvDebug::PrintLog(level, "[PhotonIngameManager] " + Format(format, args...));
}

/// The squad character that the view belongs to, if it is one.
Ref<GameActor_PC> CharacterOf(Ref<NetworkView> view);
/// Whether the character is in the squad that the player has published.
bool IsInSquadOf(Ref<GameActor_PC> character, const Ptr<RoomPlayer>& player);

}  // namespace RoomSync
