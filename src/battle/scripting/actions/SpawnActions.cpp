// Actions that bring actors and effects into the battle.

#include "battle/actors/ActorData.h"
#include "battle/actors/DummyContainer.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_NPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/actions/Action.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/ScenePrecache.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/loading/Precache.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "startup/OptionManager.h"

namespace {

/// FNV-1a of the texts one after the other, which is the same on every client.
uint32_t HashOf(std::initializer_list<std::string_view> texts) {
  // The hash runs on from one text to the next with no separator, so {"ab", "c"} and {"a", "bc"}
  // give the same value. The order of the texts matters, and an empty list returns the starting
  // value.
  uint32_t hash = 2166136261u;
  for (const std::string_view text : texts) {
    // The cast keeps a byte of 0x80 or above from being sign-extended where char is signed.
    // Without it 0x80 would enter the xor as 0xFFFFFF80, and platforms that differ in the sign of
    // char would get different seeds from the same name.
    for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
  }
  return hash;
}

/// From -0.5 to 0.5, in whole steps so that every client rounds alike.
float DrawFraction() { return static_cast<float>(Qv::RandomUtils::Range(0, 10001) - 5000) * 0.0001f; }

// Max goes in as the fallback for text that names no element. It is also what a boss without an
// element parameter passes outright.
eActorElementType::e ElementOf(const Ptr<TriggerParam>& param) {
  return Qv::Extension_String::ToEnum(param->GetString(), eActorElementType::Max, false);
}

// Answers 0 both for a null object and for one that carries no NetworkView, so a caller that must
// tell the two apart has to test the object first.
int ViewIdOf(Ref<SceneObject> object) {
  const Ref<NetworkView> view = object ? object->GetComponent<NetworkView>() : nullptr;
  return view ? view->ViewId() : 0;
}

/// Spawns actors of the row that its first parameter names. Their figures are made, hidden, while the level is built:
/// a spawn then costs little, and a live room knows them before the battle starts.
template <class Row, class Data, eTriggerParam::e RowKind>
class TriggerAction_Spawn : public InstantTriggerAction {
 protected:
  // One actor made ready but not yet in the battle. The figure is null when no model could be made
  // or when it has been destroyed since, so whoever uses an entry has to test it.
  struct Prepared {
    Ptr<Data> data;
    Ref<SceneObject> figure;
    bool isOriginallyActive = true;
  };

  // Added to the level of the scene. It is read while a batch is prepared, so during OnInit for
  // the first batch and again for each batch made later.
  virtual int LevelOffset() const = 0;
  // The number of entries in a batch. The actions that spawn a single actor take batch.front()
  // unchecked and so depend on this default of 1; a count of 0 gives an empty batch.
  virtual int Count() const { return 1; }
  // Asked once, from OnInit. A refusal leaves _row null, which also turns off Run and the loading
  // of the row's assets.
  virtual bool MaySpawn(const Row& row) const { return true; }
  virtual void Spawn(const std::vector<Prepared>& batch) = 0;
  /// What the battle keeps ready for the actors that this action will bring.
  virtual void KeepStock(const Row& row, int count) {}
  // Called from Place, after the figure has been moved and shown, and its result becomes the
  // container's last created actor.
  virtual Ref<GameActor> Create(const Prepared& actor, Vector3 point, Vector3 facing) = 0;

  /// The same region and actor give the same points every time.
  void SeedPoints() const { Random::Seed(HashOf({Owner()->GetName(), _row->TId()})); }

  // Call SeedPoints before the first of a series of points. Each point takes two numbers from the
  // shared generator, or none at the centre. With size.x = 10, a draw of 10000 gives 0.5 and lands
  // 5 to the right of the middle, and a draw of 0 lands 5 to the left.
  Vector3 DrawPoint(bool atCentre) const {
    const Ref<SceneObject> box = Owner()->Object();
    if (atCentre) return box->Position();
    // Initialisers in one declaration run from left to right, so across takes the first number on
    // every client. Written as two arguments of one call, their order would be up to the compiler.
    const float across = DrawFraction(), along = DrawFraction();
    const Vector3 size = Owner()->GetSize();
    // The offsets follow the region's own axes, so the points turn with a rotated region. The
    // height of the region, size.y, plays no part.
    return box->Position() + box->Right() * (across * size.x) + box->Forward() * (along * size.z);
  }

  /// The actor faces the player.
  void Place(const Prepared& actor, Vector3 point) {
    const Ref<GameActor_PC> player = ScriptWorld::ControlTarget();
    // Without a player to look at, the actor takes the rotation of the region. The direction is
    // the full difference of the two positions, height included.
    const Quaternion facing =
        player ? Quaternion::LookRotation((player->Position() - point).Normalized()) : Owner()->Object()->Rotation();
    // The figure is moved before it is shown, so it does not appear for a moment where it was
    // made. One whose model was inactive from the start stays hidden here; Create still gets the
    // point.
    if (actor.figure && actor.isOriginallyActive) {
      actor.figure->SetPosition(point);
      actor.figure->SetActive(true);
    }
    // After a wave the container holds the enemy placed last, and that is the one
    // TriggerAction_Logic_SetVar_Actor_LastCreate picks up.
    Container()->SetLastCreatedActor(Create(actor, point, facing.EulerAngles()));
  }

 private:
  static constexpr const char* kKindName = RowKind == ACTOR_PC ? "PC" : RowKind == ACTOR_NPC ? "NPC" : "ENPC";

  Ptr<Row> GetActorData() const { return GameTable_Actor::Instance()->FindActorData<Row>(_actor->GetString()); }

  // _row has to be set before Prepare, which reads the model and the data from it. Each early
  // return leaves both _row and _batch empty, and the action then stays idle.
  void OnInit() final {
    const Ptr<Row> row = GetActorData();
    if (!row) return ScriptWorld::LogError(Format("[Trigger] Invalid {0} ID {1}!", kKindName, _actor->GetString()));
    if (!MaySpawn(*row)) return;
    _row = row;
    _batch = Prepare();
    KeepStock(*row, Count());
  }

  // Makes Count() entries from _row, which must not be null. An offset of 2 in a scene of level 30
  // gives level 32, while 250 + 10 = 260 is stored as 4.
  std::vector<Prepared> Prepare() const {
    // A level above 255 wraps round.
    const auto level = static_cast<uint8_t>(LevelOffset() + ScriptWorld::Level()->SceneLevel());
    std::vector<Prepared> batch;
    for (int index = 0; index < Count(); ++index) {
      const Ref<SceneObject> figure = Qv::Utils::Instantiate(_row->modelData->LoadedModel(), true);
      const Ptr<Data> data = New<Data>(_row, level);
      data->KeepSkillSlots();
      // A bar asks for the lists of the actor's icons as it appears. Asked once now, they are made, and are then
      // filled in place.
      constexpr int kNoTicket = -1;
      data->GetListWithBuffIcons(kNoTicket);
      data->GetListWithDebuffIcons(kNoTicket);
      // The active state has to be recorded before the next line hides the figure. The other way
      // round every figure would count as originally inactive, and Place would show none of them.
      batch.push_back({data, figure, figure && figure->IsActiveSelf()});
      Qv::Utils::SafeActive(figure, false);
      // An entry without a figure stays in the batch, so the batch still has Count() entries and
      // an index still means the same enemy on every client.
      if (!figure) continue;
      figure->ForEachComponentInChildren<Animator>(true, [](Animator& animator) { animator.KeepLists(); });
      // The points of its effects, gathered now from its joints, and room for its actor and the actor's lists.
      DummyContainer::Of(figure);
      figure->KeepRoomForComponents(1);
      int renderers = 0;
      figure->ForEachComponentInChildren<MeshRendererBase>(true, [&renderers](MeshRendererBase&) { ++renderers; });
      // Counted over the whole figure: a body with two separate weapon meshes asks for room for
      // three.
      data->KeepLooks(renderers);
    }
    return batch;
  }

  // The first run uses the batch made at level build. A later run builds a fresh batch when
  // playing alone, and only logs a warning in a live room.
  void Run() final {
    if (!_row) return;
    // The exchange empties _batch before Spawn starts, so a run that begins while actors are being
    // created already finds it spent. The list taken out lives until the whole statement ends, so
    // the reference that Spawn receives stays valid.
    if (_batch) return Spawn(*std::exchange(_batch, std::nullopt));
    // Figures made in the middle of a battle would be unknown to the other clients.
    if (!RuleManager::IsNetworkPlay()) return Spawn(Prepare());
    ScriptWorld::LogWarning(
        Format("[TriggerAction] {0} - Spawn EPNC trigger action can't not be REUSED on network gameplay mode. "
               "Ignoring from 2nd calling...(viewID={1})",
               Enums::Name(GetActionType()), ViewIdOf(Owner()->Object())));
  }

  void Precache(Callback<> pOnComplete) final {
    // The callback is answered even though there is nothing to load, so that a loader counting on
    // it is not left waiting.
    if (!_row) return pOnComplete();
    // The kind's effects are pooled once they are loaded, not as the first of the kind appears in the fight.
    ObjectManager::Instance()->StartRoutine(_row->Precache([row = _row, onComplete = std::move(pOnComplete)] {
      // Works from the row pointer captured in the callback and not through the action itself. It
      // comes before onComplete, so the effects are pooled by the time the loader hears that this
      // row is done.
      ScenePrecache::KeepEffectsOf(*row);
      onComplete();
    }));
  }
  void KillPrecache() final { KillPrecacheOf(_row); }

  // Members of a base are initialised before those of the classes derived from it, which is what
  // makes this the first parameter of every spawn action.
  Param _actor = InitParam(RowKind, "actor");
  /// Null when the action could not be prepared; it then does nothing.
  Ptr<Row> _row;
  /// Empty once it has been spawned.
  std::optional<std::vector<Prepared>> _batch;
};

using CharacterSpawn = TriggerAction_Spawn<ActorTableData_PC, PCActorData, eTriggerParam::ACTOR_PC>;
using AllySpawn = TriggerAction_Spawn<ActorTableData_NPC, NPCActorData, eTriggerParam::ACTOR_NPC>;
using EnemySpawn = TriggerAction_Spawn<ActorTableData_ENPC, ENPCActorData, eTriggerParam::ACTOR_ENPC>;

class TriggerAction_Spawn_PC : public Action<eTriggerAction::SPAWN_PC, CharacterSpawn> {
  Param _level = InitParam(INT, "level");
  Param _centre = InitParam(BOOL, "centre");

  int LevelOffset() const override { return _level->GetInt(); }
  void Spawn(const std::vector<Prepared>& batch) override {
    // The generator is seeded again on every run, so a repeat when playing alone brings the
    // character to the same point. With centre set no number is drawn, but the shared generator is
    // reseeded all the same.
    SeedPoints();
    Place(batch.front(), DrawPoint(_centre->GetBool()));
  }
  Ref<GameActor> Create(const Prepared& actor, Vector3 point, Vector3 facing) override {
    const auto character = ObjectManager::Instance()->CreatePCActor(actor.data, actor.figure, point, facing, false);
    // The layer changes only in a live room, and only if an actor was really created.
    if (character && RuleManager::IsNetworkPlay()) character->Object()->SetLayer(Layers::Of("NetworkPlayer"));
    return character;
  }
};

class TriggerAction_Spawn_NPC : public Action<eTriggerAction::SPAWN_NPC, AllySpawn> {
  Param _centre = InitParam(BOOL, "centre");
  Param _level = InitParam(INT, "level");
  Param _element = InitParam(ENUM_ACTORELEMENT, "element");

  int LevelOffset() const override { return _level->GetInt(); }
  void Spawn(const std::vector<Prepared>& batch) override {
    // Has to come before DrawPoint; otherwise the point would depend on whatever used the shared
    // generator last.
    SeedPoints();
    Place(batch.front(), DrawPoint(_centre->GetBool()));
  }
  Ref<GameActor> Create(const Prepared& actor, Vector3 point, Vector3 facing) override {
    return ObjectManager::Instance()->CreateNPCActor(actor.data, actor.figure, point, facing, ElementOf(_element));
  }
};

class TriggerAction_Spawn_ENPC : public Action<eTriggerAction::SPAWN_ENPC, EnemySpawn> {
  Param _count = InitParam(INT, "count");
  Param _centre = InitParam(BOOL, "centre");
  Param _level = InitParam(INT, "level");
  Param _element = InitParam(ENUM_ACTORELEMENT, "element");

  int LevelOffset() const override { return _level->GetInt(); }
  int Count() const override { return _count->GetInt(); }
  // Runs at level build, so the lists already have room for the first wave when Spawn resizes
  // them. Rows of body type Object take none of the stock kept for enemies.
  void KeepStock(const ActorTableData_ENPC& row, int count) override {
    _points.reserve(count);
    _viewIds.reserve(count);
    if (row.bodyType != eActorBodyType::Object) ScenePrecache::KeepForEnemies(count);
  }

  // Only an Object row in a live room is refused. The question comes from OnInit, so the warning
  // shows up while the level is built and not when the script reaches the action.
  bool MaySpawn(const ActorTableData_ENPC& row) const override {
    if (row.bodyType != eActorBodyType::Object || !RuleManager::IsNetworkPlay()) return true;
    ScriptWorld::LogWarning(
        "[TriggerAction] SPAWN_ENPC Don't spawn ObjectType ENPC in NetworkPlay. Ignoring trigger action.");
    return false;
  }

  void Spawn(const std::vector<Prepared>& batch) override {
    // All are drawn first: creating an enemy draws numbers too, and not every client creates every one.
    SeedPoints();
    // Kept from one spawn to the next, so that a wave in the middle of a fight allocates no lists.
    _points.resize(batch.size());
    // Three enemies take six numbers here, before the first of them is created. With centre set
    // they all share one point.
    for (Vector3& point : _points) point = DrawPoint(_centre->GetBool());

    _viewIds.clear();
    for (size_t index = 0; index < batch.size(); ++index)
      _viewIds.push_back(SpawnOne(batch[index], _points[index], index));
    // SpawnOne has already warned of each missing figure by its index. In a live room the error
    // adds the ids of the whole wave, for example 12, -1, 15 when the second of three is gone.
    if (RuleManager::IsNetworkPlay() && std::ranges::count(_viewIds, kDestroyed) > 0)
      ScriptWorld::LogError("Object is already destroyed... Created viewID list=" +
                            Qv::Utils::ArrayToString(_viewIds, ","));
  }

  /// Answers the enemy's view id, 0 for one that died on another client, or `kDestroyed`.
  int SpawnOne(const Prepared& enemy, Vector3 point, size_t index) {
    // Tested before the view id is read, since ViewIdOf answers 0 for a null figure and the loss
    // would pass for an enemy without a view.
    if (!enemy.figure) {
      ScriptWorld::LogWarning(Format("Object is already destroyed... Index={0}", static_cast<int>(index)));
      return kDestroyed;
    }
    const int viewId = ViewIdOf(enemy.figure);
    // A skipped enemy has already had its point drawn, so those after it stand where they stand on
    // the other clients. Its figure stays hidden, and the 0 returned is not counted as an error.
    if (RuleManager::IsNetworkPlay() && PhotonObjectManager::Instance()->IsAlreadyDead(viewId)) {
      ScriptWorld::LogWarning(Format("GameActor[{0}] is already dead. ignoring...", viewId));
      return 0;
    }
    Place(enemy, point);
    return viewId;
  }

  Ref<GameActor> Create(const Prepared& actor, Vector3 point, Vector3 facing) override {
    return ObjectManager::Instance()->CreateENPCActor(actor.data, actor.figure, point, facing, ElementOf(_element),
                                                      false);
  }

  // Differs from 0, which SpawnOne also returns for a dead enemy or a figure without a
  // NetworkView.
  static constexpr int kDestroyed = -1;
  std::vector<Vector3> _points;
  std::vector<int> _viewIds;
};

/// A boss stands at the centre of its region.
class BossSpawn : public EnemySpawn {
  // Nothing is drawn, so the shared generator is neither seeded nor advanced. The boss is counted
  // after it has been placed, and not at all when no rule is running.
  void Spawn(const std::vector<Prepared>& batch) final {
    Place(batch.front(), Owner()->GetPosition());
    if (const Ref<GameRule> rule = RuleManager::RunningRule()) ++rule->statistics_SpawnBossCount;
  }
};

class TriggerAction_Spawn_Boss : public Action<eTriggerAction::SPAWN_BOSS, BossSpawn> {
  Param _line = InitParam(LOCALSTRING, "line");
  Param _sound = InitParam(SOUND_SFX, "sound");
  Param _secondSound = InitParam(SOUND_SFX, "secondSound");
  Param _level = InitParam(INT, "level");

  int LevelOffset() const override { return _level->GetInt(); }
  Ref<GameActor> Create(const Prepared& actor, Vector3 point, Vector3 facing) override {
    const auto boss = ObjectManager::Instance()->CreateENPCActor(actor.data, actor.figure, point, facing,
                                                                 eActorElementType::Max, true);
    // The live room is tested first, so there the player's option makes no difference. The
    // presentation only gets its texts here; the boss itself has been created in all three cases.
    if (RuleManager::IsNetworkPlay()) {
      ScriptWorld::LogWarning("[TriggerAction] Boss Spawn effect window is ignored on network play mode.");
    } else if (OptionManager::State()->ingameUiEffectEnabled) {
      boss->SetBossPresentInfo(_line->GetString(), _sound->GetString(), _secondSound->GetString());
    } else {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Good,
                            "[TriggerAction] Boss Spawn effect skip (Ingame UI effect option disabled.)");
    }
    return boss;
  }
};

class TriggerAction_Spawn_Boss_WithoutEvent : public Action<eTriggerAction::SPAWN_BOSS_WITHOUT_EVENT, BossSpawn> {
  Param _level = InitParam(INT, "level");
  Param _element = InitParam(ENUM_ACTORELEMENT, "element");

  int LevelOffset() const override { return _level->GetInt(); }
  // Passes true as the last argument like the other boss, but takes the element from the script
  // and sets no presentation.
  Ref<GameActor> Create(const Prepared& actor, Vector3 point, Vector3 facing) override {
    return ObjectManager::Instance()->CreateENPCActor(actor.data, actor.figure, point, facing, ElementOf(_element),
                                                      true);
  }
};

class EffectSpawn : public InstantTriggerAction {
 protected:
  // Asked again for every effect and for loading and unloading, so it should keep naming the same
  // row. Null is allowed where an effect is created or loaded.
  virtual Ptr<ParticleTableData> GetParticleData() const = 0;

  // Answers null when there is no row or no model, so a caller has to test the result before
  // attaching it.
  Ref<SceneObject> CreateEffect(Vector3 position, Quaternion rotation, bool fromPool) const {
    const Ptr<ParticleTableData> row = GetParticleData();
    const Ref<SceneObject> effect = row ? row->CreateModel(fromPool) : nullptr;
    if (!effect) return nullptr;
    effect->SetPosition(position);
    effect->SetRotation(rotation);
    return effect;
  }

 private:
  void Precache(Callback<> pOnComplete) final {
    const Ptr<ParticleTableData> row = GetParticleData();
    row ? row->Precache(std::move(pOnComplete)) : pOnComplete();
  }
  void KillPrecache() final { KillPrecacheOf(GetParticleData()); }
};

class TriggerAction_Spawn_Effect : public Action<eTriggerAction::SPAWN_EFFECT, EffectSpawn> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _pivot = InitParam(ENUM_DUMMY, "pivot");
  Param _effect = InitParam(PARTICLEEFFECT, "effect");
  Param _follow = InitParam(BOOL, "follow");

  Ptr<ParticleTableData> GetParticleData() const override { return _effect->GetParticle(); }
  void Run() override {
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    if (!actor) return;
    Ref<SceneObject> pivot = actor->FindDummyObject(_pivot->GetString());
    // A pivot name that the actor lacks falls back to the actor's own object, so the effect still
    // appears.
    if (!pivot) pivot = actor->Object();
    // An attachment waits while its actor is tagged out, and a pool would hand the effect to somebody else meanwhile.
    const Ref<SceneObject> effect = CreateEffect(pivot->Position(), pivot->Rotation(), !_follow->GetBool());
    // An effect that does not follow took the pivot's position and rotation once and is left
    // there.
    if (!effect || !_follow->GetBool()) return;

    const auto particles = effect->GetComponentInChildren<ParticleSystem>();
    // A model without a ParticleSystem passes a lifetime of 0.
    const float lifeTime = particles ? Qv::Extension_ParticleSystem::TotalSimulationTime(particles) : 0;
    actor->AddAttachedObject(effect, pivot, Vector3::Zero(), Vector3::Zero(), false, lifeTime, false);
  }
};

class TriggerAction_Spawn_EffectAtRegion : public Action<eTriggerAction::SPAWN_EFFECT_REGION, EffectSpawn> {
  Param _region = InitParam(REGION, "region");
  Param _effect = InitParam(PARTICLEEFFECT, "effect");

  Ptr<ParticleTableData> GetParticleData() const override { return _effect->GetParticle(); }
  void Run() override {
    // Only the turn about the vertical axis is taken from the region. Nothing holds on to the
    // effect afterwards, so it can come from the pool.
    if (const auto region = _region->GetRegion())
      CreateEffect(region->GetPosition(), Quaternion::Euler(0, region->GetRotation(), 0), true);
  }
};

// The classes above are hidden in an unnamed namespace and nothing else here refers to them from
// outside, so a new action has to be added to this list as well.
const ActionCatalogue::Family<TriggerAction_Spawn_PC, TriggerAction_Spawn_NPC, TriggerAction_Spawn_ENPC,
                              TriggerAction_Spawn_Boss, TriggerAction_Spawn_Boss_WithoutEvent,
                              TriggerAction_Spawn_Effect, TriggerAction_Spawn_EffectAtRegion>
    kFamily;

}  // namespace
