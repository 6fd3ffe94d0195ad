// What the player has learnt, as properties on the server. They change here only once it has accepted them.

#include "framework/presentation/popup/QvUIManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

namespace {

Ptr<ServerData_Property> Properties() {
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  return player ? player->Property() : nullptr;
}

// Null properties, as before login, read as not complete. The text must equal "true" exactly, so
// the "false" that a reset writes also counts as not complete.
bool IsMarked(const std::string& key) {
  const Ptr<ServerData_Property> properties = Properties();
  return properties && properties->GetValue(key) == TutorialManager::SEQUENCE_COMPLETE_VALUE;
}

}  // namespace

// Main2, for instance, gives "tutorial_progress_Main2". The enumerator's name is part of the
// stored key, so renaming one cuts players off from the progress they have stored under the old
// name.
std::string TutorialManager::GetProgressPropKey(eTutorialSequence::e sequence) {
  return std::string(PROGRESS_DATA_KEY) + "_" + Enums::ToString(sequence);
}

bool TutorialManager::IsCompleteSequence(eTutorialSequence::e sequence) {
  return IsMarked(GetProgressPropKey(sequence));
}

// Looks at the mark of the set, not at its lessons; the mark is written by CloseSetIfComplete or
// ForceCompleteSequenceAll.
bool TutorialManager::IsCompleteLobby() { return IsMarked(LOBBY_TUTORIAL_COMPLETE_KEY); }

bool TutorialManager::IsCompleteInGame() { return IsMarked(INGAME_TUTORIAL_COMPLETE_KEY); }

// While a battle lesson is still open, the lobby's set is neither checked nor stored.
bool TutorialManager::IsCompleteSequenceAll() { return IsCompleteSequenceInGameAll() && IsCompleteSequenceLobbyAll(); }

bool TutorialManager::IsCompleteSequenceInGameAll() {
  return CloseSetIfComplete(eTutorialSequence::InGame_Control, eTutorialSequence::InGame_Tag,
                            INGAME_TUTORIAL_COMPLETE_KEY);
}

bool TutorialManager::IsCompleteSequenceLobbyAll() {
  return CloseSetIfComplete(eTutorialSequence::Main, eTutorialSequence::Rune_Combine, LOBBY_TUTORIAL_COMPLETE_KEY);
}

// Walks the enum from first to last, both included, so the order of the enumerators decides what
// belongs to a set: a lesson inserted between the two joins it. The result rests on the lessons
// alone and is true even while the key is still on its way to the server.
bool TutorialManager::CloseSetIfComplete(eTutorialSequence::e first, eTutorialSequence::e last,
                                         const std::string& key) {
  for (int sequence = first; sequence <= last; ++sequence) {
    if (!IsCompleteSequence(eTutorialSequence::e(sequence))) return false;
  }
  if (!IsMarked(key)) Store(key, SEQUENCE_COMPLETE_VALUE);
  return true;
}

// A sequence without loaded steps is passed over and nothing is sent.
void TutorialManager::ForceCompleteSequence(eTutorialSequence::e sequence) {
  if (_dataPerSequence.contains(sequence)) Store(GetProgressPropKey(sequence), SEQUENCE_COMPLETE_VALUE);
}

void TutorialManager::ForceCompleteSequenceAll() {
  ServerData_Property marks;
  const auto mark = [&marks](std::string key) {
    const auto entry = New<ServerData_PropertyData>();
    entry->key = std::move(key);
    entry->val = std::string(SEQUENCE_COMPLETE_VALUE);
    marks.properties.push_back(entry);
  };
  for (int sequence = 0; sequence < eTutorialSequence::Max; ++sequence)
    mark(GetProgressPropKey(eTutorialSequence::e(sequence)));
  // The in-game key is also the key of Main3, which the loop above adds; both entries carry the
  // same value.
  for (const char* key : {ALL_TUTORIAL_COMPLETE_KEY, LOBBY_TUTORIAL_COMPLETE_KEY, INGAME_TUTORIAL_COMPLETE_KEY})
    mark(key);
  UserDataManager::MyUserData()->RequestChangeProperties(marks, OnResultServerResponse);
}

void TutorialManager::ForceResetSequence(eTutorialSequence::e sequence) {
  Store(GetProgressPropKey(sequence), SEQUENCE_NOT_COMPLETE_VALUE);
}

// Changes the local copy at once and sends nothing, so a check made right afterwards already sees
// the lesson as open. RepeatLessonsWhoseCallWasLost pairs it with ForceResetSequence, which tells
// the server.
void TutorialManager::ResetSequenceOnlyOnMemory(eTutorialSequence::e seq) {
  // A complete sequence implies that the properties exist, hence no null check.
  if (IsCompleteSequence(seq)) Properties()->SetValue(GetProgressPropKey(seq), SEQUENCE_NOT_COMPLETE_VALUE);
}

void TutorialManager::Store(const std::string& key, const std::string& value) {
  UserDataManager::MyUserData()->RequestChangeProperty(key, value, OnResultServerResponse);
}

// The reply handler shares ownership of the flag, which therefore lives until the answer comes,
// even if the caller drops it. A refusal sets it too, so that a waiting StoreAsComplete goes on.
Ptr<bool> TutorialManager::SendCompletion(eTutorialSequence::e sequence) {
  const auto answered = New<bool>(false);
  UserDataManager::MyUserData()->RequestChangeProperty(GetProgressPropKey(sequence), SEQUENCE_COMPLETE_VALUE,
                                                       [answered](Ptr<ServerResponse_ChangeProperty> reply) {
                                                         OnResultServerResponse(reply);
                                                         *answered = true;
                                                       });
  return answered;
}

Routine TutorialManager::StoreAsComplete(eTutorialSequence::e sequence) {
  // Taking the pointer out clears it, or the next lesson would wait on this old answer and never
  // send its own record.
  const Ptr<bool> answered = _completionAhead ? std::exchange(_completionAhead, nullptr) : SendCompletion(sequence);
  while (!*answered) co_await EndOfFrame();
}

// A null reply passes as silently as a success; a refusal shows the server's message and is not
// sent again.
void TutorialManager::OnResultServerResponse(Ptr<ServerResponse_ChangeProperty> pResponse) {
  if (!pResponse || pResponse->IsSuccess()) return;
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(pResponse->result.message);
}
