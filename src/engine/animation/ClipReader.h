#pragma once

#include <map>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/XmlElement.h"

/// Builds clips from `<Pose>` and `<Clip>` elements. A later element replaces an earlier one of the same name, and
/// names are looked up only when a clip is built, so a file can restate the poses of clips that it includes.
class ClipReader {
 public:
  struct Built {
    Ptr<AnimationClip> clip;
    /// The times of the keys that carry a `mark`.
    std::map<std::string, float> marks;
  };

  void AddPose(const XmlElement& pose) { _poses[pose.Required("name")] = pose; }
  /// Each key of the clip starts from the poses in `everyKey`.
  void AddClip(const std::string& name, const XmlElement& clip, std::vector<std::string> everyKey);
  /// Fails at `user` when there is no such clip.
  const Built& Build(const std::string& name, const XmlElement& user);
  /// The channels of all the clips built so far.
  const Ptr<AnimationChannels>& Channels() const { return _channels; }

 private:
  struct Source {
    XmlElement element;
    std::vector<std::string> everyKey;
  };
  using Values = std::map<int, Vector4>;

  using KeysByChannel = std::map<int, std::vector<AnimationClip::Key>>;

  void ReadKey(const XmlElement& key, const Source& source, KeysByChannel& tracks);
  void ApplyPoses(const std::vector<std::string>& names, const XmlElement& user, Values& values, int depth);
  void ApplyAttributes(const XmlElement& element, Values& values);
  int ChannelOf(const std::string& name, const XmlElement& user);

  std::map<std::string, XmlElement> _poses;
  std::map<std::string, Source> _sources;
  std::map<std::string, Built> _built;
  Ptr<AnimationChannels> _channels = New<AnimationChannels>();
};
