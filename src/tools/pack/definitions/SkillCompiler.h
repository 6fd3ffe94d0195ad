#pragma once

#include <string>

#include "game/definitions/skills/ChainSkillTableData.h"
#include "tools/pack/definitions/Assets.h"
#include "tools/pack/definitions/Entry.h"

namespace Pack {

/// What the definition files can name: the assets, and the entries of the shared files.
struct Library {
  /// A row that holds only the id, which is all that a record keeps of it.
  template <class Row>
  static Ptr<Row> Reference(const Assets::Kind& kind, const std::string& id, const Entry& user) {
    if (!kind.contains(id)) user.Fail(Format("there is no asset '{0}'", id));
    return New<Row>(id);
  }

  Assets assets;
  Entry statuses;
  Entry projectiles;
  Entry presentations;
  Entry weapons;
};

/// Expands the short form of one actor's skills, which docs/definitions.md describes, into the game's records.
class SkillCompiler {
 public:
  /// The place that a skill has in its actor's file, which decides much of its behaviour.
  enum class Slot { Attack, Skill, Ultimate, Counter, Dash };

  /// `owner` begins the id of each skill. Without an element or weapon, only abilities that harm nobody can be
  /// compiled.
  SkillCompiler(const Library& library, std::string owner, bool isPlayable, std::string element, Entry weapon)
      : _library(library),
        _owner(std::move(owner)),
        _isPlayable(isPlayable),
        _element(std::move(element)),
        _weapon(std::move(weapon)) {}

  /// `number` is an attack's place in the combo.
  Ptr<SkillTableData> Skill(const Entry& entry, Slot slot, int number = 0) const;
  Ptr<ChainSkillTableData> Chain(const Entry& entry, const ActorTableData& actor) const;
  Ptr<AbilTableData> Ability(const Entry& entry) const;
  Ptr<ProjectileTableData> Projectile(const std::string& id, const Entry& entry) const;

 private:
  void NameSkill(SkillTableData& skill, const Entry& entry) const;
  void SetTiming(SkillTableData& skill, const Entry& entry, Slot slot) const;
  void SetAbilities(SkillTableData& skill, const Entry& entry, Slot slot) const;
  void SetLooks(SkillTableData& skill, const Entry& entry, Slot slot) const;
  void AddStatus(AbilTableData& ability, const Entry& name) const;
  Ptr<SkillDirectTableData> Presentation(const Entry& entry) const;
  Ptr<SkillEffectData> Effect(const std::string& id, bool isCasting, const Entry& user) const;

  Ptr<IconTableData> Icon(const std::string& id, const Entry& user) const;
  Ptr<ParticleTableData> Particle(const std::string& id, const Entry& user) const;
  Ptr<SFXTableData> Sound(const std::string& id, const Entry& user) const;
  std::string OfElement(std::string_view prefix) const { return Format("{0}_{1}", prefix, _element); }

  const Library& _library;
  std::string _owner;
  bool _isPlayable;
  std::string _element;
  Entry _weapon;
};

}  // namespace Pack
