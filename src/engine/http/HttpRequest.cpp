/*
 * Runs HTTP transfers on libcurl's multi interface with no thread of its own, so they advance only
 * while the caller polls. Send sets up an easy handle and adds it to the one shared multi handle;
 * Pump then drives every running transfer, feeds OnHeader and OnBody, and passes those that ended
 * to Finish, which settles status, error and body. IsDone and AnyInFlight pump, while
 * WaitForActivity only waits, so a waiting loop needs both. Nothing here locks the shared handle,
 * so keep all requests on one thread.
 */
#include "engine/http/HttpRequest.h"

#include <curl/curl.h>

#include <fstream>

namespace {

constexpr long ConnectTimeoutSeconds = 15;
constexpr long StallTimeoutSeconds = 30;
constexpr long MaxRedirects = 5;
constexpr size_t MaxBodyInMemory = 64 << 20;
constexpr int FirstErrorStatus = 400;

/// All transfers share one multi handle, and with it their open connections.
CURLM* Transfers() {
  // The comma makes the global setup run before the handle is made, once, on first use.
  static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return multi;
}

bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

// Stays at one heap address while its HttpRequest is moved, since libcurl holds raw pointers to it
// and to its upload bytes.
struct HttpRequest::Transfer {
  enum class State { Unsent, Running, Done };

  ~Transfer() {
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlive the handle that uses it.
    Abort();
    curl_easy_cleanup(easy);
    curl_slist_free_all(requestHeaders);
  }

  void Abort() {
    if (state == State::Running) Finish(CURLE_ABORTED_BY_CALLBACK);
  }

  // Leaves the easy handle alive, so that response headers can still be read afterwards.
  void Finish(CURLcode outcome) {
    curl_multi_remove_handle(Transfers(), easy);
    state = State::Done;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (file.is_open()) {
      // Closing flushes the last buffered bytes, so a full disk may show only here and turns a
      // success into a write error.
      file.close();
      if (!file && outcome == CURLE_OK) outcome = CURLE_WRITE_ERROR;
    }

    connectionError = outcome != CURLE_OK;
    if (connectionError) {
      error = curl_easy_strerror(outcome);
      body.clear();
    } else if (status >= FirstErrorStatus) {
      error = statusLine;
    }
    // Also covers HTTP errors, so the page sent with a 404 is not left behind as the download.
    if (!error.empty() && !filePath.empty()) {
      std::error_code ignored;
      std::filesystem::remove(filePath, ignored);
    }
  }

  // The byte count is the third argument, as libcurl always passes 1 for the second. Returning 0
  // for a chunk that has bytes makes libcurl fail the transfer with a write error.
  static size_t OnBody(char* data, size_t, size_t size, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    self.downloaded += size;
    if (!self.filePath.empty()) return self.file.write(data, static_cast<std::streamsize>(size)) ? size : 0;
    if (self.downloaded > MaxBodyInMemory) return 0;
    self.body.insert(self.body.end(), data, data + size);
    return size;
  }

  static size_t OnHeader(char* data, size_t, size_t size, void* user) {
    const std::string_view line(data, size);
    // Each response in a redirect chain overwrites the line: a 302 followed by a 200 leaves that
    // of the 200.
    if (line.starts_with("HTTP/"))
      static_cast<Transfer*>(user)->statusLine = line.substr(0, line.find_first_of("\r\n"));
    return size;
  }

  /// Returns the number of transfers still running.
  static int Pump() {
    int running = 0;
    curl_multi_perform(Transfers(), &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(Transfers(), &queued)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Finish gets the result by value because removing the handle invalidates the message.
      transfer->Finish(message->data.result);
    }
    return running;
  }

  std::string url;
  // Set but empty still means a POST; unset means a GET.
  std::optional<std::vector<uint8_t>> upload;
  std::filesystem::path filePath;
  curl_slist* requestHeaders = nullptr;

  CURL* easy = nullptr;
  State state = State::Unsent;
  std::ofstream file;
  std::vector<uint8_t> body;
  uint64_t downloaded = 0;
  long status = 0;
  std::string statusLine;
  std::string error;
  bool connectionError = false;
};

HttpRequest::HttpRequest(std::string url) : _transfer(std::make_unique<Transfer>()) { _transfer->url = std::move(url); }

// Defaulted here, where Transfer is complete, as its deletion requires. A moved-from request has
// no transfer and may only be assigned to or destroyed.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(std::string url) { return HttpRequest(std::move(url)); }

HttpRequest HttpRequest::GetToFile(std::string url, std::filesystem::path file) {
  HttpRequest request(std::move(url));
  request._transfer->filePath = std::move(file);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::vector<uint8_t> body) {
  HttpRequest request(std::move(url));
  request._transfer->upload = std::move(body);
  request.SetRequestHeader("Content-Type", "application/octet-stream");
  request.SetRequestHeader("Expect", "");  // spares large bodies a round trip
  return request;
}

void HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  const std::string line = std::string(name) + ": " + std::string(value);
  _transfer->requestHeaders = curl_slist_append(_transfer->requestHeaders, line.c_str());
}

void HttpRequest::Send() {
  Transfer& transfer = *_transfer;
  if (transfer.state != Transfer::State::Unsent) return;

  CURLM* multi = Transfers();
  CURL* easy = transfer.easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.requestHeaders);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
  // Gives up after 30 seconds below one byte a second; there is no limit on the total time.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (IsLoopback(transfer.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");

  if (transfer.upload) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.upload->size()));
    const void* bytes = transfer.upload->data();
    // libcurl doesn't copy these bytes, and a null pointer would make it ask a read callback for
    // them instead.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes ? bytes : "");
  } else {
    // Only downloads follow redirects. A POST answered with 302 ends with that status, which is
    // below 400 and so no error.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  }
  if (!transfer.filePath.empty()) transfer.file.open(transfer.filePath, std::ios::binary | std::ios::trunc);

  // Set before pumping, since Pump may already finish the transfer and its Done must not be
  // overwritten.
  transfer.state = Transfer::State::Running;
  curl_multi_add_handle(multi, easy);
  Transfer::Pump();
}

void HttpRequest::Abort() { _transfer->Abort(); }

bool HttpRequest::IsDone() {
  if (_transfer->state == Transfer::State::Running) Transfer::Pump();
  return _transfer->state == Transfer::State::Done;
}

bool HttpRequest::IsConnectionError() const { return _transfer->connectionError; }

// A 404 whose body broke off counts as a connection error only.
bool HttpRequest::IsHttpError() const { return !IsConnectionError() && Status() >= FirstErrorStatus; }

int HttpRequest::Status() const { return static_cast<int>(_transfer->status); }

const std::string& HttpRequest::Error() const { return _transfer->error; }

uint64_t HttpRequest::DownloadedBytes() const { return _transfer->downloaded; }

float HttpRequest::DownloadProgress() const {
  if (_transfer->state != Transfer::State::Running) return _transfer->state == Transfer::State::Done ? 1.0f : 0.0f;
  curl_off_t size = 0;
  curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // An unknown length is reported as -1 and gives 0; 25 of 100 bytes give 0.25.
  return size > 0 ? static_cast<float>(_transfer->downloaded) / static_cast<float>(size) : 0.0f;
}

const std::vector<uint8_t>& HttpRequest::Body() const { return _transfer->body; }

std::string HttpRequest::Text() const { return {Body().begin(), Body().end()}; }

std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
  curl_header* header = nullptr;
  if (!_transfer->easy ||
      curl_easy_header(_transfer->easy, std::string(name).c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
    return std::nullopt;
  return header->value;
}

bool HttpRequest::AnyInFlight() { return Transfer::Pump() > 0; }

void HttpRequest::WaitForActivity(std::chrono::milliseconds limit) {
  // Returns early on socket activity, and at once if there is nothing to wait on.
  curl_multi_wait(Transfers(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}
