#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "server/player/StateCache.h"
#include "server/storage/Database.h"

namespace Server {

class Call;

/// The game server without its HTTP: a packet goes in and a packet comes out. One call runs at a time: the room host's
/// thread waits for the HTTP calls, and they for it.
class Dispatcher {
 public:
  static constexpr size_t kMaxRequestSize = size_t{4} << 20;

  struct Answer {
    Bytes body;
    /// False when the request could not be decoded, and the body is plain JSON.
    bool isEncoded = false;
  };

  /// The design tables must have been loaded.
  explicit Dispatcher(const std::filesystem::path& dataFolder);

  /// Never throws. What the call changed is on disk when this returns.
  Answer Respond(std::string_view pathWord, std::string_view tr, ByteView body);
  static Answer Undecodable();

  /// Runs work as one transaction of its own and saves the players that it changed.
  void Transact(const std::function<void(Call&)>& work);

 private:
  std::mutex _mutex;
  Database _database;
  StateCache _states;
};

}  // namespace Server
