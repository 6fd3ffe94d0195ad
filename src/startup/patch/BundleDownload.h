#pragma once

#include <optional>
#include <string>

#include "base/Fields.h"
#include "engine/http/HttpRequest.h"

/// One entry of the patch list.
struct VersionData {
  std::string bundleName;
  uint32_t version = 0;
  uint32_t crc = 0;
  std::string sha1;
  std::string checkSum;
  int filesize = 0;

  /// Whether the name can be a file of the save folder and nothing else.
  bool HasSafeName() const {
    return !bundleName.empty() && bundleName.find_first_of(std::string_view("/\\.\0", 4)) == std::string::npos;
  }
  bool Matches(const std::string& file) const;
  void Describe(Fields& f) { FIELDS(f, bundleName, version, crc, sha1, checkSum, filesize); }
};

/// Fetches one bundle into the save folder. While a large one is slow to start, a second request races the first, and
/// whichever gets ahead carries on.
class BundleDownload {
 public:
  enum class State { Running, Done, Failed };

  /// How far a request has come.
  struct Pace {
    uint64_t bytes = 0;
    float seconds = 0;
  };
  enum class Verdict { Keep, TooSlow, Overtook, Expired };
  /// What becomes of the second request. `atItsMark` is true once, when it has run for `FIRST_TIME_LIMIT`.
  static Verdict Judge(Pace main, Pace second, bool atItsMark);

  static constexpr float FIRST_TIME_LIMIT = 3;
  static constexpr float FILESIZE_LIMIT = 0.8f;
  static constexpr int MAX_SUBTHREAD_COUNT = 10;

  BundleDownload(std::string url, VersionData bundle);

  /// Call it once a frame until it is no longer running. Only a file with the listed digest is put in place.
  State Advance(float frameSeconds);
  uint64_t DownloadedBytes() const { return _main.m_webRequest.DownloadedBytes(); }
  const std::string& Error() const { return _error; }

 private:
  struct DownloadThread {
    HttpRequest m_webRequest;
    std::string m_path;
    float m_downloadTime = 0;
    bool m_isOver3sec = false;
  };

  DownloadThread Start(const std::string& suffix) const;
  DownloadThread StartAfresh() const;
  bool HasStalled(float frameSeconds);
  void RaceSecondRequest(float frameSeconds);
  void CancelThread();
  State Finish();
  State Fail(std::string error);

  std::string _url;
  VersionData _bundle;
  std::string _target;
  DownloadThread _main;
  std::optional<DownloadThread> _second;
  int _secondCount = 0;
  uint64_t _lastBytes = 0;
  float _stallSeconds = 0;
  std::string _error;
};
