/*
 * Gives every request its transaction id and its common keys, makes the operation that carries it,
 * and keeps the catalogue from which a request can be made by its class name.
 */
#include "net/IServerRequest.h"

#include "base/Crypto.h"
#include "net/IServerOperation.h"

IServerRequest::IServerRequest(const Ptr<ServerData_UserFull>& /*snapshot*/) : tr(Crypto::NewGuid()) {}

void IServerRequest::Describe(Fields& f) {
  FIELDS(f, method, tr);
  OPTIONAL_FIELDS(f, loginToken, channelId);
  // The path word is computed, not stored, so a local copy is listed, and what a read puts into it
  // is dropped.
  std::string pathWord(API());
  f.Add("API", pathWord);
}

Ptr<IServerOperation> IServerRequest::CreateRequestOperation() {
  const Ptr<IServerOperation> operation = NewOperation();
  operation->ReduceSnapshot();
  return operation;
}

eServerResult::e IServerRequest::CheckAvailability() { return CreateRequestOperation()->CheckLocally(); }

ServerRequest_UpdateProfile::ServerRequest_UpdateProfile(const Ptr<ServerData_UserFull>& snapshot)
    : IServerRequest(snapshot), userData(snapshot) {}

void ServerRequest_UpdateProfile::Describe(Fields& f) {
  IServerRequest::Describe(f);
  FIELDS(f, userData, preValidated);
}

namespace ServerCalls {
namespace {

// Entries are added while the statics of other source files are initialised, in no fixed order, so
// the map is built on first use.
std::map<std::string, Factory, std::less<>>& Catalogue() {
  static std::map<std::string, Factory, std::less<>> catalogue;
  return catalogue;
}

}  // namespace

const std::map<std::string, Factory, std::less<>>& All() { return Catalogue(); }

Ptr<IServerRequest> Create(std::string_view method) {
  const auto found = All().find(method);
  return found == All().end() ? nullptr : found->second();
}

// A name that is already entered keeps its first factory, and the result is false.
bool Register(const char* method, Factory factory) { return Catalogue().emplace(method, factory).second; }

}  // namespace ServerCalls
