/*
 * Builds objects from templates written as XML in memory and checks what comes out: inheritance,
 * parameters, styles, bindings, field values and error messages. The sample components list their
 * fields and methods in Describe, which is how a template can reach them by name. The loader's
 * constructor provides the shared styles and the two templates that the tests extend or use, so it
 * has to run before anything is spawned. The last test gives one faulty file after another to
 * Templates::Check in place of spawning.
 */
#include "engine/templates/Templates.h"

#include "base/Color.h"
#include "base/Curve.h"
#include "engine/assets/Resources.h"
#include "engine/scene/MethodCalls.h"
#include "support/engine/WorldTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class SampleLamp : public Component {
  COMPONENT(SampleLamp, Component)

  Color _color;
  float _power = 0;
  // Filled from an attribute such as pressed="OnPress(2)" and called with a number. An argument
  // written in the template takes the place of the caller's.
  MethodCalls pressed;

  void Describe(Fields& f) override { FIELDS(f, _color, _power, pressed); }
};
DEFINE_COMPONENT(SampleLamp)

const TemplateElement lampElement("Lamp", {"SampleLamp"}, {{"power", "1"}});

class SamplePanel : public Component {
  COMPONENT(SamplePanel, Component)

  Ref<SampleLamp> _main;

  // Listed as a required field: a template that leaves it without a reference is reported as not
  // bound.
  void Describe(Fields& f) override { FIELDS(f, _main); }
};
DEFINE_COMPONENT(SamplePanel)

class SampleBoard : public SamplePanel {
  COMPONENT(SampleBoard, SamplePanel)

  struct Blink {
    Curve curve;
    Ref<SceneObject> target;
    // A plain record and no component, so this overrides nothing; it lets a nested <_blinks>
    // element fill the members by name.
    void Describe(Fields& f) { FIELDS(f, curve, target); }
  };

  // A list takes several bindings to one name, adding the lamps in the order in which they are
  // made.
  std::vector<Ref<SampleLamp>> _lamps;
  std::vector<Blink> _blinks;
  std::map<std::string, int> _scores;
  Ref<SampleLamp> _spare;
  // Not described, so only OnPress fills it.
  std::vector<int> presses;

  void OnPress(int index) { presses.push_back(index); }

  void Describe(Fields& f) override {
    // Brings in _main from the panel. Without it a board put in a panel's place would lack the
    // field that the panel's own lamp binds to.
    Base::Describe(f);
    FIELDS(f, _lamps, _blinks, _scores);
    // Optional, so that a board may be spawned without a spare lamp.
    OPTIONAL_FIELDS(f, _spare);
    METHODS(f, OnPress);
  }
};
DEFINE_COMPONENT(SampleBoard)

class TemplateLoader : public WorldTest {
 protected:
  TemplateLoader() {
    // sampleAlarm takes its power of 0.5 from sampleDim and replaces the blue with the constant's
    // red.
    Resources::Provide("Theme/Styles/Sample.xml", R"(<Styles>
      <Constant name="sampleRed" value="#f00"/>
      <Style name="sampleDim" power="0.5" color="#00f"/>
      <Style name="sampleAlarm" extends="sampleDim" color="${sampleRed}"/>
    </Styles>)");
    // Turns a parameter into a field by arithmetic: the default of 20 watts gives a power of 2.
    Resources::Provide("Sample/Lamp.xml",
                       R"(<Template as="Lamp" power="${watts/10}"><Param name="watts" default="20"/></Template>)");
    // Elements that an heir or a user of this template adds go under "Body" unless they say
    // otherwise. The title names the lamp bound to _main.
    Resources::Provide("Sample/Panel.xml", R"(<Template content="Body">
      <Param name="title" default="Untitled"/>
      <SamplePanel/>
      <Lamp name="${title}" bind="_main"/>
      <Object name="Body"/>
      <Object name="Footer"/>
    </Template>)");
  }

  static std::vector<std::string> NamesUnder(Ref<SceneObject> parent) {
    std::vector<std::string> names;
    for (const Ref<SceneObject> child : parent->Children()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(TemplateLoader, AnHeirReplacesTheComponentAndFillsTheContent) {
  // The raw string needs its own delimiter, because the )" after OnPress(${i}) would end a plain
  // one. The path also differs in case from the provided file and must still be found.
  const Ref<SceneObject> root = Spawn(R"xml(<Template extends="sample/PANEL" title="Status">
    <SampleBoard/>
    <Repeat count="2" from="1">
      <Use template="Sample/Lamp" name="Lamp${i}" watts="${i*30}" bind="_lamps" pressed="OnPress(${i})"/>
    </Repeat>
    <Lamp in="." sibling="0" name="First" style="sampleAlarm" power="3" pressed="OnPress"/>
    <Lamp name="Absent" if="false"/>
    <Edit path="Footer" remove="true"/>
    <Edit path="Status" active="false" position="1 2 3"/>
  </Template>)xml");

  // The board derives from the panel and so replaces it; were it added beside it, there would be
  // two components.
  ASSERT_EQ(root->ComponentCount(), 1);
  const Ref<SampleBoard> board = root->GetComponent<SampleBoard>();
  EXPECT_THAT(NamesUnder(root), ElementsAre("First", "Status", "Body"));
  EXPECT_THAT(NamesUnder(root->FindChild("Body")), ElementsAre("Lamp1", "Lamp2"));
  EXPECT_EQ(board->_main->Object()->Position(), (Vector3{1, 2, 3}));
  EXPECT_FALSE(board->_main->IsActiveAndEnabled());
  // Counting from 1, the second round has i = 2, so 60 watts and a power of 6.
  EXPECT_EQ(board->_lamps.at(1)->_power, 6);

  const Ref<SampleLamp> first = root->Child(0)->GetComponent<SampleLamp>();
  EXPECT_EQ(first->_color, Color::Red());
  // The element's own attribute wins over the 0.5 of its style and the default of 1.
  EXPECT_EQ(first->_power, 3);
  board->_lamps.at(1)->pressed(9);
  first->pressed(9);
  // The first call passes 9, but the template fixed the argument at 2. The other names the method
  // alone, so its 9 comes through.
  EXPECT_THAT(board->presses, ElementsAre(2, 9));
}

TEST_F(TemplateLoader, ABindingPrefersTheComponentsOfItsOwnFile) {
  const Ref<SceneObject> root = Spawn(R"(<Template>
    <SamplePanel/>
    <Use template="Sample/Panel"><Lamp name="Mine" bind="_main"/></Use>
  </Template>)");
  // "Mine" ends up inside the inner panel, but it is written in the outer file, and the file
  // decides which panel it binds to.
  EXPECT_EQ(root->GetComponent<SamplePanel>()->_main->ObjectName(), "Mine");
  EXPECT_EQ(root->FindChild("Panel")->GetComponent<SamplePanel>()->_main->ObjectName(), "Untitled");
}

TEST_F(TemplateLoader, FillsRecordsMapsAndReferences) {
  // The references name lamps that come further down, so they can only be resolved once the whole
  // tree exists. "B; A" fills the list in the written order, and "." stands for the board's own
  // object.
  const Ref<SampleBoard> board = Spawn(R"(<Template>
    <SampleBoard _main="A" _lamps="B; A" _spare="template:Sample/Lamp">
      <_blinks curve="0:0 2:1" target="B"/>
      <_blinks curve="5" target="."/>
      <_scores key="best" value="12"/>
    </SampleBoard>
    <Lamp name="A"><Lamp name="B"/></Lamp>
  </Template>)")
                                     ->GetComponent<SampleBoard>();

  EXPECT_EQ(board->_lamps.at(1), board->_main);
  // The keys are time and value, 0 at 0 and 1 at 2, so halfway between them the curve gives 0.5.
  EXPECT_EQ(board->_blinks.at(0).curve.Evaluate(1), 0.5f);
  EXPECT_EQ(board->_blinks.at(0).target, board->_lamps.at(0)->Object());
  EXPECT_EQ(board->_blinks.at(1).target, board->Object());
  EXPECT_EQ(board->_scores.at("best"), 12);
  // The "template:" prefix refers to the template itself, without a copy of it in the scene.
  EXPECT_TRUE(board->_spare->Object()->IsTemplate());
}

TEST_F(TemplateLoader, NamesTheFileLineAndCauseOfEachFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Object a=b/>", "attribute"},
      {"<Lantern/>", "no component or element <Lantern>"},
      {"<SampleLamp glow='1'/>", "no field \"glow\""},
      {"<Lamp glow='1'/>", "takes the attribute \"glow\""},
      {"<Lamp power='high'/>", "power cannot be \"high\""},
      {"<Lamp style='loud'/>", "no style \"loud\""},
      {"<Lamp power='${volts}'/>", "no parameter or constant \"volts\""},
      {"<Lamp pressed='OnPull'/>", "the method \"OnPull\""},
      {"<Lamp bind='_other'/>", "the reference \"_other\""},
      {"<Lamp in='Attic'/>", "no object \"Attic\""},
      {"<Object bind='_main'/><SamplePanel/>", "wants a component"},
      {"<SamplePanel/>", "SamplePanel._main is not bound"},
      {"<SamplePanel _main='template:Faulty'/>", "cannot load"},
      {"<Use template='../../etc/passwd'/>", "no template"},
      {"<Use template='Faulty'/>", "contains itself"},
      {"<Repeat count='many'/>", "<Repeat> takes"},
  };
  for (const auto& [element, cause] : cases) {
    // The rounds reuse one file name, so what was read in the round before has to be dropped
    // first.
    Templates::Forget();
    Resources::Provide("Faulty.xml", "<Template>\n" + element + "\n</Template>");
    // ElementsAre with one matcher also demands that a fault is reported once and brings no
    // further messages with it.
    EXPECT_THAT(Templates::Check("Faulty"), ElementsAre(AllOf(StartsWith("Faulty.xml:2: "), HasSubstr(cause))))
        << element;
  }
}

}  // namespace
