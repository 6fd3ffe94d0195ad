/*
 * Offers to put a gene into a slot for one material and a sum of money. Init looks up the price,
 * shows it against what the player owns and decides whether the button works; OnClickAccept sends
 * the request. Success closes the popup, and failure runs Init again to rebuild it from current
 * holdings.
 */
#include "ui/screens/character/UIPopup_DNAInvestExtra.h"

#include "battle/world/GameManager.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/MaterialSlots.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_DNAInvestExtra)

void UIPopup_DNAInvestExtra::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _description, _matRoot, _matInstance, _costViewer, _btn_Accept);
}

void UIPopup_DNAInvestExtra::OnAwake() {
  _matObjectPool.Init(_matInstance, _matRoot);
  _btn_Accept->onClick.Add(this, &UIPopup_DNAInvestExtra::OnClickAccept);
}

void UIPopup_DNAInvestExtra::Init(Ptr<ServerData_Actor_Client> pActor, int nSlotIndex) {
  _curActor = std::move(pActor);
  _slotIndex = nSlotIndex;
  m_isRequestProc = false;
  const auto category = static_cast<eDNACategory::e>(nSlotIndex);
  // An index outside the known categories leaves the text blank.
  _description->SetText(eDNACategory::IsValid(category)
                            ? Localised("GameContents_DNA_SlotDNA_Injuction", eDNACategory::GetLocalstring(category))
                            : std::string());
  // Without an actor there is no price to look up, so only the button is turned off.
  if (!_curActor) return _btn_Accept->SetInteractable(false);

  Ptr<GameItemData_Material> material;
  // The lookup fills these in by reference. If it leaves material null, no material slot is shown
  // and the button stays disabled, whatever the cost.
  int64_t required = 0, cost = 0;
  eCostType::e costType = eCostType::Max;
  GameTable_DNA::Instance()->GetUnlockMaterial(*_curActor, nSlotIndex, material, required, costType, cost);
  const int64_t owned = material ? MaterialSlots::Owned(material->TId()) : 0;
  _matObjectPool.ChangeObjectCount(material ? 1 : 0);
  if (material) {
    const Ref<UIList_EntitySlot> slot = _matObjectPool.Item(0);
    slot->SetData(Ptr<GameItemData>(material), owned, required);
    slot->onClicked = [](Ref<UIList_EntitySlot> tapped) { GameManager::OnShowCommonInfo(tapped); };
  }
  _costViewer->SetMoney(costType, cost, true);
  const bool affordable = UserDataManager::MyUserData()->GetMoney(costType) >= cost;
  // Exactly enough will do: 5 owned of 5 required passes, 4 doesn't. The money test works the same
  // way.
  _btn_Accept->SetInteractable(material && affordable && owned >= required);
}

void UIPopup_DNAInvestExtra::OnClickAccept() {
  // Blocks a second request while one is pending.
  if (m_isRequestProc || !_curActor) return;
  m_isRequestProc = true;
  _btn_Accept->SetInteractable(false);
  UserDataManager::MyUserData()->RequestCharDNAInvestExtra(_curActor, _slotIndex,
                                                           {this, &UIPopup_DNAInvestExtra::OnInvested});
}

void UIPopup_DNAInvestExtra::OnInvested(eServerResult::e eResult) {
  m_isRequestProc = false;
  // Init takes the actor by value, so _curActor is copied before the member is assigned again.
  if (eResult != eServerResult::OK_Success) return Init(_curActor, _slotIndex);
  ClosePopup();
}
