/*
 * Lists the genes open to a character in one slot. Init turns the slot into a category, finds the
 * character's gene group and fills one pooled row for each gene.
 */
#include "ui/screens/character/UIPopup_DNAList.h"

#include "game/definitions/growth/GameTable_DNA.h"
#include "player/records/ActorRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/UIList_DNAListView.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_DNAList)

void UIPopup_DNAList::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dnaCategoryDesc, _listRoot, _listInstance);
}

void UIPopup_DNAList::OnAwake() { _objectPool.Init(_listInstance, _listRoot); }

void UIPopup_DNAList::Init(Ptr<ServerData_Actor> pActor, int nSlotIndex) {
  const auto category = static_cast<eDNACategory::e>(nSlotIndex);
  // Emptying the pool keeps rows of an earlier character from staying on screen.
  if (!pActor || !eDNACategory::IsValid(category)) return _objectPool.ChangeObjectCount(0);
  _dnaCategoryDesc->SetText(Localised("GameContents_DNA_SlotDNA_Status", eDNACategory::GetLocalstring(category)));
  // The group is found by charTid, so two copies of one character list the same genes.
  const Ptr<DNAGroupData> group = GameTable_DNA::Instance()->GetDNAGroup(pActor->charTid);
  if (!group) return _objectPool.ChangeObjectCount(0);
  const DNAGroupData::Genes& genes = group->GetDNAList(category);
  _objectPool.ChangeObjectCount(static_cast<int>(genes.size()));
  // The count was set just above, so each index has its row.
  for (int i = 0; i < std::ssize(genes); ++i) _objectPool.Item(i)->Init(i, category, genes[i]);
}
