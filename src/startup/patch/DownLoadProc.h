#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "startup/patch/BundleDownload.h"

/// Compares the host's patch list with the local bundles and, once the player has agreed, fetches those that differ.
/// Any failure offers to start over from the list.
class DownLoadProc : public Component {
  COMPONENT(DownLoadProc, Component)

  /// Whether anything must be fetched, whether patching is skipped for development, and the bytes to fetch.
  static inline Callback<bool, bool, int> onDownloadVersionComplete;
  static inline Callback<bool> onDownloadGameFileComplete;
  /// The percentage, and the megabyte counter as it is shown.
  static inline Callback<float, std::string> onDownloadGameFileProgressChanged;

  void DownloadVersionFile();
  void DownloadGameFile();
  /// Makes the fetched patch list the installed one.
  void ReplaceVersionFile();
  void ShowProgress(bool show);
  /// Offers the retry when the device is offline.
  void CheckNetwork();
  std::string AssetBundleURL() const;

  /// The content is complete.
  bool FileDownloadAccept = false;
  bool IsReviewServer = false;
  bool IsPlayingIntroMovie = false;

  void Describe(Fields& f) override;
  void OnStart() override;

 private:
  Routine DownloadVersionsCoroutine();
  void CompareVersions(const std::vector<VersionData>& bundles);
  Routine DownloadPatchFiles();
  void OnDownloadProgressChanged(uint64_t bytesOfCurrentBundle);
  void OnCompleteDownloadPatchFiles();
  void RetryDownload();

  Ref<Slider> progressBar;
  Ref<Text> progressText;
  Ref<Text> bytesText;
  bool _disableHTTPServerCache = true;

  std::vector<VersionData> _nowPatchList;
  int _totalDownFileCount = 0;
  int _curDownFileCount = 0;
  int64_t _totalSize = 0;
  int64_t _curDownSize = 0;
  RoutineHandle _download;
};
