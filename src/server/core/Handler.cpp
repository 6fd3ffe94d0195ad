/*
 * Keeps one process-wide map of handlers by method name.
 */
#include "server/core/Handler.h"

namespace Server {
namespace {

std::map<std::string, Handler, std::less<>>& Handlers() {
  // A local static, so registrations during static initialization find it built.
  static std::map<std::string, Handler, std::less<>> handlers;
  return handlers;
}

}  // namespace

const Handler* Handler::Find(std::string_view method) {
  const auto found = Handlers().find(method);
  return found == Handlers().end() ? nullptr : &found->second;
}

// The first handler stays; a duplicate returns false.
bool Handler::Register(const char* method, Handler handler) {
  return Handlers().emplace(method, std::move(handler)).second;
}

}  // namespace Server
