#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Item_Equip;

/// Proposes, for a sale or a decomposition, every owned record that passes the ticked toggles. It only proposes: the
/// selection popup that opened it decides what it takes. The toggles keep whatever state they had.
class UIPopup_AutoSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_AutoSelect, Qv::UIPopup)

  using Receiver = Callback<std::vector<int64_t>>;

  void Init(Receiver pCallback) { _onSelect = std::move(pCallback); }
  /// Unique ids in the order of the player's list.
  virtual std::vector<int64_t> GetAutoSelectResult() const = 0;
  /// The first toggle on, the others off.
  static void SetToggleGroups(const std::vector<Ref<Toggle>>& vToggles);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  /// Off where the index has no toggle.
  static bool IsOn(const std::vector<Ref<Toggle>>& vToggles, int nIndex);

 private:
  void OnClickOK_Internal();

  Ref<Button> _btn_OK;
  Receiver _onSelect;
};

class UIPopup_AutoSelect_Actor : public UIPopup_AutoSelect {
  COMPONENT(UIPopup_AutoSelect_Actor, UIPopup_AutoSelect)

  std::vector<int64_t> GetAutoSelectResult() const override;
  void Describe(Fields& f) override;

 private:
  /// By grade from 1, and by transcendence from 0.
  std::vector<Ref<Toggle>> _grade, _transcedence;
};

class UIPopup_AutoSelect_Equip : public UIPopup_AutoSelect {
  COMPONENT(UIPopup_AutoSelect_Equip, UIPopup_AutoSelect)

  std::vector<int64_t> GetAutoSelectResult() const override;
  int GetLevelGroupIndex(const ServerData_Item_Equip& pEquip) const;
  void Describe(Fields& f) override;

 private:
  /// One for each equipment slot.
  std::vector<Ref<Toggle>> _types;
  /// By grade from 1.
  std::vector<Ref<Toggle>> _grade;
  /// By groups of `_levelGroupRange` levels.
  std::vector<Ref<Toggle>> _level;
  int _levelGroupRange = 5;
  /// By grade from 1, for the pieces that only serve as experience.
  std::vector<Ref<Toggle>> _excludeExp;
};

class UIPopup_AutoSelect_Rune : public UIPopup_AutoSelect {
  COMPONENT(UIPopup_AutoSelect_Rune, UIPopup_AutoSelect)

  std::vector<int64_t> GetAutoSelectResult() const override;
  void Describe(Fields& f) override;

 private:
  std::vector<Ref<Toggle>> _grade;
};
