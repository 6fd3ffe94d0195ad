/*
 * Reads or writes a text file line by line. A reader loads, decrypts and strips the whole file at
 * construction and then walks through memory. A plain writer streams to disk, while an encrypted
 * one gathers its text and rewrites the file at each flush.
 */
#include "framework/core/data/QvFileStream.h"

#include "base/Files.h"
#include "base/Log.h"
#include "framework/core/data/CryptUtils.h"

namespace Qv {

QvFileStream::QvFileStream(std::string_view path, bool write, bool useCrypt)
    : _path(path), _state(write ? State::Writing : State::Reading), _useCrypt(useCrypt) {
  if (!write) {
    auto content = Files::Read(path);
    if (!content) throw DataError(Format("cannot open {0}", path));
    if (useCrypt) content = CryptUtils::CryptProvd().Decrypt(*content);
    _text = Strings::WithoutByteOrderMark(AsText(*content));
  } else if (useCrypt) {
    _text = Strings::kByteOrderMark;
    // Writes the file at once, so a path that cannot be written fails here and not at the first
    // later flush.
    Flush();
  } else {
    _plainFile.open(_path, std::ios::binary);
    if (!(_plainFile << Strings::kByteOrderMark)) throw DataError(Format("cannot open {0}", path));
  }
}

QvFileStream::~QvFileStream() {
  // An exception must not leave a destructor. Callers that need to learn of a failed write call
  // Flush or Release themselves.
  Guarded("QvFileStream", [this] { Release(); });
}

void QvFileStream::Require(State state) const {
  if (_state != state) throw std::logic_error(Format("{0} is not open for that", _path));
}

void QvFileStream::WriteLine(const FormatArg& value) {
  Require(State::Writing);
  const std::string line = value.ToText("") + '\n';
  if (_useCrypt) {
    _text += line;
  } else {
    _plainFile << line;
  }
}

std::optional<std::string> QvFileStream::ReadLine() {
  Require(State::Reading);
  if (_readPosition >= _text.size()) return std::nullopt;
  // The last line may lack its line feed: "a\nb" gives "a", then "b", then none. A trailing line
  // feed adds no empty line.
  const size_t end = std::min(_text.find('\n', _readPosition), _text.size());
  const size_t start = std::exchange(_readPosition, end + 1);
  return Strings::TrimEnd(std::string_view(_text).substr(start, end - start), "\r");
}

bool QvFileStream::ReadLine_Bool() {
  const std::string line = ReadLine().value_or("False");
  const auto flag = Strings::ParseBool(line);
  if (!flag) throw DataError(Format("'{0}' is neither True nor False.", line));
  return *flag;
}

void QvFileStream::Flush() {
  Require(State::Writing);
  if (_useCrypt) return Files::Write(_path, CryptUtils::CryptProvd().Encrypt(AsBytes(_text)));
  // WriteLine does not check the stream, but a failed write leaves its error state set and so
  // shows up here.
  if (!_plainFile.flush()) throw DataError(Format("cannot write {0}", _path));
}

void QvFileStream::Release() {
  // Flush needs the Writing state, so it comes before the change. A second Release skips it and
  // does no harm.
  if (_state == State::Writing) Flush();
  _state = State::Released;
  _plainFile.close();
  _text.clear();
}

}  // namespace Qv
