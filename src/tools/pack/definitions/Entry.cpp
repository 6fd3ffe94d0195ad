/*
 * Reads JSON values that remember their file, key and line, so that any misfit can be reported at
 * its place. Lookups and list items go through Child, which hands the file and key on. The typed
 * readers check the JSON kind before they convert and throw through Fail. An absent member is an
 * empty Entry, not an error, until something reads it as required.
 */
#include "tools/pack/definitions/Entry.h"

#include <algorithm>

namespace Pack {

Entry Entry::Child(const Json& json, std::string_view key) const {
  Entry child(json, _file);
  child._key = key;
  // A missing member has no line of its own, so its error points to the parent's line.
  if (!child) child._line = _line;
  return child;
}

Entry Entry::operator[](std::string_view key) const { return Child(_json[key], key); }

Entry Entry::Named(const Entry& reference) const {
  Entry member = (*this)[reference.Text()];
  if (!member) reference.Fail(Format("{0} has no '{1}'", _file, reference.Text()));
  return member;
}

std::vector<Entry> Entry::Items() const {
  // An absent list passes, so optional lists need no test by the caller.
  if (*this && !_json.IsArray()) Fail("expected a list");
  std::vector<Entry> items;
  for (const Json& item : _json.Items()) items.push_back(Child(item, _key));
  return items;
}

std::vector<std::string> Entry::Keys() const {
  if (*this && !_json.IsObject()) Fail("expected an object");
  std::vector<std::string> keys;
  for (const Json::Member& member : _json.Members()) keys.push_back(member.key);
  return keys;
}

void Entry::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const std::string& key : Keys()) {
    if (std::ranges::count(keys, key) == 0) (*this)[key].Fail("unknown key");
  }
}

std::string Entry::Text() const {
  if (!_json.IsString()) Fail("expected a text");
  return _json.AsString();
}

float Entry::Number() const {
  if (!_json.IsNumber()) Fail("expected a number");
  return _json.AsFloat();
}

std::pair<float, float> Entry::Pair() const {
  // A plain 3 gives {3, 3}.
  if (_json.IsNumber()) return {Number(), Number()};
  if (!_json.IsArray() || _json.Count() != 2) Fail("expected two numbers");
  return {Items()[0].Number(), Items()[1].Number()};
}

bool Entry::Flag() const {
  if (*this && !_json.IsBool()) Fail("expected true or false");
  return _json.AsBool();
}

void Entry::Fail(const std::string& cause) const {
  throw ContentError(At(), _key.empty() ? cause : _key + ": " + cause);
}

}  // namespace Pack
