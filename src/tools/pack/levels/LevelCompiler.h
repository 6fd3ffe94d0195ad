#pragma once

#include "base/OrderedMap.h"
#include "base/Vector.h"
#include "tools/pack/levels/ScriptCompiler.h"

namespace Pack {

/// Turns the files of content/levels, which docs/levels.md describes, into the documents that the game reads.
/// Throws ContentError.
class LevelCompiler {
 public:
  /// A template that a level needs: its scene, or a model.
  struct TemplateUse {
    std::string address;
    Where where;
  };

  /// Takes all files of the folder, since levels extend each other and share groups and shorthands.
  explicit LevelCompiler(std::vector<Source> sources) : _sources(std::move(sources)) {}

  static bool IsLevel(const Source& source);
  static bool IsGroup(const Source& source) { return source.address.starts_with("groups/"); }

  Json Level(const Source& source);
  Json Group(const Source& source);

  // What the files compiled so far expect of the rest of the content.
  const std::vector<LevelReference>& References() const { return _references; }
  const std::vector<TemplateUse>& Templates() const { return _templates; }

 private:
  /// A level together with what it inherits.
  struct Design {
    OrderedMap<std::string, Entry> settings, variables, regions, groups, swaps;
    std::vector<Entry> props;
  };

  Entry File(std::string_view address) const;
  void Gather(const Entry& file, int depth, Design& design) const;
  ScriptScope ScopeOf(const Design& design) const;

  std::vector<Json> Regions(const Design& design, Vector3 origin);
  Json Prop(const Entry& prop);
  Json PlacedGroup(const Entry& placement, int id) const;
  std::string Model(const Entry& name);

  std::vector<Source> _sources;
  std::vector<LevelReference> _references;
  std::vector<TemplateUse> _templates;
};

}  // namespace Pack
