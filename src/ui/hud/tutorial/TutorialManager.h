#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/Routine.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/TutorialEnums.h"

class UITutorialLayout;
struct ServerResponse_ChangeProperty;
struct TutorialData;

/// Runs the lessons. Screens and level scripts report what the player did; the manager matches the reports against the
/// steps, drives the overlay, and keeps the progress among the player's properties on the server.
class TutorialManager : public Qv::Singleton<TutorialManager> {
 public:
  ENUM(eTutorialConditionCategory, All, Lobby, InGame);

  static constexpr const char* TUTORIAL_DATA_ASSET_PATH = "ScriptableObjects/TutorialDataAsset";
  static constexpr const char* HOOK_POPUP_STATE_TUTORIAL_ASSET_PATH = "ScriptableObjects/HookPopupStateTutorialAsset";
  static constexpr const char* TUTORIAL_CANVAS_PREFAB_PATH = "Prefabs/UI/TutorialCanvas";
  static constexpr const char* TUTORIAL_CANVAS_PREFAB_NAME = "TutorialCanvas";
  static constexpr const char* PROGRESS_DATA_KEY = "tutorial_progress";
  static constexpr const char* ALL_TUTORIAL_COMPLETE_KEY = "all_tutorial_complete";
  static constexpr const char* LOBBY_TUTORIAL_COMPLETE_KEY = "lobby_tutorial_complete";
  /// Also the progress key of the sequence Main3.
  static constexpr const char* INGAME_TUTORIAL_COMPLETE_KEY = "tutorial_progress_Main3";
  static constexpr const char* SEQUENCE_COMPLETE_VALUE = "true";
  static constexpr const char* SEQUENCE_NOT_COMPLETE_VALUE = "false";
  /// The first stage stages its lesson unless this key is registered on the device.
  static constexpr const char* CONTROL_LESSON_LEVEL_KEY = "Tutorial";

  // Reports. They are dropped once the lessons of their category are complete.

  static void AddCondition(eTutorialCondition::e eCondition, eTutorialConditionCategory eCategory);
  /// Queues the condition whatever is complete.
  void AddCondition(eTutorialCondition::e eCondition) { _conditionQueue.push_back(eCondition); }
  static void ChangePopupState(const std::string& popupName, bool bOpen, eTutorialConditionCategory eCategory);

  // These give whether they have reported the start of a lesson.

  static bool CheckAndPlayStartingTutorialForLobby();
  /// A lesson is recorded ahead of the call that its last tap sends; where a game stopped between the two and the next
  /// lesson needs what the call gives, the lesson is given again.
  static void RepeatLessonsWhoseCallWasLost();
  static bool CheckAndStartLobbyTutorialExistanceByLevelUp();
  static bool CheckCharacterTutorialExistanceByLevelUp();

  // Progress. Nothing is complete before the player has logged in.

  static std::string GetProgressPropKey(eTutorialSequence::e sequence);
  static bool IsCompleteSequence(eTutorialSequence::e sequence);
  static bool IsCompleteLobby();
  static bool IsCompleteInGame();
  /// These three also store the key of a set that they find complete.
  bool IsCompleteSequenceAll();
  bool IsCompleteSequenceInGameAll();
  bool IsCompleteSequenceLobbyAll();
  void ForceCompleteSequence(eTutorialSequence::e sequence);
  void ForceCompleteSequenceAll();
  void ForceResetSequence(eTutorialSequence::e sequence);
  static void ResetSequenceOnlyOnMemory(eTutorialSequence::e seq);

  // The running lesson

  static bool IsProgressingSequence();
  /// A lesson of the battle is under way: its time is the lesson's, not the player's.
  static bool IsProgressingBattleLesson();
  eTutorialSequence::e CurSequence() const { return _curSequence; }
  bool BprocessingStep() const { return _bProcessingStep; }
  void SetProcessingStepFalse() { _bProcessingStep = false; }
  /// Null past the end of the sequence.
  const TutorialData* GetTutorialDataByStep(eTutorialSequence::e sequence, int step) const;
  /// Drops the running lesson and all reports, and lifts its pause: for a restart or a change of account.
  void Abandon();
  /// The same for a lesson that cannot go on without the battle that has just been left.
  void AbandonBattleLesson();

  /// Made on first need in each scene.
  Ref<UITutorialLayout> TutorialLayout();
  void DeleteLayoutInstance();

  void Update(float fDelta) override;

 protected:
  void Initialize() override;
  void Release() override;

 private:
  using Hooks = std::map<std::string, eTutorialCondition::e>;

  void LoadTutorialDataAsset();
  static bool Accepts(eTutorialConditionCategory category);
  void UpdateConditionQueue();
  void ProcessChangeCondition(eTutorialCondition::e condition);
  bool StartStepOn(eTutorialCondition::e condition, eTutorialSequence::e sequence);
  Routine ProcessSequenceStep(Ptr<TutorialData> data);
  /// Whether the game would take the control that ends a step, were it used now.
  static bool IsTakenNow(eTutorialCondition::e endCondition);
  /// Whether the screen that a lesson begun by this report points into is the one in front, so that its holes fall on
  /// the controls that they point at. A lesson that its own screen begins as it opens is always in front.
  static bool IsItsScreenInFront(eTutorialCondition::e start);
  /// Ends a lesson that has shown nothing yet, without storing it, to begin it again once its screen is in front.
  void PutOff(eTutorialCondition::e start);
  /// Begins the first of the lessons put off whose screen is in front.
  void OfferPutOffLesson();
  bool TakeCondition(eTutorialCondition::e condition);
  /// Between a step and the next, keeps the shade up and swallows every touch, for as long as the next step is due.
  void HoldTouchesBetweenSteps();
  /// Whether the next step of the running lesson has been reported, or may be any moment, as a screen settles.
  bool IsNextStepDue() const;
  void ReleaseHeldTouchesOnceNothingIsDue();
  bool CheckEndSequence() const;
  void EndSequence();

  /// Bars and frees the buttons of the battle screen as the control lesson goes on.
  void DriveControlLesson(eTutorialCondition::e condition) const;

  void Store(const std::string& key, const std::string& value);
  /// Sends the record that the sequence is complete, and gives whether it has been answered.
  Ptr<bool> SendCompletion(eTutorialSequence::e sequence);
  /// A tap that ends the step completing its lesson also sends the call that the lesson teaches. The record goes
  /// first, so that a game that dies between the two answers never has the player pay for that call again.
  void SendCompletionAhead(eTutorialCondition::e condition);
  Routine StoreAsComplete(eTutorialSequence::e sequence);
  bool CloseSetIfComplete(eTutorialSequence::e first, eTutorialSequence::e last, const std::string& key);
  static void OnResultServerResponse(Ptr<ServerResponse_ChangeProperty> pResponse);

  /// The index of the step at which the running sequence began, and the number of its steps that have ended.
  int m_startindex = 0;
  int _curStepIndex = 0;
  Ref<UITutorialLayout> _tutorialLayoutInstance;
  std::map<eTutorialSequence::e, std::vector<Ptr<TutorialData>>> _dataPerSequence;
  Hooks _hookOpenPopups, _hookClosePopups;
  eTutorialSequence::e _curSequence = eTutorialSequence::None;
  /// While set, conditions stay in the queue.
  bool _bProcessingStep = false;
  RoutineHandle _stepRoutine;
  std::deque<eTutorialCondition::e> _conditionQueue;
  /// The answer to the record sent ahead for the running step, which it awaits instead of sending its own.
  Ptr<bool> _completionAhead;
  /// The reports that began lessons which found another screen over their own, in the order they came.
  std::vector<eTutorialCondition::e> _putOff;
  /// The real seconds for which touches have been held between two steps; negative while they are not.
  float _heldSeconds = -1;
};
