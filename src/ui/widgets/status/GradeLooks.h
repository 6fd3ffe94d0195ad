#pragma once

#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

struct ServerData_Actor;

/// The badge of one rarity, from 0 for N. A negative index shows none.
class UIElement_CharacterRarity : public Component {
  COMPONENT(UIElement_CharacterRarity, Component)

  void SettingWithoutSlot(int nRarity);
  /// Also sizes the badge for a slot that wide.
  void SettingWithSlot(int nRarity, float fSlotWidth);
  void SetNoneRarity() { Refresh(); }
  void Refresh() { SettingWithoutSlot(-1); }

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<Image>> m_rarityImgList;
};

/// The frame of one grade, from 0. In the character collection a character's frame also has a name plate.
class UIElement_Frame : public Component {
  COMPONENT(UIElement_Frame, Component)

  void SetCharacterFrame(int nRarity, std::string_view szName, bool isDefaultChar);
  void SetEquipFrame(int nGrade);
  void SetBasicFrame() { SetEquipFrame(0); }
  void Refresh() { SetEquipFrame(-1); }

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<Image>> m_frameList, m_nameFrameList;
  Ref<Text> m_characterName;
  /// The template's own; 0 until a name has been shown.
  float _nameFontSize = 0;
};

/// Three marks, lit for the gene slots that are filled.
class UIElement_StateDNA : public Component {
  COMPONENT(UIElement_StateDNA, Component)

  void Init(const Ptr<ServerData_Actor>& pActor);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<Image>> m_imgDNA;
  /// One for each slot, then that of an empty slot.
  std::vector<Color> m_dnaStateColor;
};
