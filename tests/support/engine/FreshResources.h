#pragma once

#include "engine/assets/Resources.h"

/// Mounts only what a program finds at its start, so that the files that a test provided, and the bundles that it
/// mounted, end with it.
inline void ForgetMountedFiles() {
  Resources::UnmountAll();
  Resources::MountFolder(Resources::DataFolder() / "resources");
}
