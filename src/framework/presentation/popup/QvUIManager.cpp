/*
 * Makes popups from prefabs, closes them, and decides in each tick which are visible and which one
 * gets the back key. Opening goes through OpenPopup_Instance, which picks the canvas, and then
 * through the popup's own opening call; UIPopup, as a friend, can enter itself in the open list
 * and leave it. The list and both canvas objects are static and work without an instance, while
 * the close key and the safe area are filled in by Initialize. Tick drops empty entries first,
 * because its later steps use the popups untested.
 */
#include "framework/presentation/popup/QvUIManager.h"

#include <ranges>

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/input/QvInputManager.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "framework/presentation/tooltip/QvToolTip.h"
#include "framework/presentation/tooltip/UIToolTip.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "services/standin/StandIn.h"

namespace Qv {
namespace {

using State = UIPopup::ePopupState;

constexpr int kOrderBelowOverlay = 10;

/// These show above the scene fade and the busy indicator.
constexpr std::string_view kOverlayPopups[] = {
    "UIPopup_IntroMoviePlayer",
    "UIPopup_SettlementArenaReward",
    "UIPopup_MiniGame",
    "UIPopup_PopupStore",
    "UIPopup_Terms",
    "UIPopup_Notification",
    "UIPopup_Notice",
    "UIPopup_DramaViewer",
    "UIPopup_CharGatchaResult",
    "UIPopup_LoadingScreen",
    "UIPopup_LoadingScreen_SideClose",
    "UIPopup_SettlementLeagueReward",
    "UIPopup_WebServerNotice",
};

/// A popup can be wanted before the shell has been given its settings.
Ref<GEnv> Settings() {
  return GEnv::Get() ? GEnv::Get() : Templates::Load(GEnv::PrefabAddress("GEnv"))->GetComponent<GEnv>();
}

}  // namespace

void QvUIManager::Initialize() {
  if (const Ref<QvInputManager> input = QvInputManager::Instance()) {
    _closeButton = input->GetKey(Settings()->_input_Interact_Close);
  }
  _instance = this;
  _safeArea = Screen::SafeArea();
  SetInitialize();
}

void QvUIManager::SetInitialize() {
  // Callers may come here before each use: the canvas is made once and kept across scenes, and
  // nothing is made after the game has closed.
  if (_uiHelperCanvas || QvFramework::GameClosed()) return;
  _uiHelperCanvas = CloneWithObject(QvFramework::Instance()->DefaultCanvas());
  const Ref<SceneObject> canvas = _uiHelperCanvas->Object();
  canvas->SetName(GEnv::QvPrefab_UIHelperName);
  Scene::KeepAcrossScenes(canvas);
  // With the overlay at order 100, the popups' canvas gets 90.
  _uiHelperCanvas->SetSortingOrder(QvGlobalUI::Instance()->MainCanvas()->SortingOrder() - kOrderBelowOverlay);
  canvas->AddComponent<QvCanvasMatcher>();

  _toolTip = Templates::Instantiate(GEnv::PrefabAddress(GEnv::Prefab_UIToolTip), canvas)->GetComponent<UIToolTip>();
  HideToolTip();
}

Ref<UIPopup> QvUIManager::OpenPopup(std::string_view szAddress, bool preventDuplicate) {
  return OpenPopupInternal(szAddress, preventDuplicate, true);
}

Ref<UIPopup> QvUIManager::OpenPopupWithoutEffect(std::string_view szAddress, bool preventDuplicate) {
  return OpenPopupInternal(szAddress, preventDuplicate, false);
}

Ref<UIPopup> QvUIManager::OpenPopupInternal(std::string_view szAddress, bool preventDuplicate, bool showEffect) {
  // Only callers that ask for it are refused, but each call that gets past this check marks the
  // frame, even if its prefab then fails to load. Message boxes do not come through this method,
  // so they are neither refused nor counted.
  if (preventDuplicate && QvFramework::AfxCycleFrame() == lastAfxCycleFrame) {
    QvDebug::PrintLog(eMessageType::Warning, "Can't open more than one popup on same frame.");
    return nullptr;
  }
  lastAfxCycleFrame = QvFramework::AfxCycleFrame();

  const Ref<UIPopup> popup = OpenPopup_Instance(szAddress);
  if (!popup) return nullptr;
  popup->Object()->SetName(std::string(szAddress));
  showEffect ? popup->OpenPopup() : popup->OpenPopupWithoutEffect();
  return popup;
}

Ref<UIPopup> QvUIManager::OpenPopup_Instance(std::string_view szAddress) {
  SetInitialize();
  const std::string path = Format("{0}/{1}", Settings()->_uiPrefabFolder, szAddress);
  const Ref<SceneObject> clone = Utils::InstantiateFromPool(path);
  if (!clone) {
    QvDebug::PrintLog(eMessageType::Error, Format("[UIHelper] Failed to open UI from [{0}]", path));
    return nullptr;
  }
  const Ref<UIPopup> popup = clone->GetComponent<UIPopup>();
  if (!popup) {
    QvDebug::PrintLog(eMessageType::Error, Format("[UIHelper] [{0}] is not UIPopup prefab!", path));
    // The clone exists by now, so it is destroyed rather than left behind without an owner.
    Utils::SafeDestroy(clone);
    return nullptr;
  }

  // The parent chosen here is also how HandleBackKey later tells the overlay's popups from the
  // rest.
  const bool onOverlay = std::ranges::count(kOverlayPopups, szAddress) > 0;
  clone->SetParent((onOverlay ? QvGlobalUI::Instance()->MainCanvas() : _uiHelperCanvas)->Object());
  clone->SetLocalPosition(Vector3::Zero());
  return popup;
}

Ref<UIPopup_MessageBox> QvUIManager::OpenMessageBox(const UIPopup_MessageBoxParam& pParam) {
  const std::string& address = Settings()->_uiDefaultMessageBox;
  const Ref<UIPopup> popup = OpenPopup_Instance(address);
  if (!popup) return nullptr;
  const Ref<UIPopup_MessageBox> box = popup.As<UIPopup_MessageBox>();
  if (!box) {
    QvDebug::PrintLog(eMessageType::Error, Format("[UIHelper] [{0}] is not Message Box!", address));
    Utils::SafeDestroy(popup);
    return nullptr;
  }
  box->Init(pParam);
  box->OpenPopup();
  return box;
}

Ref<UIPopup_MessageBox> QvUIManager::OpenMessageBox(eMessageBoxType eType, std::string szSubj, std::string szDesc,
                                                    std::string szBtnName, Callback<> pOnOK) {
  UIPopup_MessageBoxParam param;
  param.Init(eType, std::move(szSubj), std::move(szDesc), std::move(szBtnName), std::move(pOnOK));
  return OpenMessageBox(param);
}

bool QvUIManager::ClosePopup(Ref<UIPopup> pPopup) {
  if (!pPopup) return false;
  pPopup->ClosePopup();
  return true;
}

void QvUIManager::CloseAllPopup() {
  // Closing can change the open list, so a copy is walked, newest first. A popup opened while this
  // runs is not in the copy and is left alone.
  const std::vector<Ref<UIPopup>> popups = _openedPopupList;
  for (const Ref<UIPopup> popup : popups | std::views::reverse) {
    // A popup caught in its opening effect is brought to the end of it before it is closed.
    if (popup && popup->PopupState() == State::eOpening) popup->SkipToOpen();
    ClosePopup(popup);
  }
  for (const Ref<UIPopup> popup : popups) RemoveOnOpenQueue(popup);
}

void QvUIManager::OnSceneChange() {
  CloseAllPopup();
  _onCloseBtnPressed = nullptr;
}

void QvUIManager::ShowAllPopup(bool bShow, Ref<UIPopup> pIgnoreTarget) {
  _allUIShowState = bShow;
  for (const Ref<UIPopup> popup : std::vector(_openedPopupList)) {
    if (popup != pIgnoreTarget) Utils::SafeActive(popup, bShow);
  }
}

Ref<UIPopup> QvUIManager::GetLastUIPopup(bool bIncludeDisabled) {
  for (const Ref<UIPopup> popup : _openedPopupList | std::views::reverse) {
    if (popup && (bIncludeDisabled || popup->Object()->IsActiveSelf())) return popup;
  }
  return nullptr;
}

Ref<UIPopup> QvUIManager::FindPopup(const ComponentType* type) {
  for (const Ref<UIPopup> popup : _openedPopupList) {
    // Types are compared by address, so a null type matches nothing.
    if (popup && &popup->Type() == type) return popup;
  }
  return nullptr;
}

Ref<QvToolTip> QvUIManager::RegistToolTip(Ref<SceneObject> pObject, Ptr<QvToolTipContainer> pToolTipInfo) {
  const Ref<QvToolTip> trigger = pObject->AddComponent<QvToolTip>();
  trigger->Init(std::move(pToolTipInfo));
  return trigger;
}

void QvUIManager::ShowToolTip(Ptr<QvToolTipContainer> pToolTipInfo) {
  SetInitialize();
  _toolTip->Object()->SetActive(true);
  _toolTip->SetToolTipInfo(std::move(pToolTipInfo));
  // Popups added to this canvas since the last time come after the tooltip, so it moves to the end
  // again to lie above them.
  _toolTip->Object()->SetAsLastSibling();
}

void QvUIManager::HideToolTip() { Utils::SafeActive(_toolTip, false); }

void QvUIManager::Tick(float) {
  if (!_uiHelperCanvas) return;
  std::erase(_openedPopupList, nullptr);
  HideCoveredPopups();
  FollowScreenSize();
  HandleBackKey();
}

// Goes from the newest popup to the oldest. If the second of three is full-screen and open, the
// third and second are shown and the first is hidden. A full-screen popup that is still opening
// does not cover yet, so those below stay visible during its effect.
void QvUIManager::HideCoveredPopups() {
  bool covered = false;
  // Showing or hiding a popup may close others, so the index is checked on every pass.
  for (size_t index = _openedPopupList.size(); index-- > 0;) {
    // If the list shrinks from 5 to 2 while index 4 is handled, indexes 3 and 2 are passed over
    // and the walk goes on at 1.
    if (index >= _openedPopupList.size()) continue;
    const Ref<UIPopup> popup = _openedPopupList[index];
    const bool shown = _allUIShowState && !covered;
    Utils::SafeActive(popup, shown);
    // Being hidden has ended the effect of a popup that was opening.
    if (shown && popup->PopupState() == State::eOpening && !popup->_showProcess) popup->CompleteShowEffect();
    covered |= popup->IsFullscreenPopup() && popup->PopupState() == State::eOpen;
  }
}

void QvUIManager::FollowScreenSize() {
  // The exchange stores the new area and hands back the old one, so popups are refreshed only in a
  // tick where the two differ.
  if (std::exchange(_safeArea, Screen::SafeArea()) == Screen::SafeArea()) return;
  for (const Ref<UIPopup> popup : _openedPopupList) popup->RefreshUIPopup();
}

void QvUIManager::HandleBackKey() const {
  if (!EnableHardwareButton || !_allUIShowState || !_closeButton || !_closeButton->IsDown()) return;
  if (GameHooks::Get().IsTutorialRunning()) return;
  // A service's own screen lies over the game and takes the key itself.
  if (StandIn::IsAsking()) return;
  // An open drop-down list lies over every popup, and the key folds it alone.
  if (Dropdown::HideOpenList()) return;
  // The registered action is for an empty list only: if popups are open and none of them takes the
  // key, nothing happens.
  if (_openedPopupList.empty()) return _onCloseBtnPressed();
  // The overlay's popups are drawn above all the others, so the key reaches them first.
  const Ref<SceneObject> overlay = QvGlobalUI::Instance()->MainCanvas()->Object();
  // The first pass takes the overlay's popups and the second the others, each from the newest
  // back.
  for (const bool onOverlay : {true, false}) {
    for (const Ref<UIPopup> popup : _openedPopupList | std::views::reverse) {
      if ((popup->Object()->Parent() == overlay) != onOverlay) continue;
      // A popup that does not accept the key is passed over for the next one, and the first that
      // does ends the walk, so one press goes to one popup at most.
      if (popup->CloseByHardwareButton()) return popup->ClosePopupByHardwareButton();
    }
  }
}

}  // namespace Qv
