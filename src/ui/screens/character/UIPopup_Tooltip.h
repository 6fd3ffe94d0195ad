#pragma once

#include <string>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_EntitySlot;
struct ServerData_CoreData;

/// What a reward holds, as a grid of slots beside what was pressed: money first, then characters and items.
class UIPopup_Tooltip : public Qv::UIPopup {
  COMPONENT(UIPopup_Tooltip, Qv::UIPopup)

  static constexpr int LINEMAXCOUNT = 4;
  static constexpr float BASESIZE = 300.0f;
  static constexpr float SLOTSIZE_X = 180.0f;
  static constexpr float SLOTSIZE_Y = 235.0f;

  /// With an icon name it shows only that icon. A reward that holds nothing closes the tooltip at once.
  void OnOpen(Ptr<ServerData_CoreData> pCore, Ref<RectTransform> tParent, const std::string& szIconName);

  /// How many slots the reward needs; the arena's tokens are never shown.
  static int EntryCount(const ServerData_CoreData& pCore);
  /// The size of the grid for that many slots.
  static Vector2 GridSize(int nEntries);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override {}

 private:
  Ref<UIList_EntitySlot> NextSlot(int& nIndex);

  Ref<RectTransform> _gridRoot, _contentRoot;
  Ref<UIList_EntitySlot> _contentInstance;
  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool;
};
