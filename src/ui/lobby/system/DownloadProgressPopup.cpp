/*
 * Shows a download's progress as a bar, a percentage and a line of text. The three parts are
 * optional fields, so they are reached only through the Safe helpers.
 */
#include "ui/lobby/system/DownloadProgressPopup.h"

#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/UIUtils.h"

DEFINE_COMPONENT(DownloadProgressPopup)

void DownloadProgressPopup::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _bgProgressInfo, _bgProgressText, _bgProgressBar);
}

void DownloadProgressPopup::ChangeBgProgressInfo(float progress, const std::string& szInfo) {
  // The first report brings the parts into view, as does the next one after they were hidden.
  if (!_bShowBgProgress) ShowBgProgressInfo(true);
  Qv::UIUtils::SafeSetSlider(_bgProgressBar, progress);
  // Bar and text get the same percent figure: 42 reads "42%".
  Qv::UIUtils::SafeSetText(_bgProgressText, Format("{0}%", Math::ToInt(progress)));
  Qv::UIUtils::SafeSetText(_bgProgressInfo, szInfo);
}

void DownloadProgressPopup::ShowBgProgressInfo(bool bShow) {
  _bShowBgProgress = bShow;
  Qv::Utils::SafeActive(_bgProgressBar, bShow);
  Qv::Utils::SafeActive(_bgProgressText, bShow);
  Qv::Utils::SafeActive(_bgProgressInfo, bShow);
}
