/*
 * Cuts a long localized text into pages and shows each page in one row of a recycling list. OnWake
 * measures the hidden label to learn how many lines fit, and StringSplitCount breaks the text with
 * the word widths that CalcWordWidth supplies. The pages stay in _strings, from which SetData
 * fills a row whenever the list binds one.
 */
#include "ui/lobby/system/UIElement_TextScrollView.h"

#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"

DEFINE_COMPONENT(UIElement_TextScrollView)

void UIElement_TextScrollView::Describe(Fields& f) { FIELDS(f, _scrollView, _template_text, _template_width, _strTid); }

std::vector<std::string> UIElement_TextScrollView::StringSplitCount(
    int linesPerPage, float lineMaxWidth, std::string_view szDesc,
    const std::function<int(const std::string&)>& wordWidth) {
  std::vector<std::string> pages;
  std::string page;
  int lines = 0;
  const auto addLine = [&](const std::string& line) {
    // A page holds linesPerPage - 1 lines: with 4, the fourth line finds lines at 3 and starts a
    // new page. The first test keeps pop_back off an empty page when linesPerPage is 1 or less.
    if (lines > 0 && lines + 1 >= linesPerPage) {
      page.pop_back();
      pages.push_back(Strings::TrimEnd(std::exchange(page, ""), " "));
      lines = 0;
    }
    page += line + "\n";
    ++lines;
  };

  for (const std::string& paragraph : Strings::Split(Strings::Replace(szDesc, "\r\n", "\n"), '\n')) {
    std::string line;
    int width = 0;
    for (const std::string& bare : paragraph.empty() ? std::vector<std::string>() : Strings::Split(paragraph, ' ')) {
      const std::string word = bare + " ";
      const int added = wordWidth(word);
      // Reaching the limit exactly also breaks: at 700, a line of 650 and a word of 50 are parted.
      if (static_cast<float>(width + added) >= lineMaxWidth && !line.empty()) {
        addLine(std::exchange(line, ""));
        width = 0;
      }
      line += word;
      width += added;
    }
    // An empty paragraph arrives here with an empty line, which keeps blank lines in the text.
    addLine(line);
  }
  pages.push_back(page);
  return pages;
}

void UIElement_TextScrollView::OnWake() {
  _template_text->SetText("A");
  const float firstLine = _template_text->PreferredHeight();
  _template_text->SetText("A\nA");
  // The difference of two heights leaves out any fixed padding and includes the line spacing.
  const float lineHeight = _template_text->PreferredHeight() - firstLine;
  const int lines = Math::ToInt(Math::Round(_template_text->Transform()->SizeDelta().y / lineHeight));

  // One is added because the splitter keeps pages below the number it is given.
  _strings = StringSplitCount(lines + 1, _template_width, Qv::QvLocaleTable::GetLocalstring(_strTid),
                              [this](const std::string& word) { return CalcWordWidth(word); });
  _scrollView->onBindRow.Add(this, &UIElement_TextScrollView::SetData);
  _scrollView->SetTotalCount(static_cast<int>(_strings.size()));
}

// Measured before a full stop, since a space at the end of a line takes no room.
int UIElement_TextScrollView::CalcWordWidth(const std::string& word) const {
  _template_text->SetText(word + ".");
  const float withStop = _template_text->PreferredWidth();
  _template_text->SetText(".");
  return Math::ToInt(std::ceil(withStop - _template_text->PreferredWidth()));
}

void UIElement_TextScrollView::SetData(Ref<SceneObject> pNode, int nInd) {
  pNode->GetComponent<Text>()->SetText(_strings.at(nInd));
}
