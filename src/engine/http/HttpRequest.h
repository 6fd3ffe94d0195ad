#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One HTTP transfer. It never blocks: start it with Send, then ask IsDone once a frame.
/// Destroying a running transfer aborts it. Main thread only.
class HttpRequest {
 public:
  static HttpRequest Get(std::string url);
  /// Writes the reply's body to `file`, which is removed again when the transfer fails or is aborted.
  static HttpRequest GetToFile(std::string url, std::filesystem::path file);
  static HttpRequest Post(std::string url, std::vector<uint8_t> body);

  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  void SetRequestHeader(std::string_view name, std::string_view value);
  void Send();
  void Abort();

  /// Moves every running transfer along and tells whether this one has ended, well or badly.
  bool IsDone();
  /// No complete answer came: no route, a refused or dropped connection, a time-out, an abort.
  bool IsConnectionError() const;
  /// The server answered with a status of 400 or above.
  bool IsHttpError() const;
  int Status() const;
  /// Empty after a good transfer; otherwise the connection's fault or the status line.
  const std::string& Error() const;

  uint64_t DownloadedBytes() const;
  /// 0 to 1; 0 while the size is unknown.
  float DownloadProgress() const;
  /// Empty after a connection error and for a transfer to a file.
  const std::vector<uint8_t>& Body() const;
  std::string Text() const;
  /// Names are matched without regard to case.
  std::optional<std::string> ResponseHeader(std::string_view name) const;

  /// Moves every running transfer along and tells whether one is still running.
  static bool AnyInFlight();
  /// Sleeps until a running transfer can go on, at most for `limit`.
  static void WaitForActivity(std::chrono::milliseconds limit);

 private:
  struct Transfer;
  explicit HttpRequest(std::string url);

  std::unique_ptr<Transfer> _transfer;
};
