/*
 * Works out the most enemies and bosses a level's script can bring out, or gives no answer where
 * the sum would not be an upper bound. The packed document is split into regions, each with its
 * lines and conditions. ArmedAgain then finds the regions that can fire more than once, and Of
 * adds up the spawns of the rest. A spawn that can repeat voids the answer for the whole level,
 * not just for its region.
 */
#include "server/battle/LevelFoes.h"

#include <algorithm>
#include <set>
#include <vector>

#include "battle/scripting/CountedList.h"
#include "battle/scripting/TriggerAction.h"
#include "battle/scripting/TriggerCondition.h"
#include "framework/core/data/ResourceUtils.h"
#include "game/definitions/loading/DefinitionList.h"

namespace Server {
namespace {

using Action = eTriggerAction::e;

/// The index of a line's parameter by its name in the packed line, which lists them by index.
template <class Element, class Kind>
std::string ParamKey(Kind kind, std::string_view name) {
  // The element is made only to ask for its parameter names. If the name sought is the second one,
  // the key is built from index 1. An unknown name or kind gives an empty key, which Param answers
  // with null.
  const Ptr<Element> element = Element::CreateByType(kind, nullptr);
  for (int index = 0; element && index < element->GetParamCount(); ++index) {
    if (element->GetParamName(index) == name) return IndexedKey("P", index);
  }
  return {};
}

const Json* Param(const Json& line, const std::string& key) {
  const Json* parameters = line.Find("PM");
  return parameters && !key.empty() ? parameters->Find(key) : nullptr;
}

// A missing value is false, and text must match exactly, so the text "true" does not count.
bool IsTrue(const Json* value) { return value && (value->IsBool() ? value->AsBool() : value->AsString() == "True"); }

std::optional<Action> KindOf(const Json& line) {
  const Json* type = line.Find("TP");
  // A missing, non-text or unknown type gives none, so such a line counts neither as a spawn nor
  // as a rearming.
  return type && type->IsString() ? Enums::Parse<Action>(type->AsString()) : std::nullopt;
}

bool IsSpawn(Action kind) {
  return kind == Action::SPAWN_ENPC || kind == Action::SPAWN_BOSS || kind == Action::SPAWN_BOSS_WITHOUT_EVENT;
}

/// Whether any line of a document, however deep, brings out enemies.
bool Spawns(const Json& document) {
  if (document.IsObject()) {
    if (const auto kind = KindOf(document); kind && IsSpawn(*kind)) return true;
  }
  // Nested values are searched in arrays and objects alike, and the search stops at the first
  // spawn.
  return std::ranges::any_of(document.Items(), Spawns) ||
         std::ranges::any_of(document.Members(), [](const Json::Member& member) { return Spawns(member.value); });
}

struct Region {
  int index = -1;
  std::vector<Json> lines;
  std::vector<Json> conditions;
};

std::vector<Region> RegionsOf(const Json& level) {
  std::vector<Region> regions;
  CountedList::Read(level, "RGC", "RG", [&](const Json& node) {
    Region& region = regions.emplace_back();
    // A region without a readable index keeps -1.
    region.index = node["U"].AsInt(-1);
    const Json& script = node["TN"];
    CountedList::Read(script, "TC", "TG", [&](const Json& line) { region.lines.push_back(line); });
    CountedList::Read(script, "CC", "C", [&](const Json& line) { region.conditions.push_back(line); });
  });
  return regions;
}

/// The regions that a script arms again once they have fired, by their index.
std::set<int> ArmedAgain(const std::vector<Region>& regions) {
  const std::string fired = ParamKey<TriggerAction>(Action::ACTION_TRIGGER, "region");
  const std::string rearm = ParamKey<TriggerAction>(Action::ACTION_TRIGGER, "rearm");
  const std::string rewaited = ParamKey<TriggerAction>(Action::TRIGGER_REWAIT, "region");
  std::set<int> armed;
  for (const Region& region : regions) {
    for (const Json& line : region.lines) {
      const auto kind = KindOf(line);
      // The two actions may hold the target region at different positions, so the key follows the
      // kind. For other kinds the result is not used.
      const Json* target = Param(line, kind == Action::TRIGGER_REWAIT ? rewaited : fired);
      const bool rearms =
          kind == Action::TRIGGER_REWAIT || (kind == Action::ACTION_TRIGGER && IsTrue(Param(line, rearm)));
      if (rearms && target) armed.insert(target->AsInt(-1));
    }
    for (const Json& condition : region.conditions) {
      const Json* type = condition.Find("TP");
      const auto kind = type ? Enums::Parse<eTriggerCondition::e>(type->AsString()) : std::nullopt;
      // A condition arms the region it belongs to, while the actions above arm the region they
      // name. The parameter's position can differ by condition type, so the key is looked up for
      // each one.
      if (kind && IsTrue(Param(condition, ParamKey<TriggerCondition>(*kind, "rearm")))) armed.insert(region.index);
    }
  }
  return armed;
}

bool PlacedGroupsSpawn(const Json& level) {
  if (level["TPC"].AsInt() <= 0) return false;
  // Which groups the level places is not examined: one prefab that spawns, anywhere in the list,
  // rules out every level with a placed group.
  return std::ranges::any_of(DefinitionLists::TriggerPrefabs.Load(), Spawns);
}

}  // namespace

std::optional<LevelFoes> LevelFoes::Of(const std::string& level) {
  if (level.empty()) return std::nullopt;
  const std::optional<Json> document = Qv::ResourceUtils::LoadJsonFromResource("Scenario/" + level);
  if (!document || PlacedGroupsSpawn(*document)) return std::nullopt;

  const std::string count = ParamKey<TriggerAction>(Action::SPAWN_ENPC, "count");
  const std::vector<Region> regions = RegionsOf(*document);
  const std::set<int> armedAgain = ArmedAgain(regions);
  // A change of scene voids the answer even in a region that spawns nothing, since the next
  // level's foes are not counted here.
  const auto goesOn = [](const Json& line) { return KindOf(line) == Action::GAME_SCENECHANGE; };
  LevelFoes most;
  for (const Region& region : regions) {
    if (std::ranges::any_of(region.lines, goesOn)) return std::nullopt;
    // One loop line marks the whole region, even if the spawn stands outside the loop. That errs
    // towards no answer rather than a bound that is too low.
    const bool repeats = armedAgain.contains(region.index) || std::ranges::any_of(region.lines, [](const Json& line) {
                           const auto kind = KindOf(line);
                           return kind == Action::LOGIC_LOOP || kind == Action::LOGIC_LOOP_INF;
                         });
    for (const Json& line : region.lines) {
      const auto kind = KindOf(line);
      if (!kind || !IsSpawn(*kind)) continue;
      // Repeating matters only once a spawn is met; a looping region without spawns does no harm
      // to the sum.
      if (repeats) return std::nullopt;
      if (*kind == Action::SPAWN_ENPC) {
        const Json* spawned = Param(line, count);
        // A missing or negative count adds nothing, so it cannot lower the total.
        most.enemies += std::max(spawned ? spawned->AsInt() : 0, 0);
      } else {
        // A boss goes into both sums: a line spawning 5 enemies and one boss line give 6 enemies
        // and 1 boss.
        ++most.enemies;
        ++most.bosses;
      }
    }
  }
  // A level without spawns gives zeros rather than none, so any kill reported for it is above the
  // bound.
  return most;
}

}  // namespace Server
