#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/items/GameTable_ItemDrop.h"

/// One place where an item can be had, with a button that leads there from the lobby.
class UIList_ItemDropShortcut : public Component {
  COMPONENT(UIList_ItemDropShortcut, Component)

  void Init(const ItemDropData& pData);
  /// Whether the place is open to the player.
  bool GetEnableContent() const;
  void OnClickShortCut();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Image> _icon;
  /// One for each kind of content.
  std::vector<Ptr<Sprite>> _iconSprites;
  Ref<Text> _desc;
  Ref<Button> _shortcut;
  ItemDropData _dropData;
};
