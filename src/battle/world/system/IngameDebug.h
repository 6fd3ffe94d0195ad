#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// Switches for testing by hand, and a clicker that presses a button over and over.
class IngameDebug : public Component {
  COMPONENT(IngameDebug, Component)

  /// Starts the clicker on that button, if it is armed.
  void SetButton(Ref<Button> selectButton);

  void Describe(Fields& f) override;

  bool stopMake = false;
  bool TimeInfinity = false;
  bool AutoTag = false;
  bool AutoCounter = false;
  bool EnemyStop = false;
  bool AllyStop = false;
  bool protectHp = false;
  bool protectShild = false;
  bool TutorialPass = false;

  /// The clicker is armed.
  bool Autobutton = false;
  /// It presses one time fewer than this and then closes the top popup; from 0 down it never stops by itself.
  int AutobuttonCnt = 0;
  float AutoDelay = 0.2f;
  /// Closes the top popup before each press.
  bool AfterClosePopup = false;

 private:
  void ButtonClick();
  void ButtonLogic();
  void ScheduleStep();

  Ref<Button> _selectButton;
  bool _isProgress = false;
  int _progress = 0;
};
