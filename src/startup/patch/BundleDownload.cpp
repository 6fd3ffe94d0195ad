/*
 * Downloads one bundle into a side file, checks its SHA-1 and renames it into place. The
 * constructor clears old files and sends the main request; `Advance` then takes one step a frame
 * until `Finish` or `Fail` ends it. For a large bundle `RaceSecondRequest` runs a second request
 * beside the main one, and `Judge` decides whether that one stays, goes or takes over. Progress
 * and stalling are measured on `_main` alone.
 */
#include "startup/patch/BundleDownload.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "framework/core/data/FileUtils.h"
#include "startup/StartupDialogs.h"
#include "startup/patch/AssetBundleManager.h"

using Startup::Print;

namespace {

// Serves twice: as the size from which a bundle gets a second request, and as the progress at
// which the race ends.
constexpr int64_t kLargeBundleBytes = 10 << 20;
constexpr float kSecondRequestLifetime = 10;
constexpr float kStallLimit = 60;

}  // namespace

bool VersionData::Matches(const std::string& file) const {
  // A missing file counts as a mismatch, which is how a new bundle comes to be downloaded.
  const std::optional<Bytes> bytes = Files::Read(file);
  return bytes && vuvIva::HashUtil::SHA1(*bytes) == sha1;
}

// `StartAfresh` reads `_url` and `_target`, so `_main` must stay declared after them.
BundleDownload::BundleDownload(std::string url, VersionData bundle)
    : _url(std::move(url)),
      _bundle(std::move(bundle)),
      _target(vuvIva::FilePath::localAssetPath() + _bundle.bundleName),
      _main(StartAfresh()) {}

BundleDownload::DownloadThread BundleDownload::StartAfresh() const {
  Qv::FileUtils::DeleteFile(_target);
  for (int i = 1; i <= MAX_SUBTHREAD_COUNT; ++i) Qv::FileUtils::DeleteFile(Format("{0}_sub{1}", _target, i));
  Print("DownLoad bundleName start");
  return Start("_main");
}

BundleDownload::DownloadThread BundleDownload::Start(const std::string& suffix) const {
  DownloadThread thread{HttpRequest::GetToFile(_url, _target + suffix), _target + suffix};
  thread.m_webRequest.Send();
  return thread;
}

BundleDownload::State BundleDownload::Advance(float frameSeconds) {
  // Checked before stalling, so that a finished request is not failed for bringing no more bytes.
  if (_main.m_webRequest.IsDone()) return Finish();
  if (HasStalled(frameSeconds)) return Fail("the download has stalled");
  _main.m_downloadTime += frameSeconds;
  if (_bundle.filesize >= kLargeBundleBytes) RaceSecondRequest(frameSeconds);
  return State::Running;
}

bool BundleDownload::HasStalled(float frameSeconds) {
  // New bytes set the count back to zero. With frames of one second and no progress, a count of 60
  // still passes and 61 fails.
  _stallSeconds = std::exchange(_lastBytes, DownloadedBytes()) == DownloadedBytes() ? _stallSeconds + frameSeconds : 0;
  return _stallSeconds > kStallLimit;
}

BundleDownload::Verdict BundleDownload::Judge(Pace main, Pace second, bool atItsMark) {
  // With 1000 bytes in the main request, a second one at its mark needs at least 800. With 700 it
  // is too slow; with 900 it stays until it passes 1000 or outlives its ten seconds.
  if (atItsMark && FILESIZE_LIMIT * static_cast<float>(main.bytes) > static_cast<float>(second.bytes))
    return Verdict::TooSlow;
  if (second.bytes > main.bytes) return Verdict::Overtook;
  return second.seconds > kSecondRequestLifetime ? Verdict::Expired : Verdict::Keep;
}

void BundleDownload::RaceSecondRequest(float frameSeconds) {
  // Once this much has come, starting over could not catch up.
  if (DownloadedBytes() >= kLargeBundleBytes) return CancelThread();
  if (!_second) {
    if (_secondCount == MAX_SUBTHREAD_COUNT) return;
    _second = Start(Format("_sub{0}", ++_secondCount));
  }
  _second->m_downloadTime += frameSeconds;
  // The last one has no successor, so it is not judged at its mark.
  const bool atItsMark = _second->m_downloadTime >= FIRST_TIME_LIMIT && _secondCount < MAX_SUBTHREAD_COUNT &&
                         !std::exchange(_second->m_isOver3sec, true);
  // An error page is no progress.
  const uint64_t secondBytes = _second->m_webRequest.Error().empty() ? _second->m_webRequest.DownloadedBytes() : 0;

  switch (Judge({DownloadedBytes(), _main.m_downloadTime}, {secondBytes, _second->m_downloadTime}, atItsMark)) {
    case Verdict::Keep: return;
    case Verdict::Overtook:
      // After the swap `_second` holds the overtaken request, so the `CancelThread` below aborts
      // that one and deletes its file.
      std::swap(_main, *_second);
      Print("#로그 [DownLoadProc] Sub -> Main 변경 완료");
      break;
    case Verdict::Expired: Print("#로그 [DownLoadProc] Sub 생성 후 10초 경과 . 새로운 Sub 변경 필요"); break;
    case Verdict::TooSlow: break;
  }
  // With the slot empty, the next frame starts another request under the next suffix, up to
  // `MAX_SUBTHREAD_COUNT`.
  CancelThread();
}

void BundleDownload::CancelThread() {
  if (!_second) return;
  Log::Info("스레드 취소");
  _second->m_webRequest.Abort();
  Qv::FileUtils::DeleteFile(_second->m_path);
  _second.reset();
}

BundleDownload::State BundleDownload::Finish() {
  Print("DownLoad bundleName done");
  if (!_main.m_webRequest.Error().empty()) return Fail(_main.m_webRequest.Error());
  // The digest is checked on the side file, so a damaged download never gets the bundle's real
  // name.
  if (!_bundle.Matches(_main.m_path)) return Fail(_bundle.bundleName + " does not have the listed SHA-1");
  CancelThread();
  std::error_code error;
  std::filesystem::rename(_main.m_path, _target, error);
  if (error) return Fail(error.message());
  Print("DownLoad bundleName FileSave done");
  Print(Format("AssetBundleManager.instance.loadFromFile {0}", _target));
  return State::Done;
}

BundleDownload::State BundleDownload::Fail(std::string error) {
  Print("DownLoad bundleName done with error");
  _error = std::move(error);
  CancelThread();
  _main.m_webRequest.Abort();
  Qv::FileUtils::DeleteFile(_main.m_path);
  return State::Failed;
}
