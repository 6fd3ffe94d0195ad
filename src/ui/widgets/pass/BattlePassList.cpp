/*
 * Lists battle passes as pooled entries and opens a pass's popup on a tap. BattlePassList takes
 * the passes from the game table, pairs entry i with pass i, and hides the entries whose pass is
 * not in progress or is all clear. The others go through UIElement_BattlePassSlot::Init, which
 * keeps the pass for Click and redraws the whole entry. Refreshing happens on wake, on enable and
 * at a fixed frame interval, so Init must stand being repeated on the same entry.
 */
#include "ui/widgets/pass/BattlePassList.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/definitions/GameDefine.h"
#include "player/FullUserData.h"
#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/screens/store/UIPopup_BattlePass.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIElement_BattlePassIcon)
DEFINE_COMPONENT(UIElement_BattlePassSlot)
DEFINE_COMPONENT(BattlePassList)

using namespace Drawing;

namespace {

constexpr std::string_view kSecondSeason = "BattlePass_Season2";

}  // namespace

void UIElement_BattlePassIcon::Describe(Fields& f) { OPTIONAL_FIELDS(f, m_bottomImg); }

void UIElement_BattlePassIcon::SetIcon(const Ptr<Sprite>& sprite) { SafeSetImage(m_bottomImg, sprite); }

void UIElement_BattlePassSlot::Describe(Fields& f) {
  FIELDS(f, _btn);
  OPTIONAL_FIELDS(f, _eventImage, _saleImageList, _eventName, _eventDes, _missionRedDot, _passIconList);
  METHODS(f, Click);
}

void UIElement_BattlePassSlot::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(_btn, {this, &UIElement_BattlePassSlot::Click});
}

void UIElement_BattlePassSlot::Init(Ptr<BattlePassData> pPass) {
  const Vector3 place = Object()->LocalPosition();
  Object()->SetLocalPosition({place.x, place.y, 0});
  _battlePassData = pPass;

  // Rebuilt on every Init, because the loop below destroys pictures and the old list would still
  // hold them.
  _IconList.clear();
  if (_passIconList) {
    for (const auto& icon : _passIconList->GetComponentsInChildren<UIElement_BattlePassIcon>()) {
      _IconList.push_back(icon->Object());
    }
  }
  for (const auto& sale : _saleImageList) SafeEnable(sale, false);
  // Picks which sale image is lit: index 2 for the second season, 1 for other passes. A list too
  // short for the index shows none.
  const int sale = pPass->TId() == kSecondSeason ? 2 : 1;
  if (sale < std::ssize(_saleImageList)) SafeEnable(_saleImageList[sale], true);

  // Image and name come from the level in progress, while the sale mark, picture match and red dot
  // go by the id of the pass itself. The level is used without a null test, so a listed pass must
  // have one.
  const Ptr<BattlePassData> level = pPass->ProgressLevelPass();
  const Ptr<Sprite> eventSprite = SpriteOf(level->eventImage);
  const Ptr<Sprite> blank = GameDefine::GetBlankSprite();
  bool matched = false;
  for (const Ref<SceneObject>& icon : _IconList) {
    if (icon->Name() != pPass->TId()) {
      Qv::Utils::SafeDestroy(icon);
      continue;
    }
    matched = true;
    icon->SetActive(true);
    const Ref<UIElement_BattlePassIcon> picture = icon->GetComponent<UIElement_BattlePassIcon>();
    // With no sprite, or one named like the blank sprite, the picture from the template stays.
    if (picture && eventSprite && !(blank && eventSprite->name == blank->name)) picture->SetIcon(eventSprite);
  }
  // The general event image is the fallback for a pass without a picture of its own, so the two
  // are not shown together.
  if (matched) {
    SafeActive(_eventImage, false);
  } else {
    ShowSprite(_eventImage, eventSprite);
  }
  SafeSetText(_eventName, Localised(level->eventNameTid));
  if (_missionRedDot) {
    _missionRedDot->SetBattlePassId(std::string(pPass->TId()));
    _missionRedDot->Refresh();
  }
}

void UIElement_BattlePassSlot::Click() {
  if (!_battlePassData) return;
  if (const auto screen = Qv::QvUIManager::OpenPopup<UIPopup_BattlePass>()) screen->Init(_battlePassData);
}

const std::vector<Ptr<BattlePassData>>& BattlePassList::firstPassData() {
  return GameTable_BattlePass::Instance()->FirstBattlePassData();
}

void BattlePassList::Describe(Fields& f) { FIELDS(f, _content, _Element_BattlePassSlot, _updateCnt); }

void BattlePassList::OnWake() {
  FullUserData::onMissionUpdated();
  Refresh();
}

void BattlePassList::OnEnable() { Refresh(); }

void BattlePassList::OnFrame() {
  // The old count is compared, so with 60 the first 60 frames return and the 61st refreshes.
  if (_cnt++ < _updateCnt) return;
  _cnt = 0;
  Refresh();
}

void BattlePassList::Refresh() {
  const auto& passes = firstPassData();
  _passListPool.Init(_Element_BattlePassSlot, _content);
  _passListPool.ChangeObjectCount(static_cast<int>(passes.size()));
  for (int i = 0; i < _passListPool.ActivatedCount(); ++i) {
    const Ptr<BattlePassData>& pass = passes[i];
    const Ref<UIElement_BattlePassSlot> entry = _passListPool.Item(i);
    if (!pass->ProgressDate() || pass->IsAllClear()) {
      // Hidden rather than skipped over, which keeps entry and pass indices equal.
      entry->Object()->SetActive(false);
      continue;
    }
    entry->Init(pass);
  }
}
