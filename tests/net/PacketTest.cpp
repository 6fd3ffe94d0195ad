/*
 * Checks what travels between game and server: the encrypted body, the JSON of every request and
 * reply, the player snapshot that a call sends along, and the handling of result codes. The packet
 * tests go through the registry of all calls, so a new call is covered as soon as it is
 * registered. They walk packets by their type descriptions: Fill writes a value into every field,
 * and CollectRecords gathers the addresses of the records that are pointed to. Comparing those
 * addresses shows what a snapshot shares with the player.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Crypto.h"
#include "base/JsonMapping.h"
#include "net/PacketCodec.h"
#include "net/calls/AccountCalls.h"
#include "server/core/Handler.h"
#include "support/game/GameData.h"

namespace {

// Made with "openssl dgst -sha256" over the mixed buffer, and "openssl enc -aes-128-cbc" over gzip's deflate stream.
constexpr const char* kTransaction = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kText = R"({"result":{"code":200000}})";
constexpr const char* kDigest = "113064f3457e042839c56c40f573f2063a3ddb61e1c211af77207967b678515f";
constexpr const char* kBody = "1e8d4f737ed7682ff59792b4f0961290fde86bc246c52fba80c8964dba7de469";
// It differs from the body above only in its second half, the last cipher block, where the padding
// sits. Decode has to accept both.
constexpr const char* kBodyPaddedWithZeros = "1e8d4f737ed7682ff59792b4f096129038cbec769284d13727f603f8668b17d3";

TEST(PacketCodec, AgreesWithOpenSsl) {
  EXPECT_EQ(Crypto::ToHex(PacketCodec::GenerateCustomHash("abc", kTransaction)), kDigest);
  const PacketCodec codec("abc", kTransaction);
  EXPECT_EQ(Crypto::ToHex(codec.Encode(kText)), kBody);
  EXPECT_EQ(codec.Decode(*Crypto::FromHex(kBody)), kText);
  EXPECT_EQ(codec.Decode(*Crypto::FromHex(kBodyPaddedWithZeros)), kText);
}

TEST(PacketCodec, RefusesDamagedAndOversizedBodies) {
  const PacketCodec codec("abc", kTransaction);
  const Bytes body = *Crypto::FromHex(kBody);
  // Twenty bytes are not a whole number of 16-byte cipher blocks. Sixteen are, so there the fault
  // shows only in the compressed text, which ends too early.
  EXPECT_THROW(codec.Decode(ByteView(body).first(20)), DataError);
  EXPECT_THROW(codec.Decode(ByteView(body).first(16)), DataError);
  EXPECT_THROW(PacketCodec("abd", kTransaction).Decode(body), DataError);
  // A run of spaces packs very small, so the size of the body gives nothing away. The limit has to
  // be applied to the text as it is unpacked.
  EXPECT_THROW(codec.Decode(codec.Encode(std::string(PacketCodec::kMaxTextSize + 1, ' '))), DataError);
  EXPECT_THROW(PacketCodec("", kTransaction), DataError);
}

/// Gives every field, at any depth, a value that differs from its default and from its neighbours'.
void Fill(void* value, const ValueType& type, int& counter) {
  using Kind = ValueType::Kind;
  // The counter also rises for records, lists and pointers, and it is shared through the whole
  // walk, so that neighbouring fields see different numbers.
  ++counter;
  switch (type.kind) {
    // The bool is flipped rather than set, so filling the same packet twice would bring back its
    // defaults.
    case Kind::Bool: *static_cast<bool*>(value) ^= true; return;
    // The result lies between 2 and 251, which fits an unsigned byte and avoids 0, 1 and -1.
    case Kind::Integer: type.setInteger(value, 2 + counter % 250); return;
    case Kind::Real: return type.setReal(value, counter + 0.1);
    // The text mixes Korean letters, a space and a quote, so that it has to be both encoded and
    // escaped correctly.
    case Kind::String: *static_cast<std::string*>(value) = "글 \"" + std::to_string(counter); return;
    case Kind::Bytes: *static_cast<Bytes*>(value) = {0, 255, static_cast<uint8_t>(counter)}; return;
    case Kind::Enum:
      type.setInteger(value, type.enumInfo().Members()[counter % type.enumInfo().Members().size()].value);
      return;
    case Kind::Record:
      return ForEachField(value, type, [&](const Field& field) { Fill(field.value, *field.type, counter); });
    case Kind::List:
      // A list that can grow gets two entries. One of fixed size has no resize and is filled at
      // the length it has.
      if (type.resize) type.resize(value, 2);
      for (size_t i = 0; i < type.count(value); ++i) Fill(type.at(value, i), *type.element, counter);
      return;
    case Kind::Optional:
    // Pointers are always created and followed, so a record type that led back to itself would
    // never come to an end here.
    case Kind::Pointer: return Fill(type.create(value), *type.element, counter);
    default: FAIL() << "a packet holds a kind of value that does not travel";
  }
}

// Both packets must be of the same class. The first pass sends the defaults, and the second sends
// filled fields, where a field that is written but not read back makes the two texts differ.
void ExpectRoundTrip(IServerPacket& packet, IServerPacket& blank) {
  blank.DeserializePacket(packet.SerializePacket());
  EXPECT_EQ(blank.SerializePacket(), packet.SerializePacket());
  int counter = 0;
  Fill(&packet, kValueType<IServerPacket>, counter);
  blank.DeserializePacket(packet.SerializePacket());
  EXPECT_TRUE(blank.SerializePacket() == packet.SerializePacket());
  // The packet's own text must equal what the general mapping writes, so no class may add to or
  // change its JSON in a way of its own.
  EXPECT_TRUE(packet.SerializePacket() == JsonMapping::Write(&packet, kValueType<IServerPacket>, {}).Dump());
}

class Packets : public testing::Test {
 public:
  Packets() { LoadGameData(); }
};

TEST_F(Packets, EveryRequestAndReplySurvivesARoundTrip) {
  // With an empty registry the loop would pass without checking anything.
  ASSERT_FALSE(ServerCalls::All().empty());
  for (const auto& [method, create] : ServerCalls::All()) {
    SCOPED_TRACE(method);
    const Ptr<IServerRequest> request = create();
    EXPECT_EQ(request->method, method);
    const Ptr<IServerOperation> operation = request->NewOperation();
    // Each call of create makes a fresh request, so the blank one shares nothing with the one that
    // gets filled.
    ExpectRoundTrip(*request, *create());
    ExpectRoundTrip(*operation->MakeResult(), *operation->MakeResult());
  }
}

/// A player with a little of everything, copied once as the player's own snapshot always is.
Ptr<ServerData_UserFull> SomePlayer() {
  const auto user = New<ServerData_UserFull>();
  user->moneyData = New<ServerData_Money>();
  user->foodData = New<ServerData_Food>();
  user->itemData = {New<ServerData_Item>("Mat_Exp_1", 50), New<ServerData_Item>("Common_Silver", 3)};
  const char* const characters[] = {"PC_001_Ivan", "PC_002_Seora", "PC_003_Bram"};
  // The links run both ways: character 10 wears equipment 100 and rune 200, and both name 10 as
  // their owner. The next two follow the same pattern, and the squad below lists all three, so
  // these numbers must change together.
  for (int i = 0; i < 3; ++i) {
    const auto character = ServerData_Actor::Create(characters[i], 5, 0);
    character->uniqueID = 10 + i;
    character->equipment[0] = 100 + i;
    character->rune[0] = 200 + i;
    user->AddActorData(character);
    const auto piece = user->itemDataEquip.emplace_back(New<ServerData_Item_Equip>());
    piece->uniqueID = 100 + i;
    piece->tId = "Equip_Weapon_R";
    piece->ownerUniqueID = 10 + i;
    const auto rune = user->itemDataRune.emplace_back(New<ServerData_Item_Rune>());
    rune->uniqueID = 200 + i;
    rune->tId = "Rune_Might_1";
    rune->ownerUniqueID = 10 + i;
  }
  const auto squad = user->squadData.emplace_back(New<ServerData_Squard>());
  squad->characters = {10, 11, 12};
  return user->Copy();
}

/// Every record that the value holds, at any depth.
void CollectRecords(void* value, const ValueType& type, std::set<const void*>& records) {
  using Kind = ValueType::Kind;
  // Only records reached through a pointer are noted, since only those can be shared. A record
  // held by value is walked for the pointers inside it. Nothing checks for a record already seen,
  // so the data must not contain a cycle.
  switch (type.kind) {
    case Kind::Record:
      return ForEachField(value, type, [&](const Field& f) { CollectRecords(f.value, *f.type, records); });
    case Kind::List:
      for (size_t i = 0; i < type.count(value); ++i) CollectRecords(type.at(value, i), *type.element, records);
      return;
    case Kind::Pointer:
      if (!type.get(value)) return;
      records.insert(type.get(value));
      return CollectRecords(type.get(value), *type.element, records);
    default: return;
  }
}

/// The records, with all that they hold, of the lists that the sent snapshot takes over whole from the player.
std::set<const void*> RecordsOfWholeLists(ServerData_UserFull& sent, ServerData_UserFull& player) {
  std::vector<Field> mine, theirs;
  ForEachField(sent, [&](const Field& f) { mine.push_back(f); });
  ForEachField(player, [&](const Field& f) { theirs.push_back(f); });
  std::set<const void*> records;
  // Both objects have the same type, so the field at one position in the first matches the field
  // at that position in the second.
  for (size_t i = 0; i < mine.size(); ++i) {
    const ValueType& type = *mine[i].type;
    if (type.kind != ValueType::Kind::List || type.element->kind != ValueType::Kind::Pointer) continue;
    const size_t count = type.count(mine[i].value);
    // A list counts as taken over whole only with the same length and the same records in the same
    // order. If a single entry was replaced, none of its records is collected, and any it still
    // shares will fail the caller's check.
    if (count == 0 || count != type.count(theirs[i].value)) continue;
    bool same = true;
    for (size_t j = 0; j < count; ++j)
      same = same && type.element->get(type.at(mine[i].value, j)) == type.element->get(type.at(theirs[i].value, j));
    if (same) CollectRecords(mine[i].value, type, records);
  }
  return records;
}

TEST_F(Packets, ACallCutsItsSnapshotFromThePlayerWithoutTouchingItAndSharesOnlyWholeLists) {
  const Ptr<ServerData_UserFull> player = SomePlayer();
  const std::string before = JsonMapping::ToText(*player);
  std::set<const void*> players;
  // The text and the addresses are taken before the first call. The same player then serves all
  // calls, and the last line of the test shows that none of them changed it.
  CollectRecords(player.Get(), kValueType<ServerData_UserFull>, players);
  for (const auto& [method, create] : ServerCalls::All()) {
    SCOPED_TRACE(method);
    const auto shared = create().As<ServerRequest_UpdateProfile>();
    if (!shared) continue;
    const auto copied = create().As<ServerRequest_UpdateProfile>();
    // One request works on the player itself and the other on a copy. Whatever the call shares or
    // copies, both have to send the same text.
    shared->userData = player;
    copied->userData = player->Copy();
    shared->CreateRequestOperation();
    copied->CreateRequestOperation();
    if (shared->userData == player) continue;  // The call refuses this player.
    // The call must leave out the snapshot for both or for neither. If it does leave it out, there
    // is nothing further to compare.
    ASSERT_TRUE((shared->userData == nullptr) == (copied->userData == nullptr));
    if (!shared->userData) continue;
    ServerData_UserFull& sent = *shared->userData;
    EXPECT_EQ(JsonMapping::ToText(sent), JsonMapping::ToText(*copied->userData));
    const std::set<const void*> whole = RecordsOfWholeLists(sent, *player);
    std::set<const void*> records;
    CollectRecords(shared->userData.Get(), kValueType<ServerData_UserFull>, records);
    // A record that belongs to the player may turn up in the snapshot only as part of a list that
    // was taken over whole.
    EXPECT_TRUE(std::ranges::none_of(
        records, [&](const void* record) { return players.contains(record) && !whole.contains(record); }));
    if (method == "ServerRequest_Purchase_Product") {
      EXPECT_EQ(sent.charData.at(0).Get(), player->charData.at(0).Get()) << "every character, and none copied";
    }
  }
  EXPECT_EQ(JsonMapping::ToText(*player), before);
}

TEST_F(Packets, TheServerHandlesEveryCall) {
  // This only looks up the handler by the call's name and does not run it.
  for (const auto& [method, create] : ServerCalls::All()) EXPECT_TRUE(Server::Handler::Find(method)) << method;
}

TEST_F(Packets, RequestsAreWrittenAsTheServerExpects) {
  const auto login = New<ServerRequest_Login>();
  // The base class and the login request each have a loginToken, so the base's must be named
  // explicitly. The text may hold the key just once, and the value stamped on the base must not be
  // the one that goes out.
  login->IServerRequest::loginToken = "stamped";
  const std::string text = login->SerializePacket();
  EXPECT_EQ(text.find("\"loginToken\""), text.rfind("\"loginToken\""));
  EXPECT_EQ(Json::Parse(text)["loginToken"], Json(""));
  EXPECT_EQ(Json::Parse(text)["API"], Json("getlogin"));
  // A copied request gets a tr of its own instead of repeating the original's.
  EXPECT_NE(login->Copy<ServerRequest_Login>()->tr, login->tr);

  const auto player = New<ServerData_UserFull>();
  player->clanID = 42;
  player->AddActorData(New<ServerData_Actor>());
  Ensure(player->property).SetValue("a", "b");
  const auto change = New<ServerRequest_ChangeProperty>(player);
  // This cuts the snapshot down to what the call needs. The characters are sent as null and the
  // clan as -1 in place of 42, so only the property remains.
  change->CreateRequestOperation();
  const Json sent = Json::Parse(change->SerializePacket());
  // A missing value is written as null, not left out, so the key must be present as well.
  EXPECT_TRUE(sent.Contains("channelId") && sent["channelId"].IsNull());
  EXPECT_TRUE(sent["userData"]["moneyData"].IsNull() && sent["userData"]["charData"].IsNull());
  EXPECT_EQ(sent["userData"]["clanID"], Json(-1));
  EXPECT_EQ(sent["userData"]["property"].Dump(), R"({"properties":[{"key":"a","val":"b"}]})");
}

TEST(ServerResults, KeysAndClasses) {
  // The general text serves code 0 and also 402019, although its neighbour 402018 has a key of its
  // own. Codes 400001, 400005 and 603002 share one key, and all three require a reset. Only 401006
  // requires a shutdown, and it does so without a reset.
  const struct {
    int code;
    const char* key;
    bool reset;
    bool shutdown;
  } cases[] = {
      {0, "Cmn_Pop_Text_Error", false, false},
      {400000, "Bad_Err_Request_JSONFormat", true, false},
      {400001, "Unauth_Loggein_Unknown_Error", true, false},
      {400005, "Unauth_Loggein_Unknown_Error", true, false},
      {401006, "Unauth_Loggein_OtherDevice", false, true},
      {401008, "Unauthorized_SNS_Account_Already_Used", false, false},
      {402018, "GameErr_NotSelectItem", false, false},
      {402019, "Cmn_Pop_Text_Error", false, false},
      {403003, "GameErr_DataConflicted", true, false},
      {412005, "Cmn_Pop_Text_Error", false, false},
      {414003, "Cmn_Pop_Text_Error", false, false},
      {416004, "Cmn_Pop_Text_Error", false, false},
      {503001, "Internal_Overloaded", false, false},
      {603002, "Unauth_Loggein_Unknown_Error", true, false},
  };
  for (const auto& expected : cases) {
    const eServerResult::e result = eServerResult::CodeToResult(expected.code);
    EXPECT_EQ(eServerResult::GetLocalKey(result), expected.key) << expected.code;
    EXPECT_EQ(eServerResult::IsRequireReset(result), expected.reset) << expected.code;
    EXPECT_EQ(eServerResult::IsRequireShutdown(result), expected.shutdown) << expected.code;
  }
}

}  // namespace
