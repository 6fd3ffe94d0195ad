#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"

class DecalProjector;
class GameActor;
class ParticleSystem;
class SceneObject;

/// An effect: particles, or a picture on the ground. It loads on first use.
class ParticleTableData : public GameTableData, public Tracked {
 public:
  ENUM(eParticleType, ParticleSystem, Decal, Max);
  using GameTableData::GameTableData;

  // The template; each is null for a row of the other kind.
  Ref<ParticleSystem> LoadedParticle();
  Ref<DecalProjector> LoadedDecal();

  /// A clone, which is recorded with the owner's other effects when there is an owner.
  Ref<SceneObject> CreateModel(bool bFromPool, Ref<GameActor> pOwner = nullptr);
  void Precache(Callback<> pOnComplete);
  void KillPrecache();

  std::string address;
  eParticleType effectType = eParticleType::Max;

 private:
  Ref<ParticleSystem> _particle;
  Ref<DecalProjector> _decal;
  bool _isPrecached = false;
};

/// A skill's full-screen cut-in.
class SkillCutSceneTableData : public GameTableData, public Tracked {
 public:
  using GameTableData::GameTableData;

  Ref<ParticleSystem> LoadedCutScene();
  void Precache(Callback<> pOnComplete);
  void KillPrecache();

  std::string address;

 private:
  Ref<ParticleSystem> _cutScene;
  bool _isPrecached = false;
};

class GameTable_Particle : public Qv::Singleton<GameTable_Particle> {
 public:
  Ptr<ParticleTableData> FindParticleData(std::string_view szID) const { return _tableData[szID]; }
  Ptr<SkillCutSceneTableData> FindCutSceneData(std::string_view szID) const { return _cutSceneTableData[szID]; }

  const Qv::QvTableKeyFastHash<ParticleTableData>& TableData() const { return _tableData; }
  const Qv::QvTableKeyFastHash<SkillCutSceneTableData>& CutSceneTableData() const { return _cutSceneTableData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ParticleTableData> _tableData;
  Qv::QvTableKeyFastHash<SkillCutSceneTableData> _cutSceneTableData;
};
