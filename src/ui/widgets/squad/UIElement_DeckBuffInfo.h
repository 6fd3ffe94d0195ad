#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class UIList_EntitySlot;

/// One synergy in the list of them: whom it needs, and who of those is owned or in the squad.
class UIElement_DeckBuffInfo : public Component {
  COMPONENT(UIElement_DeckBuffInfo, Component)

  using Tids = std::vector<std::string>;

  /// `charTid` has one entry for each condition, which is empty where that names no character.
  void Set(const std::string& nameKey, const std::string& desc, const Tids& acquiredCharTids,
           const Tids& equipedCharTids, const Tids& charTid, bool isFocused, bool bInSquadSelect);
  void SetFocused(bool isFocused);

  void Describe(Fields& f) override;
  void OnWake() override { SetFocused(false); }

 private:
  static void OnClickClose(Ref<UIList_EntitySlot>);
  static void OnClickMoveTo(Ref<UIList_EntitySlot>);

  Ref<Text> _name, _desc;
  std::vector<Ref<UIList_EntitySlot>> _actorSlot;
  std::vector<Ref<SceneObject>> _equiped;
  Ref<SceneObject> _focused;
  Ref<Image> _bgTitle;
  Color _decBuffNormalColor{0, 0, 1}, _decBuffSelectedColor{1, 0, 0};
};
