/*
 * Builds a skill's record together with its abilities, projectile, icon, effects and sounds. Skill
 * creates the record, then calls SetTiming, SetAbilities and SetLooks in that order, because the
 * looks depend on the wind-up, the first ability and the projectile. Chain looks up skills that
 * the actor already has, so those must be compiled and added before it. Asset names go through
 * Library::Reference, which throws at the entry that asked for a missing one. The compiler's own
 * fields stay unchanged, so one instance can serve all the skills of an actor.
 */
#include "tools/pack/definitions/SkillCompiler.h"

#include <algorithm>

#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/GameTable_Projectile.h"
#include "game/definitions/skills/SkillDirectTableData.h"

namespace Pack {
namespace {

constexpr int kMostTargets = 12;
constexpr float kDamageSpread = 0.05f;
constexpr float kShoveSeconds = 0.25f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLaunchSpeed = 6;
constexpr float kLaunchDrift = 1;
constexpr float kShieldSeconds = 8;
constexpr float kChainSeconds = 4;
/// The share of its first value that damage, healing and shields gain with each skill level.
constexpr float kGainPerLevel = 0.08f;
constexpr float kDashSecondsSavedPerLevel = 0.06f;
/// Ultimates and enemy skills start a battle with this share of their cool time left.
constexpr float kFirstCoolShare = 0.5f;
/// From the end of a wind-up to the blow.
constexpr float kStrikeSeconds = 0.2f;
constexpr const char* kChest = "CAM_ZOOM_PIVOT";
constexpr const char* kFeet = "ROOT_PIVOT";

// Values and times alternate, so a second value can only be given after a time, even if that is 0.
void AddParameter(AbilData& ability, eAbilParameter::e kind, float v1 = 0, float t1 = 0, float v2 = 0, float t2 = 0) {
  const auto parameter = New<AbilParamData>();
  parameter->abilParam = kind;
  parameter->abilValue = v1;
  parameter->abilTime = t1;
  parameter->abilValue2 = v2;
  parameter->abilTime2 = t2;
  ability.abilParam.push_back(parameter);
}

/// Damage, healing and shields come first, because levels and descriptions go by the first parameter.
void AddParameters(AbilData& ability, const Entry& entry) {
  using enum eAbilParameter::e;
  // Damage is stored as a loss: a share of 1.5 becomes -1.5. The increments per level, against a
  // debuff and in a chain must therefore be negative too.
  if (const Entry share = entry["damage"]) AddParameter(ability, WEAPON_RATE_MODIFY, -share.Number(), 0, kDamageSpread);
  if (const Entry share = entry["heal"]) AddParameter(ability, HP_RATE_MODIFY, share.Number());
  if (const Entry share = entry["shield"]) AddParameter(ability, SHIELD_HPRATIO_MODIFY, share.Number(), kShieldSeconds);
  // The entry gives a distance and the record wants a speed with its duration: a knockback of 2
  // becomes 8 for 0.25 seconds. Push and slide work the same way, slide over 0.3 seconds.
  if (const Entry far = entry["knockback"])
    AddParameter(ability, KNOCKBACK_SPEED, far.Number() / kShoveSeconds, kShoveSeconds);
  if (const Entry far = entry["push"]) AddParameter(ability, PUSH_SPEED, far.Number() / kShoveSeconds, kShoveSeconds);
  if (const Entry far = entry["slide"])
    AddParameter(ability, SLIDING_SPEED, far.Number() / kSlideSeconds, kSlideSeconds);
  if (const Entry high = entry["launch"])
    AddParameter(ability, FLOAT_DISTANCE, kLaunchDrift, kLaunchSpeed, high.Number(), high.Number());
  if (entry["cleanse"].Flag()) AddParameter(ability, REMOVE_DEBUFF);
}

// Reads the ability's targetType, so that must be set first. A sector wins over a line, and either
// wins over a circle.
void SetShape(AbilTableData& ability, const Entry& entry) {
  if (entry["sector"] || entry["line"]) {
    ability.abilRangeType = entry["sector"] ? eAbilRangeType::SECTOR : eAbilRangeType::FORWARD;
    // The second number goes into skillDegree for a line as well as for a sector. A single number
    // fills both fields, so a line of 5 has 5 in each.
    std::tie(ability.skillRange, ability.skillDegree) = entry[entry["sector"] ? "sector" : "line"].Pair();
    return;
  }
  // Only an ability on oneself may leave out its shape; it then gets a range of 0.
  if (!entry["circle"] && ability.targetType != eSkillTargetType::SELF)
    entry.Fail("it needs a circle, a sector or a line");
  ability.abilRangeType = eAbilRangeType::RANGE;
  ability.skillRange = entry["circle"].Number(0);
}

/// An ability that only serves to add `amount` to another's first parameter.
Ptr<AbilTableData> Increment(const AbilTableData& ability, float amount) {
  const auto increment = New<AbilTableData>();
  // With an amount of 0 the result has no parameters but still exists, because the increments are
  // matched to the skill's abilities by position. Any other amount needs an ability with at least
  // one parameter, or at(0) throws.
  if (amount != 0) AddParameter(*increment, ability.abilParam.at(0)->abilParam, amount);
  return increment;
}

/// The family of effects that draws a blow of this shape.
const char* BlowEffect(const AbilTableData& ability, std::string_view motion) {
  if (ability.abilRangeType == eAbilRangeType::RANGE) return "FX_Burst";
  // A sector of 59 degrees is a thrust and one of 60 a slash, unless the motion is "Shoot", which
  // always thrusts.
  const bool isNarrow =
      ability.abilRangeType == eAbilRangeType::FORWARD || ability.skillDegree < 60 || motion == "Shoot";
  return isNarrow ? "FX_Thrust" : "FX_Slash";
}

}  // namespace

Ptr<SkillTableData> SkillCompiler::Skill(const Entry& entry, Slot slot, int number) const {
  entry.AllowOnly({"id", "motion", "icon", "cool", "windUp", "strikes", "projectile", "show", "abilities"});
  // An attack takes both its id and its motion from its number: for the owner "Hero", number 2
  // gives "Hero_Attack2" and "Attack2". Other slots name them apart, so the id "Slam" with the
  // motion "Spin" gives "Hero_Slam" and "Skill_Spin".
  const std::string attack = Format("Attack{0}", number);
  const auto skill = New<SkillTableData>(_owner + "_" + (slot == Slot::Attack ? attack : entry["id"].Text()));
  skill->skillType = slot == Slot::Attack ? eSkillType::ATTACK
                     : slot == Slot::Dash ? eSkillType::DRAG
                                          : eSkillType::ACTIVE;
  skill->aniParamName = {slot == Slot::Attack ? attack : "Skill_" + entry["motion"].Text()};
  skill->maxHitCount = kMostTargets;
  skill->hitEmission = true;
  // A crowd's plain blows would never let the player move.
  skill->hitReaction = _isPlayable || slot != Slot::Attack;
  skill->canCastWithoutRange = slot == Slot::Counter || slot == Slot::Dash;
  if (entry["projectile"])
    skill->projectileData = Projectile(skill->TId(), _library.projectiles.Named(entry["projectile"]));
  // Only these skills need an "icon"; for enemies and plain attacks the key is never read.
  if (_isPlayable && slot != Slot::Attack) NameSkill(*skill, entry);
  SetTiming(*skill, entry, slot);
  SetAbilities(*skill, entry, slot);
  SetLooks(*skill, entry, slot);
  return skill;
}

void SkillCompiler::NameSkill(SkillTableData& skill, const Entry& entry) const {
  skill.nameTid = skill.TId() + "_Name";
  skill.descTid = skill.TId() + "_Desc";
  // The icon's name carries the element too: "Slam" for the element "Fire" looks for
  // "Skill_Slam_Fire".
  skill.iconData = Icon(OfElement("Skill_" + entry["icon"].Text()), entry["icon"]);
}

void SkillCompiler::SetTiming(SkillTableData& skill, const Entry& entry, Slot slot) const {
  // One number sets both cool times alike. Without "cool" the record keeps the values it was
  // created with.
  if (entry["cool"]) std::tie(skill.skillValue->coolTime, skill.skillValue->coolTimeMax) = entry["cool"].Pair();
  skill.firstCoolTime = slot == Slot::Ultimate || !_isPlayable ? kFirstCoolShare : 0;
  skill.canCancel = _isPlayable && slot != Slot::Attack;
  skill.castingTime = entry["windUp"].Number(0);
  // The guide is shown only during a wind-up. SetLooks reads this flag to choose the warning
  // sound, so it must be set before.
  skill.showAttackGuide = skill.castingTime > 0;
  skill.showAttackGuidExtraTime = skill.showAttackGuide ? kStrikeSeconds : 0;
  // The cast drops a fraction, so 2.9 strikes count as 2. A single strike is stored as a count of
  // 1 but is not a channel.
  skill.channelingCount = static_cast<int>(entry["strikes"].Number(0));
  skill.isChanneling = skill.channelingCount > 1;
  skill.isEnableRotation = _isPlayable && (skill.isChanneling || slot == Slot::Dash);
}

// Fills three lists side by side: the abilities, what each gains per level and what each gains
// against a debuff. Every item adds one element to each list, so that the same index always means
// the same ability.
void SkillCompiler::SetAbilities(SkillTableData& skill, const Entry& entry, Slot slot) const {
  const auto perLevel = New<SkillValueData>();
  const auto extra = New<SkillValueData>();
  for (const Entry& item : entry["abilities"].Items()) {
    const Ptr<AbilTableData> ability = Ability(item);
    const bool grows = item["damage"] || item["heal"] || item["shield"];
    skill.skillValue->abils.push_back(ability);
    // The first parameter is the one that grows, and the increment keeps its sign: damage of 1.5
    // is stored as -1.5 and gains -0.12 per level. An ability with only a shove or a status gets
    // an empty increment.
    perLevel->abils.push_back(Increment(*ability, grows ? ability->abilParam.front()->abilValue * kGainPerLevel : 0));
    // Ability has already refused a bonus without damage, so the first parameter that this adds to
    // is the weapon rate.
    extra->abils.push_back(Increment(*ability, -item["bonus"].Number(0)));
    // One ability with "against" is enough to attach the whole list. The loop goes on filling it
    // through the same pointer.
    if (item["against"]) skill.skillValueExtra = extra;
  }
  // SetLooks takes the first ability without a test and relies on this check.
  if (skill.skillValue->abils.empty()) entry.Fail("a skill needs an ability");
  // A dash gains a shorter cool time instead of strength, 0.06 less with each level.
  if (slot == Slot::Dash) perLevel->coolTime = perLevel->coolTimeMax = -kDashSecondsSavedPerLevel;
  if (_isPlayable && slot != Slot::Attack) skill.skillValuePerLv = perLevel;
}

void SkillCompiler::SetLooks(SkillTableData& skill, const Entry& entry, Slot slot) const {
  const std::string motion = entry["motion"].Text("");
  // The first ability alone decides how the blow looks and sounds, whatever the others do.
  const AbilTableData& first = *skill.skillValue->abils.front();
  if (entry["show"]) skill.directInfo = Presentation(_library.presentations.Named(entry["show"]));
  // A dash has fixed looks and leaves here, before the weapon is read, so it needs no weapon.
  if (slot == Slot::Dash) {
    skill.skillEffectData1 = Effect("FX_Evade", false, entry);
    skill.sfxReady = Sound("SFX_Dash", entry);
    return;
  }

  // A skill with a wind-up warns with a common sound; one without uses the cast sound of its
  // element.
  if (slot != Slot::Attack)
    skill.sfxReady = Sound(skill.showAttackGuide ? "SFX_Warning" : OfElement("SFX_Cast"), entry);
  if (slot == Slot::Ultimate || motion == "Cast") skill.skillEffectData1 = Effect(OfElement("FX_Aura"), false, entry);
  if (slot == Slot::Counter) {
    // Replaces the aura that a counter with the motion "Cast" was given just above, so this has to
    // come after it.
    skill.skillEffectData1 = Effect("FX_Counter", false, entry);
    skill.skillEffectData1->particleDummy = kChest;
  }

  // Looked up even when it ends up unused, so the weapon must name a known swing sound for every
  // skill but a dash.
  const Ptr<SFXTableData> swing = Sound(_weapon["swing"].Text(), _weapon["swing"]);
  if (skill.projectileData) {
    // A projectile draws itself, so its sound has no effect to ride on.
    if (slot == Slot::Attack) skill.sfxReady = swing;
  } else if (!first.isPositive) {
    // Reached only when the first ability is aimed at enemies and no projectile flies; a healing
    // skill shows no blow. A circle sounds like a burst, and the other shapes like the weapon's
    // swing.
    skill.skillEffectData3 = Effect(OfElement(BlowEffect(first, motion)), true, entry);
    skill.skillEffectData3->sfxData = first.abilRangeType == eAbilRangeType::RANGE ? Sound("SFX_Burst", entry) : swing;
  }
}

Ptr<ChainSkillTableData> SkillCompiler::Chain(const Entry& entry, const ActorTableData& actor) const {
  entry.AllowOnly({"id", "icon", "after", "replaces", "bonus"});
  // Puts the id together just as Skill does, so the entry names a skill without its owner. An
  // unknown name fails at the entry that gave it.
  const auto ownSkill = [&](const Entry& name) {
    const Ptr<SkillTableData> skill = actor.FindSkillData(_owner + "_" + name.Text());
    if (!skill) name.Fail(Format("the actor has no skill '{0}'", name.Text()));
    return skill;
  };
  const Ptr<SkillTableData> replaced = ownSkill(entry["replaces"]);
  const auto chain = New<ChainSkillTableData>(_owner + "_" + entry["id"].Text());
  chain->chainCondition = ownSkill(entry["after"])->TId();
  chain->chainTarget = replaced->TId();
  chain->chainTime = kChainSeconds;

  // The chain's ability replaces the first one's reach and looks, so it repeats them and differs only in its damage.
  const auto stronger = New<AbilTableData>(*replaced->skillValue->abils.front());
  // All parameters of the copy go, a knockback as well as the damage. What remains is one weapon
  // rate: a bonus of 0.5 becomes -0.5, without the spread of normal damage.
  stronger->abilParam.clear();
  AddParameter(*stronger, eAbilParameter::WEAPON_RATE_MODIFY, -entry["bonus"].Number());

  SkillTableData& change = *chain->OverrideSkillData();
  change.skillType = eSkillType::CHAIN;
  change.skillValue->abils = {stronger};
  change.skillEffectData1 = Effect(OfElement("FX_Aura"), false, entry);
  NameSkill(change, entry);
  return chain;
}

// The order matters: SetShape reads targetType, and AddStatus reads isPositive.
Ptr<AbilTableData> SkillCompiler::Ability(const Entry& entry) const {
  entry.AllowOnly({"target", "when", "circle", "sector", "line", "damage", "heal", "shield", "knockback", "push",
                   "slide", "launch", "cleanse", "status", "against", "bonus"});
  const auto ability = New<AbilTableData>();
  ability->targetType = entry["target"].Member(eSkillTargetType::ENEMY);
  ability->isPositive = ability->targetType != eSkillTargetType::ENEMY;
  ability->abilEnableType = entry["when"].Member(eSkillAbilEnableType::SkillEvent);
  // Max stands for no debuff here, and AddStatus uses it in the same way for a status without a
  // type.
  ability->extraBuffReqTid = entry["against"].Member(eBuffType::Max);
  ability->extraBuffReplaceOrigin = false;
  // Without "damage" the first parameter could be a heal or a shove, and SetAbilities would add
  // the bonus to that.
  if (entry["bonus"] && !(entry["against"] && entry["damage"]))
    entry["bonus"].Fail("it adds to 'damage', 'against' a debuff");
  SetShape(*ability, entry);
  AddParameters(*ability, entry);
  if (entry["status"]) AddStatus(*ability, entry["status"]);

  // Damage decides the looks first, then healing, then a shield. An ability that only moves its
  // target or sets a status gets no particle or sound here.
  if (entry["damage"]) {
    ability->particle = Particle(OfElement("FX_Hit"), entry);
    ability->particleDummy = kChest;
    ability->sfx = Sound(_weapon["hit"].Text(), _weapon["hit"]);
  } else if (entry["heal"] || entry["shield"]) {
    ability->particle = Particle(entry["heal"] ? "FX_Heal" : "FX_Shield", entry);
    ability->particleDummy = kFeet;
    ability->particleFollowDummy = true;
    ability->sfx = Sound(entry["heal"] ? "SFX_Heal" : "SFX_Shield", entry);
  }
  return ability;
}

void SkillCompiler::AddStatus(AbilTableData& ability, const Entry& name) const {
  const Entry status = _library.statuses.Named(name);
  status.AllowOnly({"type", "parameter", "value", "duration", "tick", "icon", "effect", "at"});
  AbilBuffData& buff = *ability.buffEffect;
  buff.typeID = name.Text();
  buff.isPositive = ability.isPositive;
  buff.buffType = status["type"].Member(eBuffType::Max);
  buff.duration = status["duration"].Number();
  buff.tick = status["tick"].Number(0);
  // A status that ticks skips its first tick; one without "tick" has nothing to skip.
  buff.ignoreFirstTick = buff.tick > 0;
  AddParameter(buff, status["parameter"].Member<eAbilParameter::e>(), status["value"].Number(0));

  if (status["icon"]) ability.abilIcon = Icon(status["icon"].Text(), status["icon"]);
  // Without an effect the status gets no sound either.
  if (!status["effect"]) return;
  buff.particle = Particle(status["effect"].Text(), status["effect"]);
  buff.particleDummy = status["at"].Text(kFeet);
  buff.particleFollowDummy = true;
  buff.sfx = Sound(buff.isPositive ? "SFX_Buff" : "SFX_Debuff", status);
}

// The id comes from the caller. Skill passes its own, so two skills that name the same shared
// projectile get separate records.
Ptr<ProjectileTableData> SkillCompiler::Projectile(const std::string& id, const Entry& entry) const {
  entry.AllowOnly({"speed", "reach", "arc", "burst"});
  const auto projectile = New<ProjectileTableData>(id);
  projectile->velocity = entry["speed"].Number();
  // The next line divides by the speed. A reach of 12 at a speed of 24 gives a life of 0.5
  // seconds.
  if (projectile->velocity <= 0) entry["speed"].Fail("it must be above 0");
  projectile->lifeTime = entry["reach"].Number() / projectile->velocity;
  projectile->parabolaHeight = entry["arc"].Number(0);
  projectile->isParabola = projectile->parabolaHeight > 0;
  projectile->effectTrail = Particle(OfElement("FX_Bolt"), entry);
  if (entry["burst"].Flag()) {
    projectile->effectDestroy = Particle(OfElement("FX_Burst"), entry);
    projectile->sfxDestroy = Sound("SFX_Burst", entry);
  }
  return projectile;
}

Ptr<SkillDirectTableData> SkillCompiler::Presentation(const Entry& entry) const {
  const auto presentation = New<SkillDirectTableData>();
  const auto settings = SkillDirectTableData::Settings();
  for (const std::string& key : entry.Keys()) {
    const Entry value = entry[key];
    // Numeric keys are matched by name against the record's own settings table, and the match
    // supplies the pointer to the field to write. A setting added to that table is thus accepted
    // here without a change.
    const auto setting = std::ranges::find(settings, key, &SkillDirectTableData::Setting::name);
    if (setting != settings.end()) {
      (*presentation).*setting->field = value.Number();
    } else if (key == "cutIn") {
      presentation->skillPresentUIName =
          Library::Reference<SkillCutSceneTableData>(_library.assets.cutIns, value.Text(), value)->TId();
    } else if (key == "sound") {
      presentation->sfxA->sfxData = Sound(value.Text(), value);
    } else {
      value.Fail("unknown key");
    }
  }
  return presentation;
}

Ptr<SkillEffectData> SkillCompiler::Effect(const std::string& id, bool isCasting, const Entry& user) const {
  const auto effect = New<SkillEffectData>();
  effect->particle = Particle(id, user);
  // Exactly one pair of flags is set: a casting effect appears with the skill's event, and any
  // other follows the target and its rotation.
  effect->isCastingEffect = effect->createWhenSkillEvent = isCasting;
  effect->particleFollowTarget = effect->particleRotatingSync = !isCasting;
  return effect;
}

// In this and the next two, `user` serves only to place the error when the asset is missing.
Ptr<IconTableData> SkillCompiler::Icon(const std::string& id, const Entry& user) const {
  return Library::Reference<IconTableData>(_library.assets.icons, id, user);
}
Ptr<ParticleTableData> SkillCompiler::Particle(const std::string& id, const Entry& user) const {
  return Library::Reference<ParticleTableData>(_library.assets.particles, id, user);
}
Ptr<SFXTableData> SkillCompiler::Sound(const std::string& id, const Entry& user) const {
  return Library::Reference<SFXTableData>(_library.assets.sounds, id, user);
}

}  // namespace Pack
