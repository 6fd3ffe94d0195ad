// A dialogue, line by line. All scripts share one popup, so one may open it and another speak in it.

#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/actions/Action.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "ui/screens/stage/story/UIPopup_Talk.h"

namespace {

// Plays dialogues in a single popup that these actions reach through one static reference. The
// start action opens it, the line and narration actions fill it and then check each frame whether
// the player has answered, and the end action closes it. A speaking action with no popup to speak
// in finishes at once, so a start has to run first. When the player skips, the script's focus
// jumps to the next `GAME_TALK_END`.
class TriggerAction_Game_Talk : public TriggerAction {
 protected:
  static inline Ref<UIPopup_Talk> _talkUIPopup;

  /// Until the player asks for the next line or skips them all, or the popup is taken away.
  Routine WaitForPlayer(Ref<UIPopup_Talk> popup) {
    // Both flags are set before the callbacks go in, so an answer left from an earlier wait cannot
    // end this one.
    _isWaiting = true;
    _skipsAll = false;
    popup->SetCallback({this, [this] { _isWaiting = false; }}, {this, [this] { _skipsAll = true; }});
    while (_isWaiting && !_skipsAll && popup) co_await EndOfFrame();
    // The callbacks capture this action, so they are taken off as soon as the wait ends.
    if (popup) popup->SetCallback(nullptr, nullptr);
  }

  void SkipToEnd() { Container()->TriggerFocusMoveTo_FindNext(eTriggerAction::GAME_TALK_END); }

  bool _skipsAll = false;

 private:
  bool _isWaiting = false;
};

class TriggerAction_Game_Talk_Start : public Action<eTriggerAction::GAME_TALK_START, TriggerAction_Game_Talk> {
  Routine Set() override {
    if (_talkUIPopup) {
      _talkUIPopup->StopAllRoutines();
      _talkUIPopup->DoCloseInstant();
    }
    _talkUIPopup = Qv::QvUIManager::OpenPopup<UIPopup_Talk>();
    co_return;
  }
};

class TriggerAction_Game_Talk_End : public Action<eTriggerAction::GAME_TALK_END, TriggerAction_Game_Talk> {
  Routine Set() override {
    // The shared reference is emptied before the popup closes, so a line that follows finds none
    // and finishes at once.
    if (const auto popup = std::exchange(_talkUIPopup, nullptr)) popup->CloseTalkUI();
    co_return;
  }
};

class TriggerAction_Game_Talk_Set : public Action<eTriggerAction::GAME_TALK_SET, TriggerAction_Game_Talk> {
  Param _left = InitParam(BOOL, "left");
  Param _picture = InitParam(SPRITE, "picture");
  Param _line = InitParam(LOCALSTRING, "line");
  Param _speaker = InitParam(LOCALSTRING, "speaker");

  Routine Set() override {
    // A copy, so the wait stays with this popup even if another script changes the shared
    // reference meanwhile.
    const Ref<UIPopup_Talk> popup = _talkUIPopup;
    if (!popup) co_return;
    popup->SetTalk(_left->GetBool(), _line->GetString(), _speaker->GetString(), _picture->GetSprite());
    co_await WaitForPlayer(popup);
    if (!_skipsAll) co_return;

    if (popup) popup->CloseTalkUI();
    while (popup && popup->PopupState() != Qv::UIPopup::ePopupState::eClosed) co_await EndOfFrame();
    _talkUIPopup = nullptr;
    SkipToEnd();
  }
};

class TriggerAction_Game_Talk_SetNarration
    : public Action<eTriggerAction::GAME_TALK_NARRATION, TriggerAction_Game_Talk> {
  Param _text = InitParam(LOCALSTRING, "text");
  Param _hideBoxes = InitParam(BOOL, "hideBoxes");

  Routine Set() override {
    if (!_talkUIPopup) co_return;
    _talkUIPopup->SetNarrationText(_text->GetString(), _hideBoxes->GetBool());
    co_await WaitForPlayer(_talkUIPopup);
    if (_skipsAll) SkipToEnd();
  }
};

const ActionCatalogue::Family<TriggerAction_Game_Talk_Start, TriggerAction_Game_Talk_End, TriggerAction_Game_Talk_Set,
                              TriggerAction_Game_Talk_SetNarration>
    kFamily;

}  // namespace
