/*
 * Shows key bindings and lets the player change them. A row looks its key up by id through
 * QvInputManager each time it needs it, hands changes to QvMappedKey::SetKeyMap, and then raises
 * the shared onRefresh so that all enabled rows redraw. Keys that lose their code on the way come
 * back through ResetAnotherKey, which opens a message box for each. The viewer is separate: it
 * asks GEnv directly and writes its label when enabled.
 */
#include "framework/core/input/KeyOptions.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/input/QvInputManager.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace Qv {

DEFINE_COMPONENT(MappedKeyChanger)
DEFINE_COMPONENT(MappedKeyCodeViewer)

void MappedKeyChanger::Describe(Fields& f) {
  FIELDS(f, _btn_Change, _btn_Reset, _keyName, _keyCodeDesc, _mappedKeyID);
  OPTIONAL_FIELDS(f, _disabledImage);
}

void MappedKeyChanger::OnWake() {
  _btn_Change->onClick.Add(this, &MappedKeyChanger::OnClickButtonChange);
  _btn_Reset->onClick.Add(this, &MappedKeyChanger::OnClickButtonReset);
}

void MappedKeyChanger::OnEnable() {
  // The event is static and shared by all rows. A disabled row does not hear it, so the redraw
  // that follows catches up on changes made in the meantime.
  onRefresh.Add(this, &MappedKeyChanger::Refresh);
  Refresh();
}

void MappedKeyChanger::OnDisable() { onRefresh.Remove(this, &MappedKeyChanger::Refresh); }

Ptr<QvKey> MappedKeyChanger::Key() const {
  const Ref<QvInputManager> input = QvInputManager::Instance();
  return input ? input->GetKey(_mappedKeyID) : nullptr;
}

void MappedKeyChanger::SetKeyID(std::string szKeyID) {
  _mappedKeyID = std::move(szKeyID);
  Refresh();
}

void MappedKeyChanger::Refresh() {
  const Ptr<QvKey> key = Key();
  if (!key) return;
  // Only a mapped key can be rebound. For an input key this is null, and the row shows the key's
  // id with both buttons off and the disabled image on.
  const Ptr<QvMappedKey> mapped = key.As<QvMappedKey>();
  _keyName->SetText(QvLocaleTable::GetLocalstring(key->KeyNameLocale()));
  _keyCodeDesc->SetText(mapped ? Enums::ToString(mapped->CurrentKey()) : key->KeyID());
  _btn_Change->SetInteractable(mapped != nullptr);
  _btn_Reset->SetInteractable(mapped && mapped->KeyRemapped());
  Utils::SafeActive(_disabledImage, !mapped);
}

void MappedKeyChanger::OnClickButtonChange() {
  QvGlobalUI::Instance()->DoWaitForAnyKey(QvLocaleTable::GetLocalstring("ui_option_changemappedkey"),
                                          {this, &MappedKeyChanger::ChangeMappedKey});
}

void MappedKeyChanger::ChangeMappedKey(KeyCode eCode) {
  if (const Ptr<QvMappedKey> key = Key().As<QvMappedKey>()) {
    // SetKeyMap unbinds the other holders of the code before it returns, so the refresh after it
    // shows both the new binding and the lost ones. Escape leaves the binding as it was.
    key->SetKeyMap(true, {this, &MappedKeyChanger::ResetAnotherKey}, eCode);
  }
  Utils::SafeInvoke(onRefresh);
}

void MappedKeyChanger::OnClickButtonReset() {
  if (const Ptr<QvMappedKey> key = Key().As<QvMappedKey>()) {
    // The default code is passed even though the key knows it, because SetKeyMap compares the
    // other keys with this argument. A reset can therefore take the code back from a key that was
    // given it since.
    key->SetKeyMap(false, {this, &MappedKeyChanger::ResetAnotherKey}, key->DefaultKeyCode());
  }
  Utils::SafeInvoke(onRefresh);
}

void MappedKeyChanger::ResetAnotherKey(Ptr<QvMappedKey> pKey) {
  const std::string text = UIUtils::Format(QvLocaleTable::GetLocalstring("ui_msg_desc_resetkeymap"),
                                           QvLocaleTable::GetLocalstring(pKey->KeyNameLocale()));
  UIPopup_MessageBoxParam notice;
  notice.Init(eMessageBoxType::Exclamation, "ui_msg_type_notice", text, "ui_msg_btn_ok", nullptr);
  QvUIManager::OpenMessageBox(notice);
}

std::string MappedKeyCodeViewer::ConvertToString(KeyCode eCode) {
  // Relies on the ten digit codes being consecutive: Alpha7 lies 7 above Alpha0 and becomes "7".
  if (eCode >= KeyCode::Alpha0 && eCode <= KeyCode::Alpha9) return std::to_string(int(eCode) - int(KeyCode::Alpha0));
  if (eCode == KeyCode::ScrollLock) return "ScrLk";
  if (eCode == KeyCode::SysReq) return "PrtSc";
  return Enums::ToString(eCode);
}

void MappedKeyCodeViewer::Describe(Fields& f) { FIELDS(f, _text, _keyID); }

void MappedKeyCodeViewer::OnEnable() {
  const Ref<GEnv> settings = GEnv::Get();
  const Ptr<QvMappedKey> key = settings ? settings->FindMappedKey(_keyID) : nullptr;
  // An unknown id leaves the label's text as it was.
  if (key) _text->SetText(ConvertToString(key->CurrentKey()));
}

}  // namespace Qv
