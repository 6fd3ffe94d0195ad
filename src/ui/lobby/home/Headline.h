#pragma once

#include "engine/ui/Forward.h"
#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_UserFoodText;
class UIElement_UserMoneyText;

/// The menu that slides down from the top bar. It folds by itself when a popup opens or closes.
class UIFeature_HeadlineMenu : public Component {
  COMPONENT(UIFeature_HeadlineMenu, Component)

  void OpenMenu();
  void CloseMenu();
  bool IsHeadlineMenuOpen() const { return m_isHeadlineMenuOpen; }
  /// The back key folds the menu while it shows or slides, and reaches nothing behind it; false when it is away.
  bool FoldByBackKey();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  void OnClickMission();
  void OnClickAchievement();
  void OnClickMail();
  void OnClickOption();
  Routine Slide(bool open);

  Ref<SceneObject> m_mousePreventer;
  Ref<Button> _achievement, _mail, _option, m_menuUpCloseBtn, m_menuDownCloseBtn;
  Ref<CanvasGroup> m_rootCanvas;
  Ref<RectTransform> m_menuRootRect;
  /// The panel's place when closed and when open.
  Vector2 m_startMenuTweenPos, m_endMenuTweenPos;
  /// The seconds of the opening slide and of the closing one.
  float m_startTweenSpeed = 0.18f, m_endTweenSpeed = 0.12f;

  bool m_isHeadlineMenuOpen = false;
  bool _folding = false;
  int m_prevUIPopupCount = 0;
  std::string m_prevUIPopup;
  RoutineHandle _slide;
};

/// The lobby's top bar.
class UIFeature_GlobalHeadline : public Qv::LocalBehaviour<UIFeature_GlobalHeadline> {
  COMPONENT(UIFeature_GlobalHeadline, Qv::LocalBehaviour<UIFeature_GlobalHeadline>)

  // Screens announce the currency that they spend. The bar keeps showing stamina all the same.
  static void PushOverlappedMoneyViewer(eMoneyType::e eType) {}
  static void PopOverlappedMoneyViewer() {}

  void Refresh() { SetOverlappedMoneyViewer(eMoneyType::Max); }
  /// Shows that currency in place of stamina; `Max` brings stamina back.
  void SetOverlappedMoneyViewer(eMoneyType::e eViewType);
  Ref<UIFeature_HeadlineMenu> HeadlineMenu() const { return m_headlineMenu; }

  void Describe(Fields& f) override;

 private:
  Ref<UIElement_UserFoodText> _foodViewer;
  Ref<UIElement_UserMoneyText> _overlappedMoneyViewer;
  Ref<UIFeature_HeadlineMenu> m_headlineMenu;
};
