/*
 * Shows one gene slot of a character and passes that character on when the button is clicked. Init
 * keeps the character and the callback and then draws the slot, while OnWake connects the button
 * once, so a row can be filled again without adding handlers.
 */
#include "ui/widgets/status/UIList_DNATransition.h"

#include "game/definitions/growth/GameTable_DNA.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/status/Genes.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_DNATransition)

void UIList_DNATransition::Describe(Fields& f) {
  FIELDS(f, _dnaCategory, _dnaDescription, _dnaLevel, _dnaIcon);
  OPTIONAL_FIELDS(f, _actorSlot, _button, m_defaultIcon);
}

void UIList_DNATransition::OnWake() {
  if (_button) _button->onClick.Add(this, &UIList_DNATransition::OnClickButton);
}

void UIList_DNATransition::Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, ClickCallback pOnClick,
                                int nForcedLevel) {
  _curActor = std::move(pActor);
  _slotIndex = nSlot;
  _onClick = std::move(pOnClick);
  if (_actorSlot) _actorSlot->Init(_curActor);
  const auto category = static_cast<eDNACategory::e>(nSlot);
  // The slot number doubles as the gene category; a number that is no category leaves the label
  // empty.
  _dnaCategory->SetText(eDNACategory::IsValid(category) ? eDNACategory::GetLocalstring(category) : std::string());

  const Ptr<ServerData_DNA> slot = _curActor ? Genes::SlotOf(*_curActor, nSlot) : nullptr;
  const Ptr<DNATableData> gene = Genes::Holds(slot) ? GameTable_DNA::Instance()->GetDNA(slot->tId) : nullptr;
  // A missing character, an empty slot and an unknown gene all end here, with the default icon and
  // no level or description.
  if (!gene) {
    _dnaIcon->SetSprite(m_defaultIcon);
    SafeActive(_dnaLevel, false);
    _dnaDescription->SetText("");
    return;
  }
  const int describedLevel = nForcedLevel >= 1 ? nForcedLevel : slot->level;
  ShowSprite(_dnaIcon, SpriteOf(gene->icon));
  ShowText(_dnaLevel, Localised("Cmn_Char_Equip_Lv", slot->level));
  _dnaDescription->SetText(gene->GetDescLocalstring(static_cast<uint8_t>(describedLevel), category));
}

// The character is the one from the latest Init, and is null if that was given none.
void UIList_DNATransition::OnClickButton() { _onClick(_curActor); }
