#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/SystemEnums.h"

class UIList_SelectBox;

/// A short list from which one language or quality is picked, the one that holds now marked. The callback gets the
/// chosen member's name; closing the list in another way reports nothing.
class UIPopup_SelectBox : public Qv::UIPopup {
  COMPONENT(UIPopup_SelectBox, Qv::UIPopup)

  /// Also says that a change of language goes by way of the title.
  void OnOpen(std::string_view szSubject, const std::vector<SystemLanguage>& vLanguage, Callback<std::string> pCallback,
              std::optional<SystemLanguage> current = {});
  void OnOpen(std::string_view szSubject, const std::vector<eQualityType::e>& vQuality, Callback<std::string> pCallback,
              std::optional<eQualityType::e> current = {});

  void Describe(Fields& f) override;

 protected:
  using Qv::UIPopup::OnOpen;
  void OnAwake() override;

 private:
  struct Choice {
    std::string name, text;
    bool current = false;
  };

  void Offer(std::string_view subject, const std::vector<Choice>& choices, Callback<std::string> callback);
  void OnClickLanguageListItem(std::string szReturnTID);

  Ref<Text> _subject;
  Ref<Text> _note;
  Ref<RectTransform> _contentRoot;
  Ref<UIList_SelectBox> _contentInstance;
  Qv::LocalObjectPool<UIList_SelectBox> _objectPool;
  Callback<std::string> _callback;
};
