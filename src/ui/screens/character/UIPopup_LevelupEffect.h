#pragma once

#include <string>

#include "framework/presentation/popup/UIPopup.h"

/// The banner after a level was gained: of a gene, a skill or training, an equipment limit, or a book bonus.
/// Its template closes it.
class UIPopup_LevelupEffect : public Qv::UIPopup {
  COMPONENT(UIPopup_LevelupEffect, Qv::UIPopup)

  void Init(int nLevel);
  void Init(const std::string& szLevel);
  void CharBookInit(const std::string& szName, const std::string& szDesc);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _levelDest, _charBookName, _charBookDesc;
};
