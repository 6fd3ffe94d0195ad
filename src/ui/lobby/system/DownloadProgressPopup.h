#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// A popup that passes the time of a download, and shows how far that has come.
class DownloadProgressPopup : public Qv::UIPopup {
  COMPONENT(DownloadProgressPopup, Qv::UIPopup)

  /// `progress` is in percent.
  void ChangeBgProgressInfo(float progress, const std::string& szInfo);
  void ShowBgProgressInfo(bool bShow);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _bgProgressInfo, _bgProgressText;
  Ref<Slider> _bgProgressBar;
  bool _bShowBgProgress = false;
};
