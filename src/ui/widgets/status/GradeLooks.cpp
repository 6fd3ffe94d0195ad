/*
 * Draws grade-dependent looks by switching between prepared images: one badge or frame from a list
 * is shown by its index, and the gene marks take their colour by slot. Character frames build on
 * the equipment path, which also hides the name plate, and then bring the plate back where it
 * applies. Each call replaces what the last one left, so a reused widget carries nothing over
 * except where a method returns early.
 */
#include "ui/widgets/status/GradeLooks.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "player/records/ActorRecords.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

/// As a share of the slot's width.
constexpr Vector2 kBadgeSize{0.4f, 0.2f};
/// Experience materials have long names.
constexpr float kMaterialNameFontSize = 25;

}  // namespace

DEFINE_COMPONENT(UIElement_CharacterRarity)

void UIElement_CharacterRarity::Describe(Fields& f) { FIELDS(f, m_rarityImgList); }

void UIElement_CharacterRarity::SettingWithoutSlot(int nRarity) { ShowOnly(m_rarityImgList, nRarity); }

void UIElement_CharacterRarity::SettingWithSlot(int nRarity, float fSlotWidth) {
  SettingWithoutSlot(nRarity);
  // An index of -1 or one past the list leaves no badge to size.
  if (nRarity >= 0 && nRarity < std::ssize(m_rarityImgList)) {
    m_rarityImgList[nRarity]->Transform()->SetSize(kBadgeSize * fSlotWidth);
  }
}

DEFINE_COMPONENT(UIElement_Frame)

void UIElement_Frame::Describe(Fields& f) {
  FIELDS(f, m_frameList);
  OPTIONAL_FIELDS(f, m_nameFrameList, m_characterName);
}

void UIElement_Frame::SetEquipFrame(int nGrade) {
  ShowOnly(m_frameList, nGrade);
  SafeActive(m_nameFrameList, false);
  SafeActive(m_characterName, false);
}

void UIElement_Frame::SetCharacterFrame(int nRarity, std::string_view szName, bool isDefaultChar) {
  SetEquipFrame(nRarity);
  // The plate was already hidden by SetEquipFrame, so returning here leaves a plain frame.
  if (nRarity < 0 || szName.empty() || !m_characterName || !Qv::QvUIManager::IsOpened("UIPopup_Character")) return;
  ShowOnly(m_nameFrameList, nRarity);
  ShowText(m_characterName, szName);
  // The template's size is saved before the first change below, or the smaller material size would
  // be taken for it.
  if (_nameFontSize == 0) _nameFontSize = m_characterName->FontSize();
  m_characterName->SetFontSize(isDefaultChar ? _nameFontSize : kMaterialNameFontSize);
}

DEFINE_COMPONENT(UIElement_StateDNA)

void UIElement_StateDNA::Describe(Fields& f) { FIELDS(f, m_imgDNA, m_dnaStateColor); }

void UIElement_StateDNA::Init(const Ptr<ServerData_Actor>& pActor) {
  // A record without DNA slots says nothing about them, so the marks keep what they showed.
  if (!pActor || pActor->dnaState.empty()) return;
  // A slot beyond the record's list counts as empty and takes the colour at index kDnaSlots, the
  // one after the slots' own.
  for (size_t slot = 0; slot < m_imgDNA.size(); ++slot) {
    const Ptr<ServerData_DNA> gene = slot < pActor->dnaState.size() ? pActor->dnaState[slot] : nullptr;
    SafeSetColor(m_imgDNA[slot], m_dnaStateColor.at(gene && !gene->tId.empty() ? slot : ServerData_Actor::kDnaSlots));
  }
}
