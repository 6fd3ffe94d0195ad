#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

class RandomBoxTableData;
class RankTierData;
class UIList_EntitySlot;
struct RankRewardData;

/// A line of the rewards paid per rank range, or per league tier.
class UIList_RankReward : public Component {
  COMPONENT(UIList_RankReward, Component)

  /// `bMultiline` breaks a range over two lines, for narrow columns.
  void Init(const RankRewardData& pReward, int nPrevRank, bool bIsFocused, bool bMultiline = false);
  void Init(const RankTierData& pTierData, bool bIsFocused);
  void Init(const Ptr<RandomBoxTableData>& pRewards, bool bIsFocused);
  void SetIconSprite(const Ptr<Sprite>& pSprite);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void InitPool();
  void OnClickSlot(Ref<UIList_EntitySlot> pSlot);

  Ref<Text> _rankDest, _rangeDest;
  Ref<Image> _iconDest;
  Ref<SceneObject> _focused, _focused_Rank, _focused_Tier;
  Ref<UIList_EntitySlot> _contentInstance;
  Ref<RectTransform> _contentRoot;
  Qv::LocalObjectPool<UIList_EntitySlot> _pool;
  bool _poolReady = false;
};
