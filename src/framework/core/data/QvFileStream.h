#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "framework/core/data/Extension_String.h"

namespace Qv {

/// A UTF-8 text file with one value a line, opened either to write or to read, optionally under the DES cipher.
/// Using the other side throws std::logic_error; a file that cannot be opened or decrypted, DataError.
class QvFileStream {
 public:
  QvFileStream(std::string_view path, bool write, bool useCrypt);
  QvFileStream(const QvFileStream&) = delete;
  QvFileStream& operator=(const QvFileStream&) = delete;
  ~QvFileStream();

  void WriteLine(const FormatArg& value);
  /// None at the end of the file.
  std::optional<std::string> ReadLine();

  // The end of the file reads as 0 or false; a line of another kind throws DataError.
  bool ReadLine_Bool();
  uint8_t ReadLine_Byte() { return ReadNumber<uint8_t>(); }
  int16_t ReadLine_Short() { return ReadNumber<int16_t>(); }
  int ReadLine_Int() { return ReadNumber<int>(); }
  int64_t ReadLine_Long() { return ReadNumber<int64_t>(); }
  float ReadLine_Float() { return ReadNumber<float>(); }
  double ReadLine_Double() { return ReadNumber<double>(); }

  /// Afterwards the file is complete and readable, also when it is encrypted.
  void Flush();
  void Release();

 private:
  enum class State { Writing, Reading, Released };

  template <class Number>
  Number ReadNumber() {
    return Extension_String::ToNumber<Number>(ReadLine().value_or("0"));
  }
  void Require(State state) const;

  std::string _path;
  State _state;
  bool _useCrypt;
  /// A plain file grows line by line. An encrypted one is kept in `_text` and replaced whole.
  std::ofstream _plainFile;
  std::string _text;
  size_t _readPosition = 0;
};

}  // namespace Qv
