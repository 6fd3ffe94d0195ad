/*
 * Keeps the commands in one map, filled by the constructors of the tables and read when a script
 * line is looked up. The keys are views into the usage texts, which must therefore outlive the
 * map.
 */
#include "tools/drive/PlayCommand.h"

namespace {

// Built on first use, so that static tables in other files can register in whatever order they are
// initialised.
std::map<std::string_view, PlayCommand>& Commands() {
  static std::map<std::string_view, PlayCommand> byName;
  return byName;
}

}  // namespace

PlayCommandTable::PlayCommandTable(std::initializer_list<PlayCommand> commands) {
  for (const PlayCommand& command : commands) Commands()[command.usage.substr(0, command.usage.find(' '))] = command;
}

const PlayCommand& PlayCommand::For(const PlayLine& line) {
  const auto found = Commands().find(line.command);
  if (found == Commands().end()) throw std::runtime_error("unknown command \"" + line.command + "\"");

  const std::string_view usage = found->second.usage;
  // "drag OBJECT DX DY [SECONDS]" has four spaces and one bracket, so it takes three or four
  // arguments.
  const size_t most = std::ranges::count(usage, ' '), fewest = most - std::ranges::count(usage, '[');
  if (line.arguments.size() < fewest || (line.arguments.size() > most && !usage.ends_with("..."))) {
    throw std::runtime_error("expected " + std::string(usage));
  }
  return found->second;
}

std::string PlayCommand::Summary() {
  std::string summary = "Commands:\n  include FILE";
  for (const auto& [name, command] : Commands()) summary.append("\n  ").append(command.usage);
  return summary;
}
