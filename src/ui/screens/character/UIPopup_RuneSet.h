#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class GameItemData_Rune;
class UIList_RuneSet;
struct ServerData_Item_Rune;

/// The rune sets that the player's symbols can complete: a row for each set whose required sockets are covered by
/// symbols above grade 2, and for the chosen row what the set gives at each grade.
class UIPopup_RuneSet : public Qv::UIPopup {
  COMPONENT(UIPopup_RuneSet, Qv::UIPopup)

  struct SetEffectData {
    Ref<Text> name, value;
    void Describe(Fields& f);
  };
  struct RuneItemMappingData {
    Ptr<ServerData_Item_Rune> _serverDataRune;
    Ptr<GameItemData_Rune> _itemData;
  };

  void Init() { Refresh(); }
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { Refresh(); }

 private:
  void OnSelectedRuneSet(Ref<UIList_RuneSet> pRow);
  void OnToggleIncludeEquipped(bool) { Refresh(); }

  Ref<RectTransform> _contentRoot;
  Ref<UIList_RuneSet> _contentInstance;
  Qv::LocalObjectPool<UIList_RuneSet> _objectPool;
  Ref<Toggle> _toggle_IncludeEquipped;
  Ref<RectTransform> _root_Effect;
  Ref<Text> _text_SetName;
  std::vector<SetEffectData> _text_SetEffects;
  Ref<SceneObject> _emptyNotice;
};
