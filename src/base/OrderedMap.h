#pragma once

#include <tsl/ordered_map.h>

#include <vector>

/// A map that is walked in the order its keys were inserted. Write to a value through `map[key]`, `at` or `it.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;
