/*
 * Reads clips and animator controllers from XML documents. Both Load methods go through LoadOnce,
 * which keeps what was read; ReadClip handles a single clip, while ControllerReader gathers a
 * document with its includes and then reads the layers. Names of states and parameters become
 * indices on the way, so they must be collected before they are looked up. A DataError ends the
 * reading of the whole document. Check runs the same readers without keeping their result.
 */
#include "engine/animation/AnimationFiles.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipReader.h"
#include "engine/assets/Resources.h"

namespace {

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

// Includes are counted, not remembered: 17 may nest, and the next one down fails, whether or not
// the files really form a circle.
constexpr int kMaxIncludeDepth = 16;
constexpr float kDefaultFadeSeconds = 0.1f;

std::optional<XmlElement> ReadDocument(std::string_view address) {
  const std::optional<std::string> text = Resources::ReadText(address, ".xml");
  if (!text) return std::nullopt;
  return XmlElement::Parse(*text, Resources::Origin(address, ".xml"));
}

void Substitute(XmlElement& element, const std::string& word) {
  for (XmlElement::Attribute& attribute : element.attributes)
    attribute.value = Strings::Replace(attribute.value, "$", word);
  for (XmlElement& child : element.children) Substitute(child, word);
}

/// Replaces every `<Each of="a b">` with its children, once for each word.
void ExpandLoops(XmlElement& parent) {
  std::vector<XmlElement> expanded;
  for (XmlElement& child : parent.children) {
    // Inner loops go first, so a "$" in their bodies takes the inner word. That word may itself
    // carry the outer one: with outer words a and b, an inner word "$1" is put in as it stands and
    // then becomes a1 and b1.
    ExpandLoops(child);
    if (child.name != "Each") {
      expanded.push_back(std::move(child));
      continue;
    }
    child.Required("of");
    for (const std::string& word : child.Words("of")) {
      for (const XmlElement& repeated : child.children) Substitute(expanded.emplace_back(repeated), word);
    }
  }
  parent.children = std::move(expanded);
}

Ptr<AnimationClip> ReadClip(XmlElement root, std::string_view address) {
  if (root.name != "Clip") root.Fail("expected <Clip>");
  ExpandLoops(root);
  ClipReader reader;
  const auto isPose = [](const XmlElement& child) { return child.name == "Pose"; };
  // Poses reach the reader before the clip, whatever their place in the document, and are then
  // erased so that AddClip gets only the rest.
  for (const XmlElement& child : root.children) {
    if (isPose(child)) reader.AddPose(child);
  }
  std::erase_if(root.children, isPose);
  // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole address is the
  // name.
  const std::string name(address.substr(address.find_last_of('/') + 1));
  reader.AddClip(name, root, {});
  return reader.Build(name, root).clip;
}

/// Gathers a document and those it includes, then resolves the names in them.
class ControllerReader {
 public:
  ControllerReader(XmlElement root, std::string_view address) {
    _controller->name = address;
    // Layers wait until all includes are gathered, as they look up clips and parameters that may
    // be declared further down or in another file. The channels are taken last, after the motions
    // have had their clips built.
    Gather(std::move(root), 0);
    for (const XmlElement& layer : _layers) _controller->layers.push_back(ReadLayer(layer));
    _controller->channels = _clips.Channels();
  }

  const Ptr<Controller>& Result() const { return _controller; }

 private:
  void Gather(XmlElement root, int depth) {
    if (root.name != "Animator") root.Fail("expected <Animator>");
    root.Allow({"everyKey"});
    ExpandLoops(root);
    for (const XmlElement& child : root.children) {
      if (child.name == "Include") {
        std::optional<XmlElement> included = ReadDocument(child.Required("file"));
        if (!included) child.Fail("no such file: " + child.Required("file"));
        if (depth > kMaxIncludeDepth) child.Fail("the file includes itself");
        Gather(std::move(*included), depth + 1);
      } else if (child.name == "Pose") {
        _clips.AddPose(child);
      } else if (child.name == "Clip") {
        // The everyKey words come from the file that holds the clip, not from one that includes
        // it.
        _clips.AddClip(child.Required("name"), child, root.Words("everyKey"));
      } else if (child.name == "Parameters") {
        AddParameters(child);
      } else if (child.name == "Layer") {
        _layers.push_back(child);
      } else {
        child.Fail("unknown element <" + child.name + ">");
      }
    }
  }

  void AddParameters(const XmlElement& element) {
    for (const XmlElement::Attribute& attribute : element.attributes) {
      const auto type = Enums::Parse<AnimatorParameter::Type>(attribute.name, true);
      if (!type) element.Fail("unknown parameter type " + attribute.name);
      for (const std::string& name : element.Words(attribute.name)) {
        const int hash = Controller::Hash(name);
        // Parameters are looked up by hash, so two different names with one hash are refused as
        // well.
        if (_controller->FindParameter(hash) != Controller::kNone) element.Fail(name + " is declared twice");
        _controller->AddParameter({name, hash, *type});
      }
    }
  }

  Controller::Layer ReadLayer(const XmlElement& element) {
    // State names and parameters are collected before any state is read, so a transition can lead
    // to a state further down. A layer's parameters join the whole controller's, but layers are
    // read in order, so an earlier layer cannot name those of a later one.
    _stateNames.clear();
    for (const XmlElement& child : element.children) {
      if (child.name == "Parameters") AddParameters(child);
      if (child.name != "State") continue;
      if (std::ranges::count(_stateNames, child.Required("name"))) child.Fail("there is a state of this name already");
      _stateNames.push_back(child.Required("name"));
    }
    if (_stateNames.empty()) element.Fail("a layer needs a state");

    Controller::Layer layer;
    for (const XmlElement& child : element.children) {
      if (child.name == "State") {
        // The state is its own target here: a state Hit whose enter is "+hit" is reached from any
        // state when hit is raised.
        if (child.Find("enter")) layer.fromAnyState.push_back(ReadTransition(child, "name", "enter"));
        layer.states.push_back(ReadState(child));
      } else if (child.name == "Go") {
        layer.fromAnyState.push_back(ReadGo(child));
      } else if (child.name != "Parameters") {
        child.Fail("unknown element <" + child.name + ">");
      }
    }
    return layer;
  }

  Controller::State ReadState(const XmlElement& element) {
    element.Allow({"name", "tag", "clip", "from", "to", "speed", "blend", "enter", "fade", "locked", "drops"});
    Controller::State state{.name = element.Required("name"),
                            .nameHash = Controller::Hash(element.Required("name")),
                            .tagHash = Controller::Hash(element.Get("tag", std::string())),
                            .locked = element.Get("locked", false)};
    if (const std::string* blend = element.Find("blend")) state.blendParameter = ParameterOf(*blend, element);
    const std::string* speed = element.Find("speed");
    // A speed that is not a number names a parameter, and ReadMotion is then told not to read it:
    // "1.5" becomes the motion's speed, while a name leaves that at 1.
    if (speed && !Strings::ParseFloat(*speed)) state.speedParameter = ParameterOf(*speed, element);
    for (const std::string& name : element.Words("drops")) state.drops.push_back(ParameterOf(name, element));

    if (element.Find("clip")) state.motions.push_back(ReadMotion(element, state.speedParameter == Controller::kNone));
    for (const XmlElement& child : element.children) {
      if (child.name == "Motion") {
        child.Allow({"clip", "at", "speed"});
        state.motions.push_back(ReadMotion(child, true));
      } else {
        state.transitions.push_back(ReadGo(child));
      }
    }
    // The loop flag below comes from the motion with the lowest threshold, so the sort must go
    // first; equal thresholds keep their document order.
    std::ranges::stable_sort(state.motions, {}, &Controller::Motion::threshold);
    state.loop = !state.motions.empty() && state.motions.front().clip->loop;
    return state;
  }

  Controller::Motion ReadMotion(const XmlElement& element, bool hasFixedSpeed) {
    const ClipReader::Built& built = _clips.Build(element.Required("clip"), element);
    const auto timeOf = [&](std::string_view attribute, float fallback) {
      const std::string* mark = element.Find(attribute);
      if (mark && !built.marks.contains(*mark)) element.Fail("the clip " + built.clip->name + " has no mark " + *mark);
      return mark ? built.marks.at(*mark) : fallback;
    };
    const Controller::Motion motion{built.clip, timeOf("from", 0), timeOf("to", built.clip->length),
                                    hasFixedSpeed ? element.Get("speed", 1.0f) : 1, element.Get("at", 0.0f)};
    // A motion may start and end at the same time. The negated test refuses a NaN speed along with
    // 0 and below.
    if (motion.from > motion.to || !(motion.speed > 0)) element.Fail("a clip is played forward only");
    return motion;
  }

  Controller::Transition ReadGo(const XmlElement& element) const {
    if (element.name != "Go") element.Fail("unknown element <" + element.name + ">");
    element.Allow({"to", "when", "at", "fade"});
    Controller::Transition transition = ReadTransition(element, "to", "when");
    if (const std::string* at = element.Find("at")) transition.earliest = *at == "end" ? 1 : element.Get<float>("at");
    // With neither a condition nor a time above 0, nothing would hold the transition back, so an
    // "at" of 0 alone is refused too.
    if (transition.conditions.empty() && !(transition.earliest > 0)) element.Fail("<Go> needs when or at");
    return transition;
  }

  Controller::Transition ReadTransition(const XmlElement& element, std::string_view target,
                                        std::string_view when) const {
    // The place in _stateNames serves as the index into the layer's states, since both are filled
    // in document order.
    const auto state = std::ranges::find(_stateNames, element.Required(target));
    if (state == _stateNames.end()) element.Fail("unknown state " + element.Required(target));
    Controller::Transition transition{.state = static_cast<int>(state - _stateNames.begin()),
                                      .fadeSeconds = element.Get("fade", kDefaultFadeSeconds)};
    for (const std::string& word : element.Words(when)) transition.conditions.push_back(ReadCondition(word, element));
    return transition;
  }

  // The first character or a comparison sign picks the test: "!dead" is Unset, "+hit" is Raised,
  // and "hp<0.5" is Below with a threshold of 0.5. A bare name is Raised for a trigger and Set for
  // any other type.
  Controller::Condition ReadCondition(const std::string& word, const XmlElement& user) const {
    if (word.starts_with('!')) return {ParameterOf(word.substr(1), user), Test::Unset};
    if (word.starts_with('+')) return {ParameterOf(word.substr(1), user), Test::Raised};
    const size_t sign = word.find_first_of("<>=");
    const int parameter = ParameterOf(word.substr(0, sign), user);
    if (sign == std::string::npos) {
      const bool isTrigger = _controller->parameters[parameter].type == AnimatorParameter::Type::Trigger;
      return {parameter, isTrigger ? Test::Raised : Test::Set};
    }
    const std::optional<float> threshold = Strings::ParseFloat(word.substr(sign + 1));
    if (!threshold) user.Fail("bad condition " + word);
    return {parameter, word[sign] == '<' ? Test::Below : word[sign] == '>' ? Test::Above : Test::Equal, *threshold};
  }

  int ParameterOf(const std::string& name, const XmlElement& user) const {
    const int index = _controller->FindParameter(Controller::Hash(name));
    if (index == Controller::kNone) user.Fail("unknown parameter " + name);
    return index;
  }

  Ptr<Controller> _controller = New<Controller>();
  ClipReader _clips;
  std::vector<XmlElement> _layers;
  std::vector<std::string> _stateNames;
};

Ptr<Controller> ReadController(XmlElement root, std::string_view address) {
  return ControllerReader(std::move(root), address).Result();
}

/// An address that has no file is not remembered: its bundle may yet be mounted.
template <class Asset>
Ptr<Asset> LoadOnce(std::string_view address, Ptr<Asset> (*read)(XmlElement, std::string_view)) {
  // The static belongs to the template's instance, so clips and controllers have a map each and
  // one address can be used in both.
  static std::unordered_map<std::string, Ptr<Asset>> loaded;
  Ptr<Asset>& asset = loaded[Strings::ToLower(address)];
  if (asset) return asset;
  try {
    if (std::optional<XmlElement> root = ReadDocument(address)) asset = read(std::move(*root), address);
  } catch (const DataError& error) {
    // The entry stays null after an error, so the next call reads the document and logs the error
    // again.
    Log::Error(error.what());
  }
  return asset;
}

}  // namespace

Ptr<AnimationClip> AnimationClip::Load(std::string_view address) { return LoadOnce(address, ReadClip); }

Ptr<AnimatorController> AnimatorController::Load(std::string_view address) { return LoadOnce(address, ReadController); }

// Gives the message of the first error, or nothing when the document reads through, has no file or
// lies under Shared. Any root but Clip goes to ControllerReader, which refuses it unless it is
// Animator.
std::vector<std::string> AnimationFiles::Check(std::string_view address) {
  if (Strings::Contains(address, "/Shared/")) return {};
  try {
    const std::optional<XmlElement> root = ReadDocument(address);
    if (root && root->name == "Clip") ReadClip(*root, address);
    if (root && root->name != "Clip") ReadController(*root, address);
  } catch (const DataError& error) {
    return {error.what()};
  }
  return {};
}
