/*
 * Writes a level, as a number or as ready text, or a book's name and description into the banner;
 * each text is an optional field, so a template may carry just the ones it shows.
 */
#include "ui/screens/character/UIPopup_LevelupEffect.h"

#include "base/Format.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_LevelupEffect)

void UIPopup_LevelupEffect::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _levelDest, _charBookName, _charBookDesc);
}

void UIPopup_LevelupEffect::Init(int nLevel) { SafeSetText(_levelDest, Format("{0}", nLevel)); }

void UIPopup_LevelupEffect::Init(const std::string& szLevel) { SafeSetText(_levelDest, szLevel); }

void UIPopup_LevelupEffect::CharBookInit(const std::string& szName, const std::string& szDesc) {
  SafeSetText(_charBookName, szName);
  SafeSetText(_charBookDesc, szDesc);
}
