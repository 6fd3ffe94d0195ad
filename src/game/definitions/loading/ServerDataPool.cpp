/*
 * Fetches files over HTTP and keeps their bytes in memory by address. LoadData answers from that
 * cache unless an update is forced, decrypts when asked to, and turns a standard exception into an
 * empty result and two log lines.
 */
#include "game/definitions/loading/ServerDataPool.h"

#include "base/Format.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"

namespace {

// The number goes into the log: an answer from the cache logs 0, a first download 1 and then 2. A
// 1 with no 2 after it means that the call failed once the bytes had arrived.
enum Step { kCached, kDownloaded, kReady };

void Trace(Step step, const std::string& address, const Bytes& data) {
  // Logs the number of bytes, not the contents.
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, Format("\n LoadData ({0}) \n szFileAddr={1}\n szData:string ={2}",
                                                       int{step}, address, data.size()));
}

}  // namespace

std::optional<Bytes> ServerDataPool::LoadData(const std::string& szFileAddr, bool bUseEncrypt, bool bForceUpdate) {
  const auto open = [bUseEncrypt](const Bytes& data) {
    return bUseEncrypt ? Qv::CryptUtils::DecryptBytesToBytes(data) : data;
  };
  try {
    if (const auto cached = _cachedDatas.find(szFileAddr); cached != _cachedDatas.end()) {
      Trace(kCached, szFileAddr, cached->second);
      if (!bForceUpdate) return open(cached->second);
    }
    const Bytes downloaded = DoLoadData_Internal(szFileAddr, bForceUpdate);
    Trace(kDownloaded, szFileAddr, downloaded);
    // Kept as downloaded, before any decryption, so that one entry can serve calls with and
    // without bUseEncrypt.
    _cachedDatas.try_emplace(szFileAddr, downloaded);

    Bytes data = open(downloaded);
    Trace(kReady, szFileAddr, data);
    return data;
  } catch (const std::exception& error) {
    const std::string line = Format("\n [LoadData]\n  szFileAddr={0}\n {1}", szFileAddr, error.what());
    Qv::QvDebug::PrintLog(Qv::eMessageType::Good, line);
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, line);
    return std::nullopt;
  }
}

Bytes ServerDataPool::DoLoadData_Internal(const std::string& szFileAddr, bool bForceUpdate) {
  return Qv::ResourceUtils::LoadByteFromHTTP(szFileAddr, false, bForceUpdate);
}

std::string ServerDataPool::GetS3URL() {
  return Qv::ResourceUtils::LoadSettings("Settings/DataFiles")["developmentURL"].AsString();
}
