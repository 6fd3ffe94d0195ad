/*
 * Compares the server's patch list with the bundles on disk and downloads those that differ.
 * `DownloadVersionFile` fetches the list, and `CompareVersions` fills `_nowPatchList` and reports
 * whether anything is needed; `DownloadGameFile` works through that list, so it has to come
 * afterwards. Both routines share the handle `_download`, so starting one stops the other. After a
 * failure the retry begins with the list again, and bundles that have already arrived are then
 * left out because their digests match.
 */
#include "startup/patch/DownLoadProc.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/JsonMapping.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/StartupDialogs.h"
#include "startup/patch/AssetBundleManager.h"

using Startup::Print;

DEFINE_COMPONENT(DownLoadProc)

namespace {

constexpr float kFullBar = 100;
constexpr float kBytesPerMebibyte = 1 << 20;

struct VersionDataCollection {
  std::vector<VersionData> bundles;

  void Describe(Fields& f) { FIELDS(f, bundles); }
};

std::string LocalFile(std::string_view name) { return vuvIva::FilePath::localAssetPath() + std::string(name); }

/// Throws `DataError`.
std::vector<VersionData> ReadPatchList(const HttpRequest& request) {
  if (!request.Error().empty()) throw DataError(request.Error());
  Print("DownLoad Version FileSave ==> " + LocalFile("tmpVersions.txt"));
  // Stored under a temporary name, since the bundles it lists are not here yet;
  // `ReplaceVersionFile` renames it when they are.
  Files::Write(LocalFile("tmpVersions.txt"), request.Body(), Files::Durability::SurvivesKill);

  VersionDataCollection list;
  try {
    JsonMapping::FromText(request.Text(), list, JsonMapping::kDocuments);
  } catch (const DataError&) {
    // Thrown anew with the received text, so that the log shows what the server sent in place of a
    // list.
    throw DataError("Unable to parse version JSON: " + request.Text());
  }
  for (const VersionData& bundle : list.bundles) {
    // The name becomes part of a local path, so one such as "a/b" or "a.b" refuses the whole list
    // before any bundle is touched.
    if (!bundle.HasSafeName()) throw DataError(Format("'{0}' cannot be the name of a bundle", bundle.bundleName));
  }
  Print("[DownLoadProc] DownloadVersions - Versions.txt downloaded: " + request.Text());
  return list.bundles;
}

}  // namespace

void DownLoadProc::Describe(Fields& f) { FIELDS(f, progressBar, progressText, bytesText, _disableHTTPServerCache); }

void DownLoadProc::OnStart() {
  progressBar->SetMaxValue(kFullBar);
  progressBar->SetValue(0);
}

std::string DownLoadProc::AssetBundleURL() const {
  return DefineSymbolsManager::GetAssetbundleBaseURL() + (IsReviewServer ? "review" : "live") + "/android";
}

void DownLoadProc::ShowProgress(bool show) {
  Qv::Utils::SafeActive(std::array<Ref<Component>, 3>{progressBar, progressText, bytesText}, show);
}

void DownLoadProc::CheckNetwork() {
  if (!Device::isInternetReachable) RetryDownload();
}

void DownLoadProc::RetryDownload() { Startup::OfferRetry({this, &DownLoadProc::DownloadVersionFile}); }

void DownLoadProc::DownloadVersionFile() {
  Print("[DownLoadProc] DownloadVersions");
  _download.Stop();
  _download = StartRoutine(DownloadVersionsCoroutine());
}

Routine DownLoadProc::DownloadVersionsCoroutine() {
  const std::string url = AssetBundleURL() + "/versions.txt";
  Print("DownLoad Version URL ==> " + url);
  // Without a network this waits one frame and then sends the request all the same; its error
  // takes the usual way to the retry.
  if (!Device::isInternetReachable) co_await EndOfFrame();

  HttpRequest request = HttpRequest::Get(url);
  if (_disableHTTPServerCache) {
    request.SetRequestHeader("Cache-Control", "no-cache, no-store, must-revalidate");
    request.SetRequestHeader("Pragma", "no-cache");
    request.SetRequestHeader("Expires", "0");
  }
  request.Send();
  // Always a whole frame, so that a quick server and a slow one give the same run.
  do {
    co_await NextFrame();
  } while (!request.IsDone());

  // `CompareVersions` is inside the block too, so a runtime error from a listener of
  // `onDownloadVersionComplete` also leads to the retry.
  try {
    CompareVersions(ReadPatchList(request));
  } catch (const std::runtime_error& error) {
    Startup::PrintError(Format("[DownLoadProc] DownloadVersions - Error : {0}", error.what()));
    RetryDownload();
  }
}

void DownLoadProc::CompareVersions(const std::vector<VersionData>& bundles) {
  Print("[DownLoadProc] CompareVersions");
  Print(bundles.empty() ? "[DownLoadProc] No Patch File Down" : "[DownLoadProc] MakePatchList");
  _nowPatchList.clear();
  _totalSize = 0;
  _curDownSize = 0;
  for (const VersionData& bundle : bundles) {
    // The file's own digest decides, not the listed version or crc, so a damaged bundle is fetched
    // again even if its version is unchanged.
    if (bundle.Matches(LocalFile(bundle.bundleName))) continue;
    _nowPatchList.push_back(bundle);
    _totalSize += bundle.filesize;
  }
  // The callback takes an int, so the sum is capped: 3 GiB is reported as 2147483647.
  onDownloadVersionComplete(!_nowPatchList.empty(), false,
                            static_cast<int>(std::min<int64_t>(_totalSize, std::numeric_limits<int>::max())));
}

void DownLoadProc::DownloadGameFile() {
  _download.Stop();
  // Counted before the routine starts, as that empties the list while it works.
  _totalDownFileCount = static_cast<int>(_nowPatchList.size());
  _curDownFileCount = 0;
  _download = StartRoutine(DownloadPatchFiles());
}

Routine DownLoadProc::DownloadPatchFiles() {
  // Works from the back of the list, and removes a bundle only after it has been put in place.
  for (; !_nowPatchList.empty(); _nowPatchList.pop_back()) {
    const VersionData bundle = _nowPatchList.back();
    const std::string url = AssetBundleURL() + "/" + bundle.bundleName;
    Print("[DownLoadProc] DownloadPatchFiles : " + bundle.bundleName);
    Print("[DownLoadProc] DownloadPatchFiles : " + url);

    BundleDownload download(url, bundle);
    auto state = BundleDownload::State::Running;
    // Never looked at in the frame that sent it, so that a quick server and a slow one give the same run.
    const int64_t sent = Time::FrameCount();
    while (state == BundleDownload::State::Running) {
      OnDownloadProgressChanged(download.DownloadedBytes());
      co_await EndOfFrame();
      if (Time::FrameCount() != sent) state = download.Advance(Time::Delta());
    }
    if (state == BundleDownload::State::Failed) {
      Startup::PrintError("[DownLoadProc] DownloadPatchFiles Error : " + download.Error());
      // Leaves before the completion step, so the temporary list does not become versions.txt
      // while a bundle is lacking.
      RetryDownload();
      co_return;
    }
    Print(bundle.bundleName + " : Download Success");
    ++_curDownFileCount;
    // Adds the listed size, from which the progress of the next bundle counts on.
    _curDownSize += bundle.filesize;
  }
  OnCompleteDownloadPatchFiles();
}

void DownLoadProc::OnDownloadProgressChanged(uint64_t bytesOfCurrentBundle) {
  const auto done = static_cast<float>(_curDownSize + bytesOfCurrentBundle);
  const auto total = static_cast<float>(_totalSize);
  // With 30 MiB finished, 5 MiB of the current bundle and 50 MiB in all, this gives 35 of 50, or
  // 70 percent.
  const float percent = Math::InverseLerp(0, total, done) * kFullBar;
  progressBar->SetValue(percent);
  progressText->SetText(Format("{0}%", Math::ToInt(percent)));
  bytesText->SetText(Format(Qv::QvLocaleTable::GetLocalstring("Game_Patch_Download_Progress"), done / kBytesPerMebibyte,
                            total / kBytesPerMebibyte));
  onDownloadGameFileProgressChanged(percent, bytesText->GetText());
}

void DownLoadProc::OnCompleteDownloadPatchFiles() {
  Print("[DownLoadProc] CompletePatch");
  // Set outright, because the last progress report came before the last bundle was finished and
  // may have stopped short of 100.
  progressBar->SetValue(kFullBar);
  bytesText->SetText(Format("Download Succcess {0} / {1}", _curDownFileCount, _totalDownFileCount));
  ReplaceVersionFile();
  FileDownloadAccept = true;
  // Comes last, so that listeners find the list renamed and `FileDownloadAccept` set.
  onDownloadGameFileComplete(true);
}

void DownLoadProc::ReplaceVersionFile() {
  Print("replaceversionfile");
  // Replaces an earlier versions.txt in a single step, with no need to delete it first.
  std::filesystem::rename(LocalFile("tmpVersions.txt"), LocalFile("versions.txt"));
}
