/*
 * Fills one gene row in two ways: from a table entry with its position in a list, or from what a
 * character's slot holds now. The first describes the gene at level 1 and hides the level; the
 * second uses the slot's own level and has a text for an empty slot.
 */
#include "ui/widgets/status/UIList_DNAListView.h"

#include "base/Format.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/Genes.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_DNAListView)

void UIList_DNAListView::Describe(Fields& f) { OPTIONAL_FIELDS(f, _index, _level, _description, _icon); }

void UIList_DNAListView::Init(int nIndex, eDNACategory::e eCategory, Ptr<DNATableData> pDNA) {
  // Positions count from 0 and are shown from 1.
  SafeSetText(_index, Format("{0}", nIndex + 1));
  ShowSprite(_icon, pDNA ? SpriteOf(pDNA->icon) : nullptr);
  SafeSetText(_description, pDNA ? pDNA->GetDescLocalstring(1, eCategory) : std::string());
  SafeActive(_level, false);
}

void UIList_DNAListView::Init(eDNACategory::e eCategory, Ptr<ServerData_Actor> pActor) {
  SafeSetText(_index, eDNACategory::GetLocalstring(eCategory));
  const Ptr<ServerData_DNA> slot = pActor ? Genes::SlotOf(*pActor, eCategory) : nullptr;
  const Ptr<DNATableData> gene = Genes::Holds(slot) ? GameTable_DNA::Instance()->GetDNA(slot->tId) : nullptr;
  // An empty slot and a gene that the table does not know look the same.
  if (!gene) {
    SafeActive(_icon, false);
    SafeSetText(_description, Localised("GameContents_DNA_InjectionReady"));
    SafeSetText(_level, "");
    return;
  }
  ShowSprite(_icon, SpriteOf(gene->icon));
  SafeSetText(_description, gene->GetDescLocalstring(slot->level, eCategory));
  ShowText(_level, Localised("UI_Level", slot->level));
}
