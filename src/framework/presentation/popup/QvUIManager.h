#pragma once

#include <vector>

#include "framework/core/shell/QvComponent.h"
#include "framework/presentation/popup/UIPopup.h"

namespace Qv {

class QvKey;
class QvToolTip;
class UIPopup_MessageBox;
class UIToolTip;
enum class eMessageBoxType : int;
class QvToolTipContainer;
struct UIPopup_MessageBoxParam;

/// The stack of open popups, the back key and the one tooltip. All of it works before the shell has registered it.
class QvUIManager : public QvComponent {
 public:
  static Ref<QvUIManager> Instance() { return _instance; }
  static Ref<Canvas> UiHelperCanvas() { return _uiHelperCanvas; }
  /// Makes the popup canvas and the tooltip, unless they are there.
  static void SetInitialize();

  /// Opens the template of that name in the UI folder. Empty when it is missing, or when `preventDuplicate` is set and
  /// a popup has been opened in this frame already.
  static Ref<UIPopup> OpenPopup(std::string_view szAddress, bool preventDuplicate = false);
  static Ref<UIPopup> OpenPopupWithoutEffect(std::string_view szAddress, bool preventDuplicate = false);
  /// The same with the cast. The template is named after the class unless another is given.
  template <class T>
  static Ref<T> OpenPopup(std::string_view szAddress = T::StaticType().Name(), bool preventDuplicate = false) {
    return OpenPopup(szAddress, preventDuplicate).template As<T>();
  }
  /// Puts a popup on its canvas without opening it.
  static Ref<UIPopup> OpenPopup_Instance(std::string_view szAddress);
  static Ref<UIPopup_MessageBox> OpenMessageBox(const UIPopup_MessageBoxParam& pParam);
  static Ref<UIPopup_MessageBox> OpenMessageBox(eMessageBoxType eType, std::string szSubj, std::string szDesc,
                                                std::string szBtnName, Callback<> pOnOK);

  static bool ClosePopup(Ref<UIPopup> pPopup);
  /// Also closes popups that are still opening. All leave the stack at once, and finish their effects on their own.
  static void CloseAllPopup();
  static void OnSceneChange();
  static void ShowAllPopup(bool bShow, Ref<UIPopup> pIgnoreTarget);
  static bool AllUIShowState() { return _allUIShowState; }

  /// In the order of opening. Copy it before a walk that may open or close anything.
  static const std::vector<Ref<UIPopup>>& OpenedPopupList() { return _openedPopupList; }
  static int OpenedPopupCount() { return static_cast<int>(_openedPopupList.size()); }
  static Ref<UIPopup> GetLastUIPopup(bool bIncludeDisabled);
  /// The earliest open popup of exactly that class; a subclass does not count.
  template <class T>
  static Ref<T> GetUIPopup() {
    return FindPopup(&T::StaticType()).template As<T>();
  }
  template <class T>
  static bool IsOpened() {
    return static_cast<bool>(FindPopup(&T::StaticType()));
  }
  /// By the name of the class.
  static bool IsOpened(std::string_view popup) { return static_cast<bool>(FindPopup(ComponentType::Find(popup))); }

  /// Whether the back key is handled at all.
  static inline bool EnableHardwareButton = true;
  /// Only kept here: screens set it and the lobby's top bar reads it.
  static inline bool PreventGlobalTopClickManually = false;
  /// What the back key does when no popup is open.
  static void RegistOnCloseBtnClicked(Callback<> onCallBack) { _onCloseBtnPressed = std::move(onCallBack); }

  static Ref<QvToolTip> RegistToolTip(Ref<SceneObject> pObject, Ptr<QvToolTipContainer> pToolTipInfo);
  static void ShowToolTip(Ptr<QvToolTipContainer> pToolTipInfo);
  static void HideToolTip();

  void Initialize() override;
  void Tick(float fDelta) override;

 private:
  friend class UIPopup;

  static void AddToOpenQueue(Ref<UIPopup> pPopup) { _openedPopupList.push_back(pPopup); }
  static void RemoveOnOpenQueue(Ref<UIPopup> pPopup) { std::erase(_openedPopupList, pPopup); }
  static Ref<UIPopup> OpenPopupInternal(std::string_view szAddress, bool preventDuplicate, bool showEffect);
  static Ref<UIPopup> FindPopup(const ComponentType* type);
  static void HideCoveredPopups();
  void FollowScreenSize();
  void HandleBackKey() const;

  static inline Ref<QvUIManager> _instance;
  static inline Ref<Canvas> _uiHelperCanvas;
  static inline Ref<UIToolTip> _toolTip;
  static inline Callback<> _onCloseBtnPressed;
  static inline bool _allUIShowState = true;
  static inline std::vector<Ref<UIPopup>> _openedPopupList;
  static inline uint64_t lastAfxCycleFrame = 0;

  Ptr<QvKey> _closeButton;
  Rect _safeArea;
};

}  // namespace Qv
