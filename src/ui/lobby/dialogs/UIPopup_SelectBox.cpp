#include "ui/lobby/dialogs/UIPopup_SelectBox.h"

#include "ui/widgets/Drawing.h"
#include "ui/widgets/rows/ItemRows.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_SelectBox)

void UIPopup_SelectBox::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subject, _contentRoot, _contentInstance);
  OPTIONAL_FIELDS(f, _note);
}

void UIPopup_SelectBox::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_SelectBox::OnOpen(std::string_view szSubject, const std::vector<SystemLanguage>& vLanguage,
                               Callback<std::string> pCallback, std::optional<SystemLanguage> current) {
  std::vector<Choice> choices;
  // Each language by its own name, so that whoever reads it finds it whatever the language shown now; the choice
  // still reports the member name.
  for (const SystemLanguage language : vLanguage)
    choices.push_back({Enums::ToString(language), std::string(OwnName(language)), language == current});
  Offer(szSubject, choices, std::move(pCallback));
  if (_note) {
    _note->SetKey("Option_Language_Popup_Guide");
    SafeActive(_note, true);
  }
}

void UIPopup_SelectBox::OnOpen(std::string_view szSubject, const std::vector<eQualityType::e>& vQuality,
                               Callback<std::string> pCallback, std::optional<eQualityType::e> current) {
  std::vector<Choice> choices;
  for (const eQualityType::e quality : vQuality) {
    choices.push_back({Enums::ToString(quality), Localised(eQualityType::ToString(quality)), quality == current});
  }
  Offer(szSubject, choices, std::move(pCallback));
}

void UIPopup_SelectBox::Offer(std::string_view subject, const std::vector<Choice>& choices,
                              Callback<std::string> callback) {
  // By its key, so that the title follows a change of language made from this very list.
  _subject->SetKey(subject);
  SafeActive(_note, false);
  _callback = std::move(callback);
  _objectPool.ChangeObjectCount(static_cast<int>(choices.size()));
  for (int i = 0; i < std::ssize(choices); ++i) {
    const Ref<UIList_SelectBox> row = _objectPool.Item(i);
    row->SetData(choices[i].name, choices[i].text, choices[i].current);
    row->onClicked = {this, &UIPopup_SelectBox::OnClickLanguageListItem};
  }
}

void UIPopup_SelectBox::OnClickLanguageListItem(std::string szReturnTID) {
  // While it is still opening it could not close, and once it is closing the choice has been made.
  if (PopupState() != ePopupState::eOpen) return;
  ClosePopup();
  _callback.CallOnce(std::move(szReturnTID));
}
