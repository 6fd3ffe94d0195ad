#pragma once

#include "framework/core/shell/LoadFragments.h"

/// Loads the built-in texts, so that start-up's dialogs have their words before any table is there.
class CustomLocaleLoadFragment : public Qv::ILoadFrag_Custom {
 public:
  Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) override;
};

/// Loads the preferences, the texts and then the design tables, one a frame.
class GameLoadFragment : public Qv::ILoadFrag_Simple {
 public:
  void OnRegistProgressess() override;
};

/// Makes sure that the player is logged in on a channel, and readies the title.
class GameUserDataFragment : public Qv::ILoadFrag_Custom {
 public:
  Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) override;

 private:
  Routine ResumeActiveAccount();
  Routine SignIn();
};
