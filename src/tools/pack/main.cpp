/*
 * Command line program that packs the content folder or only checks it. main reads the options and
 * the subcommand, Run drives the Packer, and only a build without faults goes on to Publish.
 * Faults and exceptions go to standard error and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Publish.h"

namespace {

/// The content folder of the tree that this program was built in.
Files::Path NearestContentFolder() {
  // Climbs from the data folder towards the root. Looking for content/settings skips folders that
  // merely happen to be called content. If none is found, the result is relative to the working
  // directory.
  for (Files::Path folder = Resources::DataFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "content" / "settings")) return folder / "content";
  }
  return "content";
}

int Run(const Files::Path& content, const Files::Path& out, bool onlyCheck) {
  if (!std::filesystem::is_directory(content)) throw DataError(Format("{0} is not a folder", content));
  // Logged errors come back as faults, and the loaders' warnings mean nothing here.
  Log::SetConsoleLevel(Log::Level::Exception);

  Pack::Packer packer(content, out / "cache");
  // A build refuses whatever the check would reject.
  if (!(onlyCheck ? packer.Run(Pack::Stage::Check) : packer.RunWithChecks())) {
    for (const std::string& fault : packer.Faults()) std::cerr << fault << '\n';
    return 1;
  }
  const size_t count = packer.Output().size();
  if (onlyCheck) {
    std::cout << Format("{0} resources checked, no faults\n", count);
  } else {
    std::cout << Format("{0} resources packed, {1} files written\n", count, Pack::Publish(packer, out));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Turns Nightwarden's content into what the game loads.", "nightwarden-pack");
  app.set_version_flag("--version", "nightwarden-pack " NIGHTWARDEN_VERSION);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return Format("nightwarden-pack: {0} (see --help)\n", error.what());
  });
  // The defaults must be set before the options are added, since capture_default_str records the
  // value of that moment for the help text.
  std::string content = NearestContentFolder().string();
  std::string out = Resources::DataFolder().string();
  app.add_option("--content", content, "The content folder")->capture_default_str();
  app.add_option("--out", out, "The folder for resources, bundles and the cache")->capture_default_str();
  // Fallthrough lets --content and --out also stand after the subcommand. Exactly one subcommand
  // is required, so if `check` was not parsed, it was `build`.
  app.fallthrough()->require_subcommand(1);
  app.add_subcommand("build", "Pack the content");
  const CLI::App* check = app.add_subcommand("check", "Load everything as the game would and report each fault");
  CLI11_PARSE(app, argc, argv);

  try {
    return Run(content, out, check->parsed());
  } catch (const std::exception& error) {
    std::cerr << "nightwarden-pack: " << error.what() << '\n';
    return 1;
  }
}
