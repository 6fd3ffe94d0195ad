/*
 * Derives the matchmaking versions and room names of raid rooms, and supplies their options and
 * start signal. Both versions grow from the group identifier, and both kinds of name go through
 * NameOfCode, so changing either shared piece separates clients that run different builds.
 */
#include "battle/modes/raid/RaidRoom.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "game/definitions/enums/SystemEnums.h"
#include "net/NetworkManager.h"
#include "services/rooms/RoomClient.h"
#include "startup/OptionManager.h"

namespace RaidRoom {
namespace {

constexpr std::string_view kNamePrefix = "Room";
constexpr int kReservedPlaceMillis = 60'000;

/// As in a web address, but with "Q" for the per cent sign.
std::string Escape(std::string_view text) {
  std::string escaped;
  // Unsigned, because isalnum is undefined for negative values and the hex form needs two digits.
  for (const unsigned char c : text) {
    const bool isPlain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
    // "/" becomes "Q2F", while a plain "Q" stays as it is, so the result can't be decoded
    // unambiguously.
    escaped += isPlain ? std::string(1, c) : Format("Q{0:X2}", int{c});
  }
  return escaped;
}

}  // namespace

std::string RaidGroupIdentifier() {
  return Escape(NetworkManager::Instance()->GetWebServerURL()) + "_" + OptionManager::State()->currentChannelID;
}

std::string CustomVersion() { return RaidGroupIdentifier() + "_RAID_CUSTOM"; }

std::string RandomMatchVersion(std::string_view raidTid, std::string_view stageTid) {
  return Format("{0}_RAID_{1}_{2}", RaidGroupIdentifier(), raidTid, stageTid);
}

std::string NewCustomName() { return NameOfCode(std::to_string(Random::Range(100'000, 1'000'000))); }

std::string NewRandomMatchName() {
  const int number = Random::Range(1000, 100'000'000);
  // Two clients that draw the same number still get different names unless their times match to
  // the millisecond.
  return NameOfCode(Format("{0}_{1}", number, NetworkManager::Instance()->GetSyncronizedTimeMillis()));
}

std::string NameOfCode(std::string_view code) { return Format("{0} {1}", kNamePrefix, code); }

std::string CodeOfName(std::string_view name) {
  // Only the prefix is cut: "Room 123456" gives " 123456", and a name without the prefix comes
  // back whole.
  return std::string(name.starts_with(kNamePrefix) ? name.substr(kNamePrefix.size()) : name);
}

RoomOptions Options(bool isRandomMatch) {
  RoomOptions options;
  options.maxPlayers = PhotonObjectManager::MAX_PLAYER_NUM;
  options.playerTtlMillis = kReservedPlaceMillis;
  options.isOpen = true;
  options.isVisible = isRandomMatch;
  return options;
}

void SendStartSync(bool allReady) {
  RoomClient::Current().RaiseEvent(eRaiseEvent::RAID_LOBBY_START_SYNC, {allReady}, RoomReceivers::All);
}

}  // namespace RaidRoom
