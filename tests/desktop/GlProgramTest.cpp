#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include "engine/desktop/GlDevice.h"
#include "engine/desktop/SecondContext.h"
#include "engine/desktop/Window.h"

namespace {

constexpr int kSide = 8;

constexpr std::string_view kVertexShader = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); }
)";

constexpr std::string_view kFragmentShader = R"(
uniform vec4 uParts[3];
out vec4 oColor;
void main() { oColor = uParts[0] + uParts[1] + uParts[2]; }
)";

/// A program whose colour is the sum of a uniform array, drawn over the whole frame.
class GlProgramTest : public testing::Test {
 protected:
  GlProgramTest() { window.Device().BeginFrame(kSide, kSide); }

  void Set(std::initializer_list<float> values) {
    const DeviceTraffic before = window.Device().Traffic();
    program.Use();
    program.Set(parts, GlProgram::UniformType::Vector4, std::span(values.begin(), values.size()));
    sent = window.Device().Traffic().uniformUploads - before.uniformUploads;
  }
  Color Drawn() {
    program.Use();
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return window.Device().ReadBack(window.Device().Frame())->GetPixel(kSide / 2, kSide / 2);
  }

  Window window{"Test", Window::Kind::Offscreen};
  GlProgram program{"Test", kVertexShader, kFragmentShader};
  GlProgram other{"Other", kVertexShader, kFragmentShader};
  int parts = program.Uniform("uParts");
  int sent = 0;
};

TEST_F(GlProgramTest, SendsOnlyValuesThatTheProgramDoesNotHold) {
  struct Case {
    std::initializer_list<float> values;
    int sent;
    Color drawn;
  };
  // The colours are sums of the array's three elements, so a skipped upload that should have gone shows.
  const Case cases[] = {
      {{0.2f, 0, 0, 1, 0, 0.2f, 0, 0, 0, 0, 0.2f, 0}, 1, {0.2f, 0.2f, 0.2f}},
      {{0.2f, 0, 0, 1, 0, 0.2f, 0, 0, 0, 0, 0.2f, 0}, 0, {0.2f, 0.2f, 0.2f}},
      // A leading part that the program holds already goes nowhere; a change in it goes.
      {{0.2f, 0, 0, 1}, 0, {0.2f, 0.2f, 0.2f}},
      {{0.6f, 0, 0, 1}, 1, {0.6f, 0.2f, 0.2f}},
      {{0.6f, 0, 0, 1, 0, 0.2f, 0, 0, 0, 0, 0.2f, 0}, 0, {0.6f, 0.2f, 0.2f}},
      {{0.6f, 0, 0, 1, 0, 0.2f, 0, 0, 0, 0, 0.6f, 0}, 1, {0.6f, 0.2f, 0.6f}},
  };
  for (const Case& test : cases) {
    Set(test.values);
    EXPECT_EQ(sent, test.sent) << test.drawn.r << ' ' << test.drawn.b;
    const Color drawn = Drawn();
    EXPECT_NEAR(drawn.r, test.drawn.r, 0.01f);
    EXPECT_NEAR(drawn.g, test.drawn.g, 0.01f);
    EXPECT_NEAR(drawn.b, test.drawn.b, 0.01f);
  }
}

TEST_F(GlProgramTest, KeepsItsValuesAndCountsOnlyRealChangesOfProgram) {
  Set({0, 0.4f, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  const int changes = window.Device().Traffic().programChanges;
  program.Use();
  EXPECT_EQ(window.Device().Traffic().programChanges, changes);

  other.Use();
  other.Set(other.Uniform("uParts"), GlProgram::UniformType::Vector4, std::array{1.f, 1.f, 1.f, 1.f});
  EXPECT_EQ(window.Device().Traffic().programChanges, changes + 1);
  Set({0, 0.4f, 0, 1});
  EXPECT_EQ(sent, 0);
  EXPECT_EQ(window.Device().Traffic().programChanges, changes + 2);
  EXPECT_NEAR(Drawn().g, 0.4f, 0.01f);
}

// Both contexts draw with the effects' programs while these are prepared, and with the canvases' as the frames go from
// one thread to two. The driver draws in each context with a copy of the program's values that it takes again only on
// a change, so a value that the other context sent last must still reach this one's copy.
TEST_F(GlProgramTest, EachContextDrawsWithTheValuesThatItGaveTheProgram) {
  const std::unique_ptr<SecondContext> second = SecondContext::Start();
  if (!second) GTEST_SKIP() << "the driver shares no objects with a context on another thread";
  RenderTarget target(kSide, kSide, false);
  const unsigned name = window.Device().Send(&target);
  const auto parts = [](Color color) { return std::array<float, 12>{color.r, color.g, color.b, 1}; };
  const auto drawnApart = [&](Color color) {
    second->Hand([&] {
      GLuint frameBuffer = 0;
      glGenFramebuffers(1, &frameBuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
      glViewport(0, 0, kSide, kSide);
      program.Use();
      program.Set(this->parts, GlProgram::UniformType::Vector4, parts(color));
      glDisable(GL_BLEND);
      glBindVertexArray(0);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteFramebuffers(1, &frameBuffer);
    });
    second->Finish();
    return window.Device().ReadBack(target)->GetPixel(kSide / 2, kSide / 2);
  };
  const auto drawnHere = [&](Color color) {
    program.Use();
    program.Set(this->parts, GlProgram::UniformType::Vector4, parts(color));
    return Drawn();
  };
  const Color red{0.6f, 0, 0}, green{0, 0.6f, 0}, blue{0, 0, 0.6f};
  // One draw after another, each with the program alone, as the last one that its context drew with.
  const std::pair<bool, Color> draws[] = {{false, red}, {true, green}, {false, green}, {true, green}, {false, blue},
                                          {true, red},  {false, red},  {true, blue},   {true, blue},  {false, blue}};
  for (size_t index = 0; index < std::size(draws); ++index) {
    const auto& [apart, color] = draws[index];
    SCOPED_TRACE(index);
    const Color drawn = apart ? drawnApart(color) : drawnHere(color);
    EXPECT_NEAR(drawn.r, color.r, 0.01f);
    EXPECT_NEAR(drawn.g, color.g, 0.01f);
    EXPECT_NEAR(drawn.b, color.b, 0.01f);
  }
}

}  // namespace
