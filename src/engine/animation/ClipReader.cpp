/*
 * Turns stored pose and clip elements into playable clips. AddClip only files an element away;
 * Build does the work on the first request: it reads each key into a map of channel values,
 * gathers these into key lists by channel and lays them out as tracks over one key array. The
 * clips share a single channel list, `_channels`, which grows as new attribute names appear, and
 * keys and tracks refer to channels by their index in it. Results are cached by name, so an
 * element added after its clip was built does not change that clip.
 */
#include "engine/animation/ClipReader.h"

#include "base/Color.h"
#include "base/Text.h"
#include "engine/scene/ComponentType.h"

namespace {

using Kind = AnimationChannel::Kind;

constexpr int kMaxPoseDepth = 16;
// ApplyAttributes skips these; it takes any other attribute for a channel name.
constexpr std::string_view kOwnAttributes[] = {"name", "from", "t", "pose", "ease", "mark"};
constexpr std::pair<std::string_view, Kind> kProperties[] = {{"rotation", Kind::Rotation}, {"position", Kind::Position},
                                                             {"offset", Kind::Offset},     {"scale", Kind::Scale},
                                                             {"active", Kind::Active},     {"motion", Kind::Motion}};

// "self.rotation" gives an empty target and the kind Rotation; "Door.Light.color" gives the field
// color of the component Light on Door. A name without a dot keeps the default kind.
AnimationChannel ParseChannel(const std::string& name, const XmlElement& user) {
  const std::vector<std::string> parts = Strings::Split(name, '.');
  AnimationChannel channel{.name = name, .target = parts[0] == "self" ? "" : parts[0]};
  if (parts.size() == 1) return channel;
  if (parts.size() == 3) {
    if (!ComponentType::Find(parts[1])) user.Fail("unknown component " + parts[1]);
    return {name, channel.target, Kind::Field, parts[1], parts[2]};
  }
  const auto property = std::ranges::find(kProperties, parts[1], &std::pair<std::string_view, Kind>::first);
  if (parts.size() > 3 || property == std::end(kProperties)) user.Fail("unknown property " + name);
  channel.kind = property->second;
  return channel;
}

std::optional<Vector4> ParseChannelValue(Kind kind, const std::string& text) {
  if (const std::optional<bool> flag = Strings::ParseBool(text)) return Vector4{*flag ? 1.0f : 0.0f};
  if (Color color; text.starts_with('#') && ParseValue(text, color)) return std::bit_cast<Vector4>(color);

  const std::vector<std::string> words = Strings::SplitAny(text, " ,", Strings::Empties::Drop);
  std::array<float, 4> numbers{};
  if (words.empty() || words.size() > numbers.size()) return std::nullopt;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::optional<float> number = Strings::ParseFloat(words[i]);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    numbers[i] = *number;
  }
  // One angle is a pitch, which is all that a knee or an elbow does.
  if (words.size() == 1 && kind != Kind::Rotation) numbers.fill(numbers[0]);
  return std::bit_cast<Vector4>(numbers);
}

float ReadTime(const XmlElement& element) {
  const auto time = element.Get<float>("t");
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(time >= 0 && std::isfinite(time))) element.Fail("t must be 0 or more");
  return time;
}

}  // namespace

void ClipReader::AddClip(const std::string& name, const XmlElement& clip, std::vector<std::string> everyKey) {
  clip.Allow({"name", "loop", "length", "everyKey"});
  // The clip's own list replaces the one passed in; the two are not merged.
  if (clip.Find("everyKey")) everyKey = clip.Words("everyKey");
  _sources[name] = {clip, std::move(everyKey)};
}

const ClipReader::Built& ClipReader::Build(const std::string& name, const XmlElement& user) {
  if (const auto known = _built.find(name); known != _built.end()) return known->second;
  if (!_sources.contains(name)) user.Fail("unknown clip " + name);
  const Source& source = _sources.at(name);

  Built built{New<AnimationClip>()};
  AnimationClip& clip = *built.clip;
  clip = {name, source.element.Get("length", 0.0f), source.element.Get("loop", false), _channels};
  KeysByChannel tracks;
  for (const XmlElement& child : source.element.children) {
    if (child.name == "Key") {
      ReadKey(child, source, tracks);
      if (const std::string* mark = child.Find("mark")) built.marks[*mark] = ReadTime(child);
    } else if (child.name == "Event") {
      child.Allow({"t", "call", "argument"});
      clip.events.push_back({ReadTime(child), child.Required("call"), child.Get("argument", std::string())});
    } else {
      child.Fail("unknown element <" + child.name + ">");
    }
    // The written length is a minimum: length 1 with a key at 1.5 gives 1.5.
    clip.length = std::max(clip.length, ReadTime(child));
  }
  // ClipPlayer walks the events by index and needs them in order of time; a stable sort keeps
  // those at the same time as written.
  std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
  std::vector<AnimationClip::Key>& allKeys = clip.keys.all;
  // All keys must be in place before the first span is taken, since a growing vector may move
  // them. Two tracks of 3 and 2 keys then start at 0 and 3.
  for (const auto& [channel, keys] : tracks) allKeys.insert(allKeys.end(), keys.begin(), keys.end());
  size_t first = 0;
  for (const auto& [channel, keys] : tracks) {
    AnimationClip::Track& track = clip.tracks.emplace_back();
    track.channel = channel;
    track.kind = (*_channels)[channel].kind;
    track.keys = std::span(allKeys).subspan(first, keys.size());
    first += keys.size();
    track.ComputeSlopes(clip.loop);
    track.ComputeEnds();
  }
  // Stored only when complete, so a build that throws leaves no half-made clip in the cache. Map
  // nodes do not move, so the returned reference outlasts later builds.
  return _built[name] = std::move(built);
}

void ClipReader::ReadKey(const XmlElement& key, const Source& source, KeysByChannel& tracks) {
  Values values;
  // Later steps overwrite earlier ones: if the `everyKey` pose sets a channel to 10, the key's own
  // pose to 20 and its attribute to 30, the key gets 30.
  ApplyPoses(source.everyKey, key, values, 0);
  ApplyPoses(key.Words("pose"), key, values, 0);
  ApplyAttributes(key, values);

  const float time = ReadTime(key);
  const auto ease = Enums::Parse<AnimationClip::Ease>(key.Get("ease", std::string("smooth")), true);
  if (!ease) key.Fail("unknown ease " + key.Required("ease"));
  for (const auto& [channel, value] : values) {
    std::vector<AnimationClip::Key>& keys = tracks[channel];
    const AnimationChannel& animated = (*_channels)[channel];
    // Times must rise strictly within one channel. Keys that share no channel may stand in any
    // order.
    if (!keys.empty() && keys.back().time >= time) key.Fail("the keys of " + animated.name + " are out of order");
    // On and off have nothing in between, so the key's ease is ignored here.
    keys.push_back({time, value, animated.kind == Kind::Active ? AnimationClip::Ease::Step : *ease});
  }
}

void ClipReader::ApplyPoses(const std::vector<std::string>& names, const XmlElement& user, Values& values, int depth) {
  for (const std::string& name : names) {
    const auto pose = _poses.find(name);
    if (pose == _poses.end()) user.Fail("unknown pose " + name);
    // Each `from` step adds one to the depth, so a circular chain ends in an error instead of
    // endless recursion.
    if (depth > kMaxPoseDepth) user.Fail("the pose " + name + " is made from itself");
    // Base poses go first, so that the pose's own attributes override them.
    ApplyPoses(pose->second.Words("from"), pose->second, values, depth + 1);
    ApplyAttributes(pose->second, values);
  }
}

void ClipReader::ApplyAttributes(const XmlElement& element, Values& values) {
  for (const auto& [name, text] : element.attributes) {
    if (std::ranges::count(kOwnAttributes, name) != 0) continue;
    const int channel = ChannelOf(name, element);
    const std::optional<Vector4> value = ParseChannelValue((*_channels)[channel].kind, text);
    if (!value) element.Fail("bad value '" + text + "' for " + name);
    values[channel] = *value;
  }
}

int ClipReader::ChannelOf(const std::string& name, const XmlElement& user) {
  AnimationChannels& channels = *_channels;
  const auto index = std::ranges::find(channels, name, &AnimationChannel::name) - channels.begin();
  // The index was taken before the push, so it already is that of the new channel. A bad name
  // throws in ParseChannel and adds nothing.
  if (index == std::ssize(channels)) channels.push_back(ParseChannel(name, user));
  return static_cast<int>(index);
}
