#pragma once

#include <map>
#include <string>

#include "tools/pack/Packer.h"

namespace Pack {

/// The pictures, models, effects and sounds that design data can name. An asset's id is the name of its file.
struct Assets {
  /// From id to address.
  using Kind = std::map<std::string, std::string>;

  /// Reports two files of one kind that have the same name.
  static Assets Find(Packer& packer);

  Kind icons;
  Kind models;
  Kind particles;
  Kind decals;
  Kind cutIns;
  Kind illustrations;
  Kind sounds;
};

}  // namespace Pack
