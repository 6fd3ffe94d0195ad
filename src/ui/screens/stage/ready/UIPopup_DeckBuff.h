#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIElement_DeckBuffInfo;
struct LeaderSkillData;

/// Every synergy of squads, with the characters it needs: which of them the player owns, and which are in the squad.
class UIPopup_DeckBuff : public Qv::UIPopup {
  COMPONENT(UIPopup_DeckBuff, Qv::UIPopup)

  using Tids = std::vector<std::string>;

  /// `bInSquadSelect` when opened from the squad editor, to which a character's slot then leads back.
  void SetData(Tids vAcquired, Tids vEquiped, bool bInSquadSelect);
  /// The character each condition names, or nothing, and whether the squad meets every condition it has.
  static Tids ConditionCharacters(const LeaderSkillData& buff, const Tids& squad, bool& complete);
  static std::string Description(const LeaderSkillData& buff);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void Initialize();

  Ref<RectTransform> _contentRoot;
  Ref<UIElement_DeckBuffInfo> _contentInstance;
  Qv::LocalObjectPool<UIElement_DeckBuffInfo> _objectPool;
  Tids _acquiredCharTids, _equipeCharTids;
  bool _bInSquadSelect = false;
};
