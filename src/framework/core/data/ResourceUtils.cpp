/*
 * Loads templates, raw bytes, text, JSON and XML from the game's resources, and bytes or JSON over
 * HTTP. The resource loaders for JSON and XML fetch bytes through LoadBytes and hand them to the
 * matching converter, which throws on malformed content. Downloads go through a cache keyed by
 * address that lasts as long as the program.
 */
#include "framework/core/data/ResourceUtils.h"

#include <map>
#include <pugixml.hpp>

#include "base/Format.h"
#include "engine/assets/Resources.h"
#include "engine/http/HttpRequest.h"
#include "engine/templates/Templates.h"
#include "framework/core/GameHooks.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv::ResourceUtils {
namespace {

/// Bodies as they arrived, so that each caller chooses whether to decrypt.
std::map<std::string, Bytes, std::less<>> _loadedHttpCaches;

// Warns whether or not the bundles are ready, whereas LoadBytes itself keeps quiet until they are.
std::optional<Bytes> LoadOrWarn(std::string_view address) {
  auto bytes = LoadBytes(address);
  if (!bytes) QvDebug::PrintLog(eMessageType::Warning, Format("[QvUtils] {0} is not exist!", address));
  return bytes;
}

// Blocks the caller until the request is done, so a slow server holds up the calling thread.
Bytes Download(std::string_view address) {
  HttpRequest request = HttpRequest::Get(std::string(address));
  request.Send();
  while (!request.IsDone()) HttpRequest::WaitForActivity(std::chrono::milliseconds(100));
  if (!request.Error().empty()) throw DataError(Format("cannot download {0}: {1}", address, request.Error()));
  return request.Body();
}

}  // namespace

bool Detail::AreBundlesReady() { return GameHooks::Get().AreAssetBundlesReady(); }

void Detail::WarnNotLoaded(std::string_view address) {
  QvDebug::PrintLog(eMessageType::Warning, Format("#로그 [ResourceUtils] Load failed : {0}", address));
}

Ref<SceneObject> Load(std::string_view address) {
  // Asked before the load even though the answer matters only on failure, because the question
  // itself may mount the bundles that the load then reads.
  const bool warn = Detail::AreBundlesReady();
  const Ref<SceneObject> root = Templates::Load(address);
  if (!root && warn) {
    QvDebug::PrintLog(eMessageType::Warning, Format("#로그 [ResourceUtils] Object Load failed : {0}", address));
  }
  return root;
}

std::optional<Bytes> LoadBytes(std::string_view address) {
  const bool warn = Detail::AreBundlesReady();
  auto bytes = Resources::Read(address);
  if (!bytes && warn) Detail::WarnNotLoaded(address);
  return bytes;
}

std::vector<TextAsset> LoadAll(std::string_view address) {
  std::vector<TextAsset> assets;
  for (const std::string& found : Resources::List(address)) {
    // An address without a slash is kept whole, since rfind then gives npos and adding 1 wraps to
    // 0. A resource that cannot be read stays in the list with empty text.
    assets.push_back({found.substr(found.rfind('/') + 1), Resources::ReadText(found).value_or("")});
  }
  return assets;
}

std::optional<Json> LoadJsonFromResource(std::string_view address) {
  const auto container = LoadOrWarn(address);
  if (!container) return std::nullopt;
  return ConvertToJson(*container);
}

Json ConvertToJson(ByteView container) { return Json::Parse(AsText(CryptUtils::DecryptBytesToBytes(container))); }

Json LoadSettings(std::string_view address) {
  const auto text = Resources::ReadText(address, ".json");
  if (!text) throw DataError(Format("the resource {0} is missing; has the content been packed?", address));
  return Json::Parse(*text);
}

std::shared_ptr<pugi::xml_document> LoadXMLFromResource(std::string_view address) {
  const auto text = LoadOrWarn(address);
  return text ? ConvertToXML(AsText(*text)) : nullptr;
}

std::shared_ptr<pugi::xml_document> ConvertToXML(std::string_view text) {
  auto document = std::make_shared<pugi::xml_document>();
  // The parser works on its own copy of the buffer, so the text need not outlive this call. Text
  // without a root element counts as a failure.
  const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
  if (!result) throw DataError(result.description());
  return document;
}

Bytes LoadByteFromHTTP(std::string_view address, bool decrypt, bool refresh) {
  // The end iterator stands for "not cached", so a refresh takes the same path as an address seen
  // for the first time.
  const auto cached = refresh ? _loadedHttpCaches.end() : _loadedHttpCaches.find(address);
  Bytes body = cached != _loadedHttpCaches.end() ? cached->second : Download(address);
  // Decryption comes before the cache is updated: if it throws, a newly downloaded body is not
  // kept and an earlier entry stays. The body is moved away on the next line, so the result has to
  // be made first.
  Bytes result = decrypt ? CryptUtils::DecryptBytesToBytes(body) : body;
  _loadedHttpCaches.insert_or_assign(std::string(address), std::move(body));
  return result;
}

Json LoadJsonFromHTTP(std::string_view address, bool decrypt, bool refresh) {
  return Json::Parse(AsText(LoadByteFromHTTP(address, decrypt, refresh)));
}

}  // namespace Qv::ResourceUtils
