/*
 * Fills a popup with two lists of odds for one store product. Init takes the class rates straight
 * from the store table, but works out each element's chance from the drop priorities of the random
 * box that the product's itemValue names. Both lists reuse pooled rows, which OnWake must have set
 * up before Init asks for any.
 */
#include "ui/screens/store/UIPopup_RandomboxProbabilityView.h"

#include "engine/ui/UI.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/store/GameTable_Store.h"
#include "ui/widgets/rows/ItemRows.h"

DEFINE_COMPONENT(UIPopup_RandomboxProbabilityView)
DEFINE_COMPONENT(UIPopup_ItemInfoGachaMileage)

void UIPopup_RandomboxProbabilityView::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _categoryRoot, _categoryInstance, _elementRoot, _elementInstance);
}

void UIPopup_RandomboxProbabilityView::OnWake() {
  Base::OnWake();
  _categoryPool.Init(_categoryInstance, _categoryRoot);
  _elementPool.Init(_elementInstance, _elementRoot);
}

void UIPopup_RandomboxProbabilityView::Init(Ptr<StoreTableData_Product> pProduct) {
  if (!pProduct) return;
  // Only the rates of the character and equipment classes are published.
  std::vector<Ptr<ProductProbabilityData>> categories;
  for (const auto& row : GameTable_Store::Instance()->GetProductProbabilities(pProduct->TId())) {
    if (row->nameLocale.find("Char") != std::string::npos || row->nameLocale.find("Equip") != std::string::npos)
      categories.push_back(row);
  }
  _categoryPool.ChangeObjectCount(static_cast<int>(categories.size()));
  for (int i = 0; i < std::ssize(categories); ++i) {
    _categoryPool.Item(i)->Init(categories[i]->nameLocale, categories[i]->probability);
  }

  // Emptied first because the rows below are added one at a time; it also leaves no old rows
  // behind when no box is found.
  _elementPool.ChangeObjectCount(0);
  const Ref<GameTable_RandomBox> boxes = GameTable_RandomBox::Instance();
  const Ptr<RandomBoxTableData> box = boxes->FindRandomBoxData(pProduct->itemValue);
  if (!box) return;
  // Money and the like are not listed, but they still count towards the total.
  const float total = static_cast<float>(box->TotalPriority());
  for (const Ptr<IRandomBoxElement>& element : box->elements) {
    // A priority of 30 in a total of 200 gives 0.15; a total of 0 gives 0 instead of a division by
    // zero.
    const float chance = total > 0 ? static_cast<float>(element->dropPriority) / total : 0;
    const auto add = [&](const auto& thing) {
      if (!thing) return;
      // The active count is also the next free index, so an element without data leaves no gap.
      const int row = _elementPool.ActivatedCount();
      _elementPool.ChangeObjectCount(row + 1);
      _elementPool.Item(row)->Init(thing, chance);
    };
    switch (element->ElementType()) {
      case eRandomBoxElementType::Item: add(element.As<RandomBoxElement_Item>()->itemData); break;
      case eRandomBoxElementType::Actor: add(element.As<RandomBoxElement_Actor>()->actorData); break;
      // A box inside the box is one row with its own chance; its contents are not unfolded.
      case eRandomBoxElementType::RandomBox:
        add(boxes->FindRandomBoxData(element.As<RandomBoxElement_RandomBox>()->boxTid));
        break;
      default: break;
    }
  }
}
