// Token reading straight from the stream buffer, so that a reader stops right
// after its last token and the caller can check what follows.
#include "persistence/tokens.h"

#include "core/real_text.h"

namespace lumora {

namespace {

bool isSpace(int c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

// Returns the first character after any whitespace, without taking it.
int skipSpace(std::streambuf& buf) {
  int c = buf.sgetc();
  while (c != std::char_traits<char>::eof() && isSpace(c)) c = buf.snextc();
  return c;
}

}  // namespace

bool readToken(std::istream& in, std::string& token) {
  std::streambuf* buf = in.rdbuf();
  if (!buf || !in.good()) return false;
  token.clear();
  int c = skipSpace(*buf);
  while (c != std::char_traits<char>::eof() && !isSpace(c)) {
    if (token.size() == maxTokenLength) {
      in.setstate(std::ios::failbit);
      return false;
    }
    token.push_back(static_cast<char>(c));
    c = buf->snextc();
  }
  if (token.empty()) {
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }
  return true;
}

bool onlyWhitespaceLeft(std::istream& in) {
  std::streambuf* buf = in.rdbuf();
  if (!buf || in.bad()) return false;
  return skipSpace(*buf) == std::char_traits<char>::eof();
}

bool readFlag(std::istream& in, bool& value) {
  std::string token;
  if (!readToken(in, token)) return false;
  if (token != "0" && token != "1") return false;
  value = token == "1";
  return true;
}

bool readReal(std::istream& in, double& value) {
  std::string token;
  if (!readToken(in, token)) return false;
  const std::optional<double> parsed = parseReal(token);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

bool expectWord(std::istream& in, const char* word) {
  std::string token;
  return readToken(in, token) && token == word;
}

}  // namespace lumora
