/*
 * Shows the book's page of a character and steps through its neighbours. Both a tapped slot of the
 * book and the arrows here end in Init, with a character made by the book's
 * GetServerDataActorClient. Init keeps it in _actor, which the arrows, the preview and the bonus
 * button then work from. Stepping walks the same table as the book's list and applies the same
 * filter, so both agree on the order.
 */
#include "ui/screens/character/book/UIPopup_CharbookInfo.h"

#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/screens/character/UIPopup_SkillInfo.h"
#include "ui/screens/character/book/UIPopup_CharBook.h"
#include "ui/screens/character/book/UIPopup_CharBookBuff.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharbookInfo)

namespace {

/// The entries of the definition's offset arrays that the book's page uses.
constexpr int kPlainOffsetEntry = 6;
constexpr int kAnimationOffsetEntry = 5;

}  // namespace

void UIPopup_CharbookInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _skillInfo, _btn_Preview, _btn_Left_char, _btn_Right_char, _btn_Field_Guide_Buff);
  OPTIONAL_FIELDS(f, _redDot, _emblemImg, _elementImg, _rankImg);
  METHODS(f, OnClickPreview, OnClickBonus);
}

void UIPopup_CharbookInfo::OnAwake() {
  Base::OnAwake();
  _btn_Left_char->onClick.Add(this, [this] { ChangeActor(-1); });
  _btn_Right_char->onClick.Add(this, [this] { ChangeActor(+1); });
  _btn_Preview->onClick.Add(this, &UIPopup_CharbookInfo::OnClickPreview);
  _btn_Field_Guide_Buff->onClick.Add(this, &UIPopup_CharbookInfo::OnClickBonus);
}

void UIPopup_CharbookInfo::Init(Ptr<ServerData_Actor_Client> pActorData, bool) {
  // Stored before the base runs, because SetActorTableData needs it and would return early, or use
  // the previous character, if it were called during the base's Init.
  _actor = pActorData;
  if (!_actor) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool hasMissions = me && !me->GetMissionAndQuest_Total().empty();
  // A character not yet collected appears as a still picture. The choice has to be made before the
  // base's Init, which puts the picture on the page.
  if (_actorInfo) _actorInfo->SetOnlyShowIllust(!hasMissions || !UIPopup_CharBook::IsCollected(_actor->charTid));
  // The base shows the character and its picture, which this page places with its own offsets.
  Base::Init(_actor, false);
  if (_redDot) _redDot->SetCharTid(_actor->charTid);
  _skillInfo->Init(_actor);

  const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid(_actor->charTid);
  // Without a row in the list, the emblem and the element get no sprite. The rarity comes from the
  // character itself and does not depend on the row.
  ShowSprite(_emblemImg, row ? GameDefine::GetAffiliationSprite(row->defualtAffiliationType) : nullptr);
  ShowSprite(_elementImg, row ? GameDefine::GetActorElementIcon(row->defaultElementType) : nullptr);
  ShowSprite(_rankImg, GameDefine::GetCharRarityIcon(_actor->GetCharacterRarity()));
}

void UIPopup_CharbookInfo::SetActorTableData(const Ptr<ActorTableData_PC>& pTableData) {
  if (!pTableData || !_actor || !_actorInfo) return;
  // The entries used are 6 and 5, so the offset list needs at least seven entries and the scale
  // list at least six.
  _actorInfo->Set(_actor, pTableData->lobbySoloSpineAniOffset.at(kPlainOffsetEntry),
                  pTableData->lobbySoloSpineAniOffset.at(kAnimationOffsetEntry),
                  pTableData->lobbySoloSpineAniOffsetScale.at(kAnimationOffsetEntry));
}

bool UIPopup_CharbookInfo::GetIsUseSpineAnimation() const {
  return _actorInfo && _actorInfo->CharSpineAni() && !_actorInfo->OnlyShowIllust();
}

std::string UIPopup_CharbookInfo::StepTid(const std::string& szCharTid, int nStep) {
  const auto& all = GameTable_Actor::Instance()->TableData_PC().Values();
  const int count = static_cast<int>(all.size());
  // A tid that is not in the table leaves -1, just before the first row: a step of +1 then starts
  // at row 0, and a step of -1 wraps to the last row.
  int index = -1;
  for (int i = 0; i < count; ++i) {
    if (all[i] && all[i]->TId() == szCharTid) index = i;
  }
  // Bounded: one round through the table finds every book character there is.
  for (int tried = 0; tried < count; ++tried) {
    // With 5 rows, +1 from row 4 gives 5 and wraps to 0, and -1 from row 0 wraps to 4. Rows
    // outside the book are passed over by stepping on in the same direction. With steps of one,
    // the last try is the starting row again, so a book of one character returns that character. A
    // larger step lands on the end row when it wraps and does not carry the remainder over.
    index += nStep;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (all[index] && UIPopup_CharBook::IsBookCharacter(*all[index])) return all[index]->TId();
  }
  return {};
}

void UIPopup_CharbookInfo::ChangeActor(int nStep) {
  if (!_actor) return;
  const std::string next = StepTid(_actor->charTid, nStep);
  if (next.empty()) return;
  // When the step comes back to the same character, the page is simply filled again.
  if (const auto character = UIPopup_CharBook::GetServerDataActorClient(next)) Init(character, false);
}

void UIPopup_CharbookInfo::OnClickPreview() {
  if (_actor) GameManager::Instance()->GameModeChange_CharacterPreview(_actor->charTid);
}

void UIPopup_CharbookInfo::OnClickBonus() {
  if (!_actor) return;
  if (const auto bonus = Qv::QvUIManager::OpenPopup<UIPopup_CharBookBuff>()) bonus->SetData(_actor->charTid);
}
