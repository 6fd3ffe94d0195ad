#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// Shows one long text as the pages of a recycling list, so that no label grows with the text.
class UIElement_TextScrollView : public Component {
  COMPONENT(UIElement_TextScrollView, Component)

  /// Breaks the text at spaces into lines narrower than `lineMaxWidth`, and those into pages of fewer than
  /// `linesPerPage` lines. A word that is too wide stands alone.
  static std::vector<std::string> StringSplitCount(int linesPerPage, float lineMaxWidth, std::string_view szDesc,
                                                   const std::function<int(const std::string&)>& wordWidth);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  int CalcWordWidth(const std::string& word) const;
  void SetData(Ref<SceneObject> pNode, int nInd);

  Ref<RecyclingScrollView> _scrollView;
  /// A hidden label with the font and the height of a page.
  Ref<Text> _template_text;
  float _template_width = 700;
  std::string _strTid;
  std::vector<std::string> _strings;
};
