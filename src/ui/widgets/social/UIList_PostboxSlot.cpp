/*
 * Shows one mail as a row of the mailbox. SetData stores the mail, looks up its box, builds the
 * title and works out the seconds left; OnFixedStep then counts these down and hides the row once
 * they have run out. FillTitle strips the marker from the message, has PostMessageParse split the
 * rest into values and puts them into the numbered placeholders. A tap on the button has to get
 * through HasRoom before onClicked runs.
 */
#include "ui/widgets/social/UIList_PostboxSlot.h"

#include "base/Text.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServiceRecords.h"
#include "ui/screens/social/UIPopup_Postbox.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_PostboxSlot)

namespace {

constexpr std::string_view kArgumentMarker = "ARG=";
constexpr std::string_view kSeparators = ",[]{}";
constexpr double kOneHour = 3600;

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // An empty string is found at each position, so the loop below would not end with one.
  if (what.empty()) return;
  // The search goes on behind the inserted text, so a replacement that contains `what` is not
  // replaced again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Each separator closes a token, so neighbouring separators leave empty tokens between them.
// "[{S:,Hi}]" has five separators and gives six tokens: "", "", "S:", "Hi", "", "".
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens(1);
  for (const char c : text) {
    if (kSeparators.find(c) != std::string_view::npos) {
      tokens.emplace_back();
    } else {
      tokens.back() += c;
    }
  }
  return tokens;
}

}  // namespace

void UIList_PostboxSlot::Describe(Fields& f) { FIELDS(f, _item, _postName, _postRemainTime, _receiveButton); }

void UIList_PostboxSlot::OnWake() { _receiveButton->onClick.Add(this, &UIList_PostboxSlot::OnClickButton); }

// A marker that ends the message has no value to read, and is dropped.
std::vector<UIList_PostboxSlot::DoubleString> UIList_PostboxSlot::PostMessageParse(const std::string& szMessage) {
  const std::vector<std::string> tokens = Tokens(szMessage);
  std::vector<DoubleString> values;
  // The value is the token right after the marker's. "S:,Hello,T:,Key_A" gives Hello as plain text
  // and then Key_A as a key to translate.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (token.empty()) continue;
    if (token.find("S:") != std::string::npos) {
      values.push_back({false, tokens[i + 1]});
    } else if (token.find("T:") != std::string::npos) {
      values.push_back({true, tokens[i + 1]});
    }
  }
  return values;
}

std::string UIList_PostboxSlot::FillTitle(std::string title, const std::string& message, std::string& freeText) {
  // Cleared first because the caller passes a field of a recycled row, which may still hold the
  // text of an earlier mail.
  freeText.clear();
  if (message.find(kArgumentMarker) == std::string::npos) {
    freeText = message;
    return title;
  }
  std::string arguments = message;
  ReplaceAll(arguments, kArgumentMarker, "");
  const std::vector<DoubleString> values = PostMessageParse(arguments);
  // Value 0 goes into "{0}", value 1 into "{1}": "{0} sent {1}" with Ann and 5 becomes "Ann sent
  // 5". A placeholder without a value stays in the title.
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string value = values[i].useLocale ? Localised(values[i].value) : values[i].value;
    ReplaceAll(title, "{" + std::to_string(i) + "}", value);
  }
  return title;
}

void UIList_PostboxSlot::SetData(Ptr<ServerData_MessageFullData> pData) {
  _messageFullData = std::move(pData);
  _pRandomBoxTableData = GameTable_RandomBox::Instance()->FindRandomBoxData(_messageFullData->rboxid);
  if (_pRandomBoxTableData) _item->SetData(_pRandomBoxTableData, 1, false, 0, eSlotDetailType::NONE);
  // Without box data the title starts empty, but FillTitle still has to run, as it also sets
  // _mailMessage.
  const std::string title = _pRandomBoxTableData ? Localised(_pRandomBoxTableData->postDescLocale) : "";
  SafeSetText(_postName, FillTitle(title, _messageFullData->message, _mailMessage));
  _remainTime = NetworkManager::EndTimeToClient(_messageFullData->validTimeStamp);
  // Until this is set, _remainTime is its initial 0, which OnFixedStep would take for an expired
  // mail.
  _setTime = true;
  // A recycled row may have hidden itself for the mail that it showed before.
  Object()->SetActive(true);
}

std::string UIList_PostboxSlot::POSTNAME() const { return _postName ? _postName->GetText() : ""; }

void UIList_PostboxSlot::OnFixedStep() {
  if (!_setTime) return;
  if (_remainTime <= 0) return Object()->SetActive(false);
  _remainTime -= Qv::TimeUtils::FixedTime();
  SafeSetText(_postRemainTime, _remainTime > kOneHour ? Strings::Trim(Qv::TimeUtils::FormatRemainTime(
                                                            static_cast<int64_t>(_remainTime), false, true, true))
                                                      : Localised("UI_Text_Less_One_Hour"));
}

// The countdown runs on game time, which stands still in the background; the clock does not.
void UIList_PostboxSlot::OnPause(bool paused) {
  // Only the return from a pause matters. The time left is then read from the mail's end stamp
  // again, which a row without mail does not have.
  if (paused || !_setTime || !_messageFullData) return;
  _remainTime = NetworkManager::EndTimeToClient(_messageFullData->validTimeStamp);
}

bool UIList_PostboxSlot::HasRoom() const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without allReceive, or without box data, one check asks for characters and items together.
  // With it, only the inventories that the box's elements go to are checked, so a full character
  // inventory does not stop a box of items.
  if (!_pRandomBoxTableData || !_pRandomBoxTableData->allReceive)
    return me->CheckInventoryAffort(true, true, true, 0, 0) == eServerResult::OK_Success;
  for (const auto& element : _pRandomBoxTableData->elements) {
    const eRandomBoxElementType::e type = element->ElementType();
    if (type != eRandomBoxElementType::Item && type != eRandomBoxElementType::Actor) continue;
    const bool isCharacter = type == eRandomBoxElementType::Actor;
    if (me->CheckInventoryAffort(isCharacter, !isCharacter, true, 0, 0) != eServerResult::OK_Success) return false;
  }
  return true;
}

void UIList_PostboxSlot::OnClickButton() {
  if (!_messageFullData || !HasRoom()) return;
  onClicked(this);
}

void UIList_PostboxSlot::onUpdateItem(int index) {
  // The row keeps no link to its list, so it looks for the mailbox among the open popups and hands
  // itself over with the index to be filled.
  for (const Ref<Qv::UIPopup>& popup : Qv::QvUIManager::OpenedPopupList()) {
    if (const auto mailbox = popup.As<UIPopup_Postbox>()) return mailbox->SetData(this, index);
  }
}
