/*
 * Shows and stores the local settings of the options popup. Opening it fills the controls from the
 * state that OptionManager holds; a control's handler writes its new value into that same state,
 * and most then draw from it again. The redraw uses SetOnSilently, because a handler that redraws
 * would otherwise be called by its own redraw. Language and quality are picked in a select box,
 * which answers with a name that is turned back into a value.
 */
#include "ui/lobby/options/UIPopup_Option.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/UI.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/OptionManager.h"
#include "startup/platform/LocalPushManager.h"
#include "ui/lobby/dialogs/UIPopup_SelectBox.h"

DEFINE_COMPONENT(UIPopup_Option)

namespace {

// One row ties a stored push type to the three switches that stand for it.
struct PushSetting {
  ePushOnOffType::e type;
  bool condition, system, night;
};

// Holds every combination with at least one category on, each once, so a search by type or by
// switches finds one row at most.
constexpr PushSetting kPushSettings[] = {
    {ePushOnOffType::AllTimeAll, true, true, true},        {ePushOnOffType::DayTimeAll, true, true, false},
    {ePushOnOffType::AllTimeSystem, false, true, true},    {ePushOnOffType::DayTimeSystem, false, true, false},
    {ePushOnOffType::AllTimeCondition, true, false, true}, {ePushOnOffType::DayTimeCondition, true, false, false},
};
// Stands for the stored type None as well as for switches that match no row, which is why None has
// no row of its own.
constexpr PushSetting kNoPush{ePushOnOffType::None, false, false, false};

template <class Predicate>
PushSetting FindPushSetting(Predicate matches) {
  const auto found = std::ranges::find_if(kPushSettings, matches);
  return found == std::end(kPushSettings) ? kNoPush : *found;
}

// Shows one toggle of a row as chosen. A level outside the row turns them all off.
void ShowLevel(const std::vector<Ref<Toggle>>& toggles, int level) {
  // The chosen toggle goes on before the others go off, so that with a valid level the row is
  // never wholly off in between.
  if (level >= 0 && level < std::ssize(toggles)) toggles[level]->SetOnSilently(true);
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOnSilently(i == level);
}

// A reference into the shared state: an assignment through it is seen at once by other readers of
// OptionManager::State.
OptionState& Saved() { return *OptionManager::State(); }

}  // namespace

void UIPopup_Option::Switch::Describe(Fields& f) { FIELDS(f, toggle, label); }

bool UIPopup_Option::Switch::IsOn() const { return toggle->IsOn(); }

void UIPopup_Option::Switch::Show(bool on) const {
  toggle->SetOnSilently(on);
  label->SetText(on ? "ON" : "OFF");
}

void UIPopup_Option::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _tabs, _pages, _pushAll, _pushNight, _pushCondition, _pushSystem, _music, _effects, _shadow,
         _ingameUiEffect);
  FIELDS(f, _text_Language, _text_Graphic_Quality, _toggles_CameraDist, _toggles_CameraShake);
  FIELDS(f, _btn_Apple, _text_Google, _text_Facebook, _text_Apple, m_curVersion, m_userUIDText, m_myServerName);
  METHODS(f, ShowPage, OnToggledPush_All, OnToggledPush, OnToggledSound, OnToggledIngameUiEffect,
          OnToggledGraphic_Shadow);
  METHODS(f, OnToggleCameraDist, OnToggleCameraShake, OnClickButtonLanguage, OnClickButtonQuality);
  METHODS(f, OnClickAddAccount, OnClick_UserUID, OnClickButtonServerChange, OnClickButtonLogout,
          OnClickButtonUnregister);
  METHODS(f, OnCLickNotice, OnClickButtonCoupon, OnClickButtonCommunity, OnClickButtonDiscord);
  METHODS(f, OnClickButtonCustomerCenter, OnClickButtonTerms, OnClickButtonCredit);
}

void UIPopup_Option::OnAwake() {
  // Only the button is hidden; ResetAccountText still fills its text.
  _btn_Apple->Object()->SetActive(false);
  m_curVersion->SetText("v" + Device::ApplicationVersion());
}

void UIPopup_Option::OnOpen() {
  ShowPage(kGamePage);
  ShowSettings();
  ShowAccount();
}

void UIPopup_Option::ShowPage(int page) {
  ShowLevel(_tabs, page);
  // Tabs and pages are matched by index, so both lists must keep the order of kGamePage and
  // kAccountPage.
  for (int i = 0; i < std::ssize(_pages); ++i) _pages[i]->SetActive(i == page);
}

void UIPopup_Option::ShowSettings() {
  const PushSetting push = FindPushSetting([](const PushSetting& row) { return row.type == Saved().pushOnOffType; });
  // On only if everything is on. DayTimeAll, for one, shows condition and system on, but night and
  // this switch off.
  _pushAll.Show(push.type == ePushOnOffType::AllTimeAll);
  _pushCondition.Show(push.condition);
  _pushSystem.Show(push.system);
  _pushNight.Show(push.night);

  const eSoundOnOffType::e sound = Saved().soundOnOffType;
  // One stored value covers both switches: All lights both, BGM or SE one, and None neither.
  _music.Show(sound == eSoundOnOffType::All || sound == eSoundOnOffType::BGM);
  _effects.Show(sound == eSoundOnOffType::All || sound == eSoundOnOffType::SE);

  _ingameUiEffect.Show(Saved().ingameUiEffectEnabled);
  _shadow.Show(Saved().useShadow);
  _text_Language->SetText(OwnName(Qv::QvLocaleTable::CurrentLanguage()));
  _text_Graphic_Quality->SetKey(eQualityType::ToString(Saved().qualityType));
  ShowLevel(_toggles_CameraDist, Saved().cameraDistanceOffsetLevel);
  ShowLevel(_toggles_CameraShake, Saved().useCameraShakeLevel);
}

// Night notices need a category: without one no row matches, and the night switch goes off again.
void UIPopup_Option::StorePush(bool condition, bool system, bool night) {
  // Turning the system switch off under AllTimeAll leaves condition and night on, which finds
  // AllTimeCondition.
  const ePushOnOffType::e type = FindPushSetting([&](const PushSetting& row) {
                                   return row.condition == condition && row.system == system && row.night == night;
                                 }).type;
  // The new type is stored either way, but the local notices are refreshed only if it differs from
  // the old one.
  if (std::exchange(Saved().pushOnOffType, type) != type) LocalPushManager::Instance()->Refresh(type);
  // The switches are drawn from the stored type, which corrects those that the player's change has
  // made untrue, such as the one for all.
  ShowSettings();
}

void UIPopup_Option::OnToggledSound(bool) {
  // The argument does not tell which switch moved, so both are read to make the one stored value.
  if (_music.IsOn()) {
    Saved().soundOnOffType = _effects.IsOn() ? eSoundOnOffType::All : eSoundOnOffType::BGM;
  } else {
    Saved().soundOnOffType = _effects.IsOn() ? eSoundOnOffType::SE : eSoundOnOffType::None;
  }
  // Comes after the new value is stored, so that a refresh that reads the state finds it.
  Qv::QvSoundManager::RefreshVolume();
  ShowSettings();
}

void UIPopup_Option::OnToggledIngameUiEffect(bool on) {
  Saved().ingameUiEffectEnabled = on;
  _ingameUiEffect.Show(on);
}

void UIPopup_Option::OnToggledGraphic_Shadow(bool on) {
  Saved().useShadow = on;
  _shadow.Show(on);
}

// No redraw follows here or for the shake: the level has no label that would need to change with
// it.
void UIPopup_Option::OnToggleCameraDist(int level) { Saved().cameraDistanceOffsetLevel = level; }

void UIPopup_Option::OnToggleCameraShake(int level) { Saved().useCameraShakeLevel = level; }

void UIPopup_Option::OnClickButtonLanguage() {
  std::vector<SystemLanguage> languages = Qv::QvLocaleTable::EnableLanguageList();
  // Offers only what both sources allow: the locale table's list, less the languages that
  // DefineSymbolsManager does not enable.
  std::erase_if(languages, std::not_fn(DefineSymbolsManager::IsEnableLanguage));
  Qv::QvUIManager::OpenPopup<UIPopup_SelectBox>()->OnOpen("Option_Language_Popup_Title", languages,
                                                          {this, &UIPopup_Option::OnClickLanguageListItem},
                                                          Qv::QvLocaleTable::CurrentLanguage());
}

void UIPopup_Option::OnClickLanguageListItem(std::string name) {
  const SystemLanguage language = Qv::QvLocaleTable::StringToSystemLanguage(name);
  // Must be worked out before ChangeLanguage, after which the current language would be compared
  // with itself.
  const bool changes = language != Qv::QvLocaleTable::CurrentLanguage();
  _text_Language->SetText(OwnName(language));
  Qv::QvLocaleTable::ChangeLanguage(language, changes);
  // The choice holds over the command line from now on.
  LaunchOptions::Get().language.clear();
  Qv::QvAfxPref::SaveAfxPref();
  OptionManager::Instance()->SaveData();
  // The language shown already leaves the player where they are.
  if (!changes) return;

  // By way of the title, so that every screen is built again in the new language.
  Qv::QvUIManager::CloseAllPopup();
  Qv::Utils::LoadGameTitle();
}

void UIPopup_Option::OnClickButtonQuality() {
  const std::vector qualities{eQualityType::Low, eQualityType::Middle, eQualityType::High};
  Qv::QvUIManager::OpenPopup<UIPopup_SelectBox>()->OnOpen("Option_Graphic_Text_Resolution", qualities,
                                                          {this, &UIPopup_Option::OnClickQualityListItem},
                                                          Saved().qualityType);
}

void UIPopup_Option::OnClickQualityListItem(std::string name) {
  // Stored first, as both the refresh and the redraw below take the quality from the state.
  Saved().qualityType = eQualityType::ToType(name);
  Qv::QvAfxPref::RefreshQualityLevel(Saved().qualityType);
  ShowSettings();
}
