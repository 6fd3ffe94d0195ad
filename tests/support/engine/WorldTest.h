#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

/// A test with an empty world and a temporary save folder.
class WorldTest : public testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  WorldTest();
  ~WorldTest() override;

  static void Step(int frames = 1, float frameSeconds = kFrame);
  static void StepFor(float seconds);
  /// False when the condition still does not hold after that long.
  static bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);

  /// Builds a `<Template>` given as text and puts a clone of it in the world.
  static Ref<SceneObject> Spawn(std::string_view xml, Ref<SceneObject> parent = nullptr);

 private:
  std::filesystem::path _saveFolder;
};
