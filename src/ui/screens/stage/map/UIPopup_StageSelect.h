#pragma once

#include <vector>

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/stages/GameTable_Stage.h"

class UIElement_RedDot_Adventure;
class UIElement_StageList;
namespace Qv {
class UIEventer_MovableDragHandler;
}

/// The scenario map: one episode at a time on a sliding strip, at one of three difficulties.
class UIPopup_StageSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_StageSelect, Qv::UIPopup)

  /// An index that names no episode jumps to the newest one that the player has reached.
  void Init(int nShowStageIndex, eDifficulty::e difficultType);
  /// Runs once, when the map has opened.
  void openAction(Callback<> action) { _openAcion = std::move(action); }

  void OnClickNext() { ShowEpisode(_currentShowingIndex + 1); }
  void OnClickPrev() { ShowEpisode(_currentShowingIndex - 1); }
  void OnClickSRankReward();
  void AlwaysEventButton();
  void OnDifficultyChanged(int nIndex);
  void OnQuickDragEvent(Vector2 direction);
  /// The pad follows a drag only while someone listens.
  void OnDragEvent(Vector2) {}
  /// The drop-downs list the hardest first.
  static int DifficultyToDropDownIndex(eDifficulty::e eDiff);

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnTextSetting() override { Refresh(); }
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  void ShowEpisode(int index);
  void FindNewestEpisode();
  void Refresh();
  void RefreshRewardBadge();
  void RefreshClearedNote(const MainStageTableData& lastEpisode);
  float RestingX() const { return -_scrollElementWidth * static_cast<float>(_currentShowingIndex); }
  void MoveStrip(float x);

  Ref<RectTransform> _stageGroupRoot;
  /// The seconds that the strip needs for one episode.
  float _scrollTime = 0.2f;
  float _scrollElementWidth = 1080;
  Ref<Button> _next, _prev;
  Ref<Button> _sRankReward;
  Ref<Text> _curSRankClearCount;
  Ref<Dropdown> _difficultyDropDown, _difficultyDropDown_Eng;
  Ref<UIElement_RedDot_Adventure> _sRankRedDot;
  Ref<Text> m_sRankTextBoxText;
  Ref<SceneObject> m_sRankFX;
  Ref<Qv::UIEventer_MovableDragHandler> _dragPanel;
  Ref<Text> _text_chapter_cleared;
  Ref<RectTransform> _chapter_cleared;
  Ref<Button> btn_alwaysEvent;

  std::vector<Ref<UIElement_StageList>> _stages;
  eDifficulty::e _difficulty = eDifficulty::Normal;
  int _currentShowingIndex = 0;
  Callback<> _openAcion;
};
